/*
 * Shows text in which a tag such as <smile> is drawn as an animated clip, and an input field that
 * swaps its plain text for such a text. GenerateText turns known tags into quad placeholders and
 * queues their names, OnPopulateMesh records where the placeholders landed, and the next Update
 * puts a clip on each. Names and boxes are paired by index alone, so both lists must keep text
 * order. The mesh pass only sets counts and flags; clips and the underline change in Update.
 */
#include "ui/effects/HyperText.h"

#include "host/clips/ClipData.h"
#include "host/clips/ClipGraphic.h"
#include "host/core/Log.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/text/Utf8.h"
#include "host/widgets/VertexHelper.h"
#include "ui/effects/RichTextPatterns.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr float kBig2Scale = 1.2f;
constexpr float kBig2InputScale = 0.5f;
constexpr glm::vec3 kBig2Offset{0.0f, -15.0f, 0.0f};

// Compiled once, on first use. The group takes word characters only, so </b> never matches, while
// <b> does and is then left as it stands if no clip has that name.
const re2::RE2& EmojiRegex() {
    static const re2::RE2 pattern("<(\\w*?)>");
    return pattern;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

HyperText::HyperText() {
    UseHooks(host::kUpdate);
}

bool HyperText::isBig(const std::string& name) const {
    return Contains(bigEmoji, name);
}

bool HyperText::isBig2(const std::string& name) const {
    return Contains(bigEmoji2, name);
}

// needUpdate goes up with each new text; the next mesh pass that has a font trades it for
// doGenEmoji, so clips are placed only after the new layout is known.
void HyperText::setText(const std::string& value) {
    oriStr = value;
    needUpdate = true;
    host::Text::setText(GenerateText(value));
}

// Hands the tag back unchanged unless the prototype's data has a clip of that name. On success it
// also appends the name to emojiNameList, so calls must come in text order.
std::string HyperText::EmojiPlaceHolder(const std::string& matched) {
    richtext::Match m;
    if (!emojiProtype || !richtext::MatchWhole(EmojiRegex(), matched, m) || m.groups.size() != 2) {
        return matched;
    }
    const std::string& name = m.groups[1];
    if (!emojiProtype->data() || !emojiProtype->data()->Find(name)) {
        return matched;
    }
    emojiNameList.push_back(name);
    int32_t size = fontSize();
    float width = normalWidth;
    // bigEmoji is tested first and wins for a name in both lists. A bigEmoji2 name inside an input
    // field keeps the normal width and the font size.
    if (isBig(name)) {
        width = bigWidth;
    } else if (isBig2(name) && !is_input) {
        size = kBigSize;
        width = kBigWidth2;
    }
    // fmt writes the shortest form with a point, whatever the locale.
    return fmt::format("<quad size={} width={}>", size, width);
}

// Starts the lists afresh, as leftovers would shift the pairing of names and boxes. With font size
// 20, normalWidth 1.5 and a known, not big, smile, "hi <smile>" becomes "hi <quad size=20
// width=1.5>" and emojiNameList holds "smile".
std::string HyperText::GenerateText(const std::string& inputString) {
    emojiNameList.clear();
    pHIdxSet.clear();
    posList.clear();
    const std::string display = richtext::ReplaceEach(
        EmojiRegex(), inputString, [&](const richtext::Match& m) { return EmojiPlaceHolder(m.groups[0]); });
    // Taken from the display string, since that is the text that gets laid out and holds the quad
    // tags.
    boxSources_ = richtext::BoxSources(display);
    return display;
}

void HyperText::OnPopulateMesh(host::VertexHelper& vh) {
    if (!font_) {
        return;
    }
    lineCount = 0;
    Generate(text_);
    const float unitsPerPixel = 1.0f / pixelsPerUnit();
    const auto& verts = generator_.verts();
    posList.clear();
    pHIdxSet.clear();
    if (verts.empty()) {
        // Nothing laid out: the underline empties and the emoji go at the next frame.
        underLineCount = 0;
        doGenEmoji = doGenEmoji || std::exchange(needUpdate, false);
        return;
    }
    richtext::WalkQuads(generator_, unitsPerPixel, boxSources_,
                        [&](size_t q, host::UIVertex(&quad)[4], const glm::vec3* box) {
                            if (box) {
                                pHIdxSet.insert(static_cast<int32_t>(q));
                                posList.push_back(*box);
                            }
                            vh.AddUIVertexQuad(quad);
                            // A glyph left of the one before starts a line.
                            const size_t i = 4 * q;
                            // Compares the fourth corner of this quad with the fourth of the quad
                            // before: for q = 2 these are vertices 11 and 7. lineCount therefore
                            // counts line changes and stays 0 for a single line.
                            if (i >= 4 && verts[i + 3].position.x < verts[i - 1].position.x) {
                                ++lineCount;
                            }
                        });
    // Only reached with vertices present; on an empty list size() - 2 would wrap around.
    calcUnderline(verts[verts.size() - 2].position.x);
    if (std::exchange(needUpdate, false)) {
        doGenEmoji = true;
    }
}

void HyperText::calcUnderline(float lastPos) {
    if (!underline) {
        return;
    }
    const auto& rect = rectTransform();
    const float w = rect.rect().width;
    const float px = rect.pivot().x;
    const auto f = static_cast<float>(fontSize());
    // Counts an underscore as half the font size wide. With width 200, pivot 0.5, font size 20,
    // lastPos 30 and lineCount 1, the last line gives 2 * 130 / 20 = 13, the full line before it 2
    // * 200 / 20 = 20, and with the 2 extra the result is 35.
    underLineCount = static_cast<int32_t>(std::trunc(2.0f * (lastPos + w * px) / f)) +
                     lineCount * static_cast<int32_t>(std::trunc(2.0f * w / f)) + 2;
}

void HyperText::Update() {
    if (underLineCount != prevUnderLineCount) {
        prevUnderLineCount = underLineCount;
        if (underline) {
            // The count can be negative when lastPos lies far left of the rectangle, and a
            // negative value cast to size_t would ask for an enormous string.
            underline->setText(std::string(static_cast<size_t>(std::max(underLineCount, 0)), '_'));
        }
    }
    if (std::exchange(doGenEmoji, false)) {
        GenerateEmoji();
    }
}

// Reuses the clips of the last run in order, makes copies only when they run out and destroys what
// is left over. With no boxes recorded, every old clip goes.
void HyperText::GenerateEmoji() {
    if (!emojiProtype) {
        return;
    }
    std::vector<host::Ref<host::clips::ClipGraphic>> pool = std::move(emojiList);
    emojiList.clear();
    size_t next = 0;
    const auto f = static_cast<float>(fontSize());
    // Stops at the shorter list, so a name without a laid-out box gets no clip.
    for (size_t i = 0; i < posList.size() && i < emojiNameList.size(); ++i) {
        host::Ref<host::clips::ClipGraphic> graphic = next < pool.size() ? pool[next++] : nullptr;
        // Covers both a used-up pool and a pooled reference that is null. The copy is parented to
        // this text, so the recorded boxes serve as its local positions.
        if (!graphic) {
            host::GameObject* copy = host::World::Instance().Instantiate(emojiProtype->gameObject(), &transform());
            graphic = copy->GetComponent<host::clips::ClipGraphic>();
        }
        const std::string& name = emojiNameList[i];
        float k = 1.0f;
        glm::vec3 offset(0.0f);
        if (isBig2(name)) {
            k = is_input ? kBig2InputScale : kBig2Scale;
            offset = is_input ? glm::vec3(0.0f) : kBig2Offset;
        }
        graphic->transform().setLocalPosition(posList[i] + offset);
        graphic->gameObject().SetActive(true);
        // A clip already playing under the right name is left running, so a text change doesn't
        // restart its animation.
        if (!graphic->IsPlaying(0) || graphic->ClipName(0) != name) {
            const bool known = graphic->data() && graphic->data()->Find(name);
            graphic->Play(known ? name : kFallbackClip, true, 0);
        }
        // Scales with the font: k 1.2, font size 20 and a sizeScale of 40 would give 0.6.
        graphic->transform().setLocalScale(glm::vec3(k * f / static_cast<float>(sizeScale)));
        emojiList.push_back(graphic);
    }
    for (; next < pool.size(); ++next) {
        if (pool[next]) {
            host::World::Instance().Destroy(&pool[next]->gameObject());
        }
    }
}

void HyperText::Start() {
    host::Text::Start();
    if (verticalOverflow() == host::VerticalWrapMode::Truncate) {
        setVerticalOverflow(host::VerticalWrapMode::Overflow);
    }
    host::Transform* parent = transform().parent();
    if (!parent) {
        host::LogError("null parent {}", gameObject().name());
        is_input = false;
        return;
    }
    // Both the placeholder width and the clip's scale and offset for bigEmoji2 names depend on
    // this flag.
    is_input = parent->gameObject().GetComponentInParent<HyperInput>() != nullptr;
}

void HyperText::Describe(host::script::Class<HyperText>& c) {
    c.Extends<host::Text>();
    // Script writes go through HyperText::setText, so their tags are converted too.
    c.Property("text", &HyperText::GetText, [](HyperText& t, const std::string& s) { t.setText(s); });
    c.Field("emojiProtype", &HyperText::emojiProtype);
    c.Saved("underline", &HyperText::underline);
    c.WriteOnly("underline", [](HyperText& t, host::Ref<host::Text> text) { t.underline = text; });
    c.Method("GenerateText", &HyperText::GenerateText);
    c.Method("EmojiPlaceHolder", &HyperText::EmojiPlaceHolder);
}

void HyperInput::Start() {
    host::InputField::Start();
    if (host::Transform* shown = transform().Find(kShowPath)) {
        textToShow = shown->gameObject().GetComponent<HyperText>();
    }
    onEndEdit.AddListener(this, [](HyperInput& input, const std::string&) { input.showHyperText(); });
}

// Hides the field's own text and shows the converted one in its place. Without textToShow it does
// nothing, and the plain text stays visible.
void HyperInput::showHyperText() {
    if (!textToShow) {
        return;
    }
    if (host::Text* own = textComponent()) {
        own->gameObject().SetActive(false);
    }
    textToShow->gameObject().SetActive(true);
    textToShow->setText(text());
}

// The field's own text is switched on while the new string goes in; showHyperText then hides it
// again and converts the whole text, not just the added part.
void HyperInput::AppendMsg(const std::string& str) {
    if (host::Text* own = textComponent()) {
        own->gameObject().SetActive(true);
    }
    setText(text() + str);
    if (host::Text* own = textComponent()) {
        own->SetVerticesDirty();
    }
    showHyperText();
}

void HyperInput::ForceAppend(const std::string& input) {
    // Character by character, not byte by byte: a character of several bytes goes in whole.
    const std::vector<host::text::DecodedChar> chars = host::text::DecodeUtf8(input);
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t code = chars[i].code;
        if (code >= U' ' || code == U'\t' || code == U'\n' || code == U'\r') {
            // A character ends where the next begins, or at the end of the input. In "aéb" the
            // characters start at bytes 0, 1 and 3, so é is substr(1, 2).
            const size_t end = i + 1 < chars.size() ? chars[i + 1].byte : input.size();
            Type(input.substr(chars[i].byte, end - chars[i].byte));
        }
    }
}

// Brings the plain text back before the base class handles the click, so editing starts on the
// visible field text; showHyperText reverses the swap when editing ends.
void HyperInput::OnPointerClick(host::PointerEventData& eventData) {
    if (textToShow) {
        if (host::Text* own = textComponent()) {
            own->gameObject().SetActive(true);
        }
        textToShow->gameObject().SetActive(false);
    }
    host::InputField::OnPointerClick(eventData);
}

void HyperInput::Describe(host::script::Class<HyperInput>& c) {
    c.Extends<host::InputField>();
    c.Method("AppendMsg", &HyperInput::AppendMsg);
    c.Method("OnPointerClick", &HyperInput::OnPointerClick);
    c.Field("textToShow", &HyperInput::textToShow);
}

}  // namespace ui
