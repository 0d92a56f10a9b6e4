/*
 * Turns marked-up text into display text, lays it out, and ties the resulting glyphs back to boxes
 * and links. GenerateText replaces box marks with quad tags and records where each link's visible
 * text lies. OnPopulateMesh then fills the mesh, collects box positions, finds each link's glyphs,
 * adds underlines and, after a text change, moves the items. Link boxes therefore belong to the
 * last mesh pass, and LinksMixText tests clicks against them.
 */
#include "ui/effects/MixText.h"

#include "host/core/Log.h"
#include "host/graph/GameObject.h"
#include "host/input/PointerEventData.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/text/TextGenerator.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/VertexHelper.h"
#include "ui/effects/RichTextPatterns.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <glm/geometric.hpp>

namespace ui {

namespace {

// Where an underline sits against its link box, in local units.
constexpr float kUnderlineLeft = 8.0f;
// Used for the fourth corner, 8 units further out than the first, which makes the left end of the
// line slanted.
constexpr float kUnderlineFootLeft = 16.0f;
constexpr float kUnderlineRight = 12.0f;
constexpr float kUnderlineDrop = 3.0f;

const re2::RE2& LinkRegex() {
    static const re2::RE2 pattern = [] {
        re2::RE2::Options options;
        // The dot also matches line breaks, so a link's text may run over several lines. The lazy
        // group stops at the first closing tag, which keeps two links in one text apart.
        options.set_dot_nl(true);
        return re2::RE2("<alink=([^>\\n\\s]+)>(.*?)(</a>)", options);
    }();
    return pattern;
}

const re2::RE2& ItemRegex() {
    static const re2::RE2 pattern("<([0-9]+).([0-9]+)>");
    return pattern;
}

}  // namespace

void MixText::Awake() {
    host::Text::Awake();
    // Truncation drops glyphs that do not fit, and a box or link among them would have no quad to
    // be found by.
    if (verticalOverflow() == host::VerticalWrapMode::Truncate) {
        setVerticalOverflow(host::VerticalWrapMode::Overflow);
    }
}

void MixText::Start() {
    // Converts text that did not come through setText. Text already converted passes unchanged,
    // since a quad tag does not match the item pattern, and its link positions are simply recorded
    // again.
    host::Text::setText(GenerateText(text()));
}

void MixText::setText(const std::string& value) {
    // The raw text is kept for GetText, as the base class receives the converted one. The flag is
    // raised before the base call so that the next mesh pass moves the items.
    oriStr = value;
    needUpdate = true;
    host::Text::setText(GenerateText(value));
}

void MixText::SetText(const std::string& str) {
    setText(str);
}

// Builds the quad tag for one box mark; text that is not wholly a mark comes back unchanged.
// "<1.50>" gives width 1.5. "<2.0>" is cut to "2." and then gets one zero back, giving 2.0.
std::string MixText::PlaceHolder(const std::string& matched) const {
    richtext::Match m;
    if (!richtext::MatchWhole(ItemRegex(), matched, m) || m.groups.size() != 3) {
        return matched;
    }
    std::string width;
    for (char c : matched) {
        if (c != '<' && c != '>') {
            width += c;
        }
    }
    while (!width.empty() && width.back() == '0') {
        width.pop_back();
    }
    if (!width.empty() && width.back() == '.') {
        width += '0';
    }
    return fmt::format("<quad size={} width={}>", fontSize(), width);
}

std::string MixText::GenerateText(const std::string& inputString) {
    pHIdxSet.clear();
    posList.clear();
    const std::string display = richtext::ReplaceEach(
        ItemRegex(), inputString, [&](const richtext::Match& m) { return PlaceHolder(m.groups[0]); });
    // Matches are counted in bytes, but the layout's sources in 16-bit units. After two Chinese
    // characters of three bytes each, byte 6 is unit 2.
    const std::vector<int32_t> units = richtext::UnitsOfBytes(display);
    boxSources_ = richtext::BoxSources(display);
    std::vector<int32_t> link_index;
    GetOutputText(display, link_index);
    _mLinkInfos.clear();
    for (const richtext::Match& m : richtext::FindAll(LinkRegex(), display)) {
        LinkInfo info;
        info.Name = m.groups[1];
        // A link name cannot contain ">", so the first one ends the opening tag. In "Hi
        // <alink=shop>Go</a>" the match starts at 3 and the tag's ">" is 11 further on, so the
        // visible text spans 15 to 17, end excluded.
        const size_t visible = m.start + m.groups[0].find('>') + 1;
        info.sourceStart = units[visible];
        info.sourceEnd = units[visible + m.groups[2].size()];
        _mLinkInfos.push_back(std::move(info));
    }
    return display;
}

// Returns the text with links turned into coloured spans. The positions in link_index are byte
// offsets into the input, not into the returned text.
std::string MixText::GetOutputText(const std::string& inputString, std::vector<int32_t>& link_index) {
    link_index.clear();
    if (inputString.empty()) {
        return "";
    }
    for (const richtext::Match& m : richtext::FindAll(LinkRegex(), inputString)) {
        link_index.push_back(static_cast<int32_t>(m.start));
    }
    return richtext::ReplaceEach(LinkRegex(), inputString,
                                 [](const richtext::Match& m) { return "<color=#284da3>" + m.groups[2] + "</color>"; });
}

void MixText::OnPopulateMesh(host::VertexHelper& vh) {
    if (!font_) {
        return;
    }
    Generate(text_);
    const float unitsPerPixel = 1.0f / pixelsPerUnit();
    const auto& verts = generator_.verts();
    if (verts.empty()) {
        return;
    }
    posList.clear();
    pHIdxSet.clear();
    // The layout does not snap to pixels, so box middles are always lowered.
    const float drop = kItemDrop * static_cast<float>(fontSize());
    // Maps a laid-out quad to its number in the mesh; -1 marks a quad that was not added. The
    // count starts at 0, so the mesh must be empty on entry for the numbers to fit.
    std::vector<int32_t> meshQuadOfLaid(verts.size() / 4, -1);
    int32_t meshQuads = 0;
    richtext::WalkQuads(generator_, unitsPerPixel, boxSources_,
                        [&](size_t q, host::UIVertex(&quad)[4], const glm::vec3* box) {
                            if (box) {
                                pHIdxSet.insert(static_cast<int32_t>(q));
                                posList.push_back(*box - glm::vec3(0.0f, drop, 0.0f));
                            }
                            vh.AddUIVertexQuad(quad);
                            meshQuadOfLaid[q] = meshQuads++;
                        });
    // Links come first, because the underlines are drawn from their boxes. Underline quads are
    // appended after the glyphs, so the glyph numbers stay valid.
    findLinkGlyphs(vh.vertices(), meshQuadOfLaid);
    addUnderlines(vh);
    // A rebuild without a text change leaves the items where they are. The early returns above
    // keep the flag raised for a later pass.
    if (std::exchange(needUpdate, false)) {
        SetObjPos();
    }
}

void MixText::findLinkGlyphs(const std::vector<host::UIVertex>& mesh, const std::vector<int32_t>& meshQuadOfLaid) {
    const auto& sources = generator_.quadSources();
    for (LinkInfo& link : _mLinkInfos) {
        link.Boxes.clear();
        int32_t first = -1, last = -1;
        for (size_t q = 0; q < sources.size() && q < meshQuadOfLaid.size(); ++q) {
            if (sources[q] >= link.sourceStart && sources[q] < link.sourceEnd && meshQuadOfLaid[q] >= 0) {
                first = first < 0 ? meshQuadOfLaid[q] : first;
                last = meshQuadOfLaid[q];
            }
        }
        // A link without glyphs keeps an empty box list, so it gets no underline and cannot be
        // hit.
        if (first < 0) {
            link.StartIndex = link.EndIndex = -1;
            host::LogError("超链接顶点解析错误");
            continue;
        }
        // Four vertices make a quad: quads 3 to 5 give vertices 12 to 23, with EndIndex being the
        // last vertex itself.
        link.StartIndex = 4 * first;
        link.EndIndex = 4 * (last + 1) - 1;
        const auto count = static_cast<int32_t>(mesh.size());
        glm::vec2 lo(mesh[static_cast<size_t>(link.StartIndex)].position);
        glm::vec2 hi = lo;
        for (int32_t v = link.StartIndex; v < link.EndIndex && v < count; ++v) {
            const glm::vec2 p(mesh[static_cast<size_t>(v)].position);
            // A vertex left of the current box means the text has wrapped. If a box spans x 50 to
            // 90 and the next vertex is at 0, the box is closed and a new one begins there.
            if (p.x < lo.x) {
                link.Boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
                lo = hi = p;
            } else {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
        link.Boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
}

void MixText::addUnderlines(host::VertexHelper& vh) {
    if (_mLinkInfos.empty()) {
        return;
    }
    host::TextGenerator underscore;
    const host::Rect r = GetPixelAdjustedRect();
    underscore.Populate("_", GetGenerationSettings(glm::vec2(r.width, r.height) * pixelsPerUnit()));
    const auto& glyph = underscore.verts();
    if (glyph.size() < 4) {
        return;
    }
    const float h = glyph[2].position.y - glyph[1].position.y;
    for (const LinkInfo& link : _mLinkInfos) {
        for (const host::Rect& b : link.Boxes) {
            if (b.width <= 0 || b.height <= 0) {
                continue;
            }
            const glm::vec2 corners[4] = {{b.x - kUnderlineLeft, b.y - kUnderlineDrop},
                                          {b.x + b.width + kUnderlineRight, b.y - kUnderlineDrop},
                                          {b.x + b.width + kUnderlineRight, b.y - kUnderlineDrop - h},
                                          {b.x - kUnderlineFootLeft, b.y - kUnderlineDrop - h}};
            host::UIVertex quad[4];
            for (int i = 0; i < 4; ++i) {
                // Starting from the underscore's own vertex keeps its texture coordinates, so the
                // line is a stretched "_" in the text's font.
                quad[i] = glyph[static_cast<size_t>(i)];
                quad[i].color = kUnderlineColor;
                quad[i].position = glm::vec3(corners[i], 0.0f);
            }
            vh.AddUIVertexQuad(quad);
        }
    }
}

// Pairs items and boxes by index. Spare items stay where they were, and an empty slot still uses
// up its box.
void MixText::SetObjPos() {
    for (size_t k = 0; k < itemList.size() && k < posList.size(); ++k) {
        if (itemList[k]) {
            itemList[k]->transform().setLocalPosition(posList[k]);
        }
    }
}

void MixText::Describe(host::script::Class<MixText>& c) {
    c.Extends<host::Text>();
    c.Property("text", &MixText::GetText, [](MixText& t, const std::string& s) { t.setText(s); });
    c.Field("itemList", &MixText::itemList);
    c.Method("SetText", &MixText::SetText);
    c.Method("GenerateText", &MixText::GenerateText);
    c.Method("PlaceHolder", &MixText::PlaceHolder);
    c.Method("SetObjPos", &MixText::SetObjPos);
    // On a plain MixText the call has no effect; LinksMixText overrides it and keeps the function.
    c.Method("SetPointClickFunc", [](MixText& t, host::script::Function f) { t.SetPointClickFunc(std::move(f)); });
}

void LinksMixText::SetPointClickFunc(host::script::Function func) {
    pointClickFunc.Release();
    pointClickFunc = std::move(func);
}

// Left and lower edges count as inside, right and upper ones do not, so a point on the border of
// two touching boxes hits one. If boxes overlap, the earlier link wins.
std::string LinksMixText::LinkAt(const glm::vec2& p) const {
    for (const LinkInfo& link : _mLinkInfos) {
        for (const host::Rect& b : link.Boxes) {
            if (p.x >= b.x && p.x < b.x + b.width && p.y >= b.y && p.y < b.y + b.height) {
                return link.Name;
            }
        }
    }
    return {};
}

void LinksMixText::OnPointerClick(host::PointerEventData& eventData) {
    glm::vec2 local;
    // The boxes are in the mesh's local units, so the screen point is converted first; if that
    // fails, the click is ignored.
    if (!host::RectTransform::ScreenPointToLocalPointInRectangle(rectTransform(), eventData.position,
                                                                 eventData.pressEventCamera(), local)) {
        return;
    }
    const std::string name = LinkAt(local);
    if (!name.empty()) {
        pointClickFunc.Call(name);
    }
}

void LinksMixText::Describe(host::script::Class<LinksMixText>& c) {
    c.Extends<MixText>();
    c.Method("OnPointerClick", &LinksMixText::OnPointerClick);
}

}  // namespace ui
