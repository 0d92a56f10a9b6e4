/*
 * Draws text whose known quad tags become square emoji cells. Building a mesh first finds the tags
 * and notes their positions, then lets the base class generate the glyph quads, and finally
 * matches each quad to a tag by its source position. The emoji table behind this is shared by all
 * instances and loaded on first use. Start asks the canvas for the uv1 channel, which carries the
 * emoji's atlas coordinates.
 */
#include "ui/effects/EmojiText.h"

#include "host/assets/BuiltinAssets.h"
#include "host/assets/TextAsset.h"
#include "host/core/Log.h"
#include "host/core/Split.h"
#include "host/script/Class.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/VertexHelper.h"
#include "ui/effects/RichTextPatterns.h"

#include <re2/re2.h>

#include <charconv>
#include <map>
#include <vector>

namespace ui {

namespace {

constexpr size_t kNameField = 1;
constexpr size_t kXField = 3;
constexpr size_t kFields = 6;

// The whole field must be a number: "12" passes, while "12px", an empty field or a leading space
// gives nullopt.
std::optional<float> Number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The point of the rectangle an alignment holds to: left, centre or right; top, middle or bottom.
glm::vec2 AnchorPivot(host::TextAnchor anchor) {
    // Value 5 gives x = 2 * 0.5 = 1 and y = 1 - 1 * 0.5 = 0.5, the middle of the right edge.
    const auto value = static_cast<int32_t>(anchor);
    return {static_cast<float>(value % 3) * 0.5f, 1.0f - static_cast<float>(value / 3) * 0.5f};
}

}  // namespace

// An empty optional means not loaded yet, which differs from a loaded table without entries.
std::optional<std::map<std::string, EmojiText::EmojiInfo, std::less<>>>& EmojiText::Index() {
    static std::optional<std::map<std::string, EmojiInfo, std::less<>>> index;
    return index;
}

// References handed out by EmojiIndex dangle after this.
void EmojiText::ForgetIndex() {
    Index().reset();
}

std::map<std::string, EmojiText::EmojiInfo, std::less<>> EmojiText::ReadTable(std::string_view text) {
    std::map<std::string, EmojiInfo, std::less<>> table;
    const std::vector<std::string_view> lines = host::SplitKeepingEmpty(text, '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = host::SplitKeepingEmpty(line, '\t');
        std::optional<float> x, y, size;
        if (fields.size() >= kFields) {
            x = Number(fields[kXField]), y = Number(fields[kXField + 1]), size = Number(fields[kXField + 2]);
        }
        // A line with too few fields leaves x empty, so the test stops before it reaches for the
        // name field. A name seen before also counts as unreadable and ends the reading.
        if (!x || !y || !size || table.contains(fields[kNameField])) {
            host::LogError("the emoji table cannot read its line {}: {}", i + 1, line);
            break;
        }
        table.emplace(std::string(fields[kNameField]), EmojiInfo{*x, *y, *size, 0});
    }
    return table;
}

const std::map<std::string, EmojiText::EmojiInfo, std::less<>>& EmojiText::EmojiIndex() {
    auto& index = Index();
    if (!index) {
        const auto asset = host::BuiltinAssets::Instance().Load<host::TextAsset>(kTable);
        // A failed load is stored as an empty table, so it is not tried again until ForgetIndex.
        index = asset ? ReadTable(asset->text()) : std::map<std::string, EmojiInfo, std::less<>>{};
    }
    return *index;
}

void EmojiText::Start() {
    if (host::Canvas* c = canvas()) {
        c->additionalShaderChannels |= host::Canvas::kTexCoord1;
    }
}

void EmojiText::OnPopulateMesh(host::VertexHelper& vh) {
    if (!font_) {
        return;
    }
    const auto& index = EmojiIndex();
    // Emoji of the text by the position (16-bit units) of their tag.
    std::map<int32_t, EmojiInfo> emoji;
    if (supportRichText()) {
        static const re2::RE2 tag("<quad name=[a-zA-Z0-9]+.*?>");
        static const re2::RE2 name("name=([a-zA-Z0-9]+)");
        // Matches are found at byte offsets, but the generator reports its quads in 16-bit units;
        // this table converts between the two.
        const std::vector<int32_t> units = richtext::UnitsOfBytes(text_);
        for (const richtext::Match& m : richtext::FindAll(tag, text_)) {
            std::string found;
            if (re2::RE2::PartialMatch(m.groups[0], name, &found)) {
                if (const auto it = index.find(found); it != index.end()) {
                    EmojiInfo e = it->second;
                    e.len = 1;
                    emoji[units[m.start]] = e;
                }
            }
        }
    }
    Generate(text_);
    const auto& rect = rectTransform();
    const host::Rect r = rect.rect();
    const glm::vec2 pivot = AnchorPivot(alignment());
    const glm::vec2 reference{r.x + r.width * std::clamp(pivot.x, 0.0f, 1.0f),
                              r.y + r.height * std::clamp(pivot.y, 0.0f, 1.0f)};
    // Where pixel snapping would move the text; it moves the emoji with the glyphs.
    const glm::vec2 offset = PixelAdjustPoint(reference) - reference;
    const float unitsPerPixel = 1.0f / pixelsPerUnit();
    const auto& verts = generator_.verts();
    const auto& sources = generator_.quadSources();
    auto place = [&](host::UIVertex v) {
        // Scaling comes first, because the snapping offset is already in the rectangle's units and
        // must not be scaled.
        v.position *= unitsPerPixel;
        v.position.x += offset.x;
        v.position.y += offset.y;
        return v;
    };
    for (size_t i = 0; i + 3 < verts.size(); i += 4) {
        const size_t q = i / 4;
        // A quad without a source entry, or one from a tag with an unknown name, is drawn as an
        // ordinary glyph.
        const auto found = q < sources.size() ? emoji.find(sources[q]) : emoji.end();
        if (found == emoji.end()) {
            host::UIVertex quad[4] = {place(verts[i]), place(verts[i + 1]), place(verts[i + 2]), place(verts[i + 3])};
            vh.AddUIVertexQuad(quad);
            continue;
        }
        const EmojiInfo& e = found->second;
        const host::UIVertex& a = verts[i];
        host::UIVertex b = verts[i + 1];
        host::UIVertex c = verts[i + 2];
        const host::UIVertex& d = verts[i + 3];
        // Widens or narrows the box to its own height by moving the right edge. With a.x = 10, b.x
        // = 14 and h = 20 the shift is 16, so b.x becomes 30.
        const float h = b.position.y - c.position.y;
        const float shift = a.position.x + h - b.position.x;
        b.position.x += shift;
        c.position.x += shift;
        const float s = e.size * kInset;
        // The corners go out in reverse, from bottom left, so that quad[0] takes the cell's lowest
        // x and y. A cell of size 0.125 is inset by about 0.00195 on each side.
        host::UIVertex quad[4] = {place(d), place(c), place(b), place(a)};
        quad[0].uv1 = {e.x + s, e.y + s, 0, 0};
        quad[1].uv1 = {e.x + e.size - s, e.y + s, 0, 0};
        quad[2].uv1 = {e.x + e.size - s, e.y + e.size - s, 0, 0};
        quad[3].uv1 = {e.x + s, e.y + e.size - s, 0, 0};
        vh.AddUIVertexQuad(quad);
    }
}

void EmojiText::Describe(host::script::Class<EmojiText>& c) {
    c.Extends<host::Text>();
}

}  // namespace ui
