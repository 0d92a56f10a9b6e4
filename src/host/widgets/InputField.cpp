/*
 * Runs a text field edited at its end: typed characters are appended, Backspace removes the last
 * one, and a blinking caret follows the text. Edits go through Set, which cleans and limits the
 * text, refreshes the display and then notifies listeners. Activation sets the focus flag; while
 * it is set, OnUpdateSelected reads the keys and refreshes the caret, and deactivation clears it
 * and reports the end of the edit. Text is stored as UTF-8 but edited as whole code points, while
 * the limit and the validator's positions count 16-bit units.
 */
#include "host/widgets/InputField.h"

#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/input/EventSystem.h"
#include "host/input/Input.h"
#include "host/input/ScriptValues.h"
#include "host/script/Class.h"
#include "host/text/TextGenerator.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

#include <utf8.h>

#include <cmath>
#include <iterator>

namespace host {

namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr glm::vec2 kCaretPivot{0.0f, 1.0f};  // the caret hangs from its top left

// Invalid bytes are replaced first because utf8to32 throws on them.
std::u32string Decode(const std::string& utf8) {
    std::string valid;
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid));
    std::u32string codes;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(codes));
    return codes;
}

// The codes must be valid Unicode: utf32to8 throws on surrogates and on values above 0x10FFFF,
// which is why Type drops these.
std::string Encode(const std::u32string& codes) {
    std::string utf8;
    utf8::utf32to8(codes.begin(), codes.end(), std::back_inserter(utf8));
    return utf8;
}

// Length in 16-bit units: a letter followed by an emoji counts 3, not 2.
int32_t Units(const std::u32string& codes) {
    int32_t units = 0;
    for (char32_t c : codes) {
        units += c >= kFirstSupplementary ? 2 : 1;
    }
    return units;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace

void InputField::setText(const std::string& text) {
    Set(text, true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Set(text, false);
}

void InputField::Set(const std::string& text, bool notify) {
    std::u32string codes = Decode(text);
    if (characterLimit > 0) {
        // Whole characters are removed, so a surrogate pair is not split: with a limit of 3, two
        // emoji of 2 units each are cut to one.
        while (Units(codes) > characterLimit) {
            codes.pop_back();
        }
    }
    std::string clean = Encode(codes);
    // The comparison uses the cleaned and shortened text, so extra characters beyond a limit
    // already reached cause neither a redraw nor an event.
    if (clean == text_) {
        return;
    }
    text_ = std::move(clean);
    Show();
    if (notify) {
        // Listeners run last, when the stored text and the display already agree.
        onValueChanged.Invoke(text_);
    }
}

Text* InputField::textComponent() const {
    return textComponent_.get();
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

Graphic* InputField::placeholder() const {
    return placeholder_.get();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent_.get()) {
        t->setText(text_);
    }
    if (Graphic* p = placeholder_.get()) {
        p->setEnabled(text_.empty());
    }
    // Restarting the blink makes the caret visible straight after a change.
    caretSince_ = Time::unscaledTime();
}

// After the last laid-out character, or where a blank starts in an empty text.
InputField::CaretPlace InputField::AfterLast(const TextGenerator& layout, float ppu, bool empty) {
    if (layout.characters().empty() || layout.lines().empty()) {
        return {};
    }
    const UICharInfo& last = layout.characters().back();
    const UILineInfo& line = layout.lines().back();
    // A blank's own start is the place wanted for empty text; otherwise the caret goes past the
    // last character's width. Dividing by ppu turns layout pixels into canvas units.
    const float x = empty ? last.cursorPos.x : last.cursorPos.x + last.charWidth;
    return {glm::vec2(x, line.topY) / ppu, line.height / ppu};
}

InputField::CaretPlace InputField::PlaceCaret(const Text& text) {
    const float ppu = text.pixelsPerUnit();
    const TextGenerator& layout = text.cachedTextGenerator();
    if (!text.text().empty() && !layout.characters().empty() && !layout.lines().empty()) {
        return AfterLast(layout, ppu, false);
    }
    // An empty text has no character to stand after: the caret stands where a blank would start, laid out once
    // for the field's settings.
    const Rect r = text.rectTransform().rect();
    TextGenerationSettings settings = text.GetGenerationSettings(glm::vec2(r.width, r.height) * ppu);
    settings.color = {};  // the colour does not move the caret
    // The blank is laid out again only when the settings or the scale differ from those it was
    // made with; clearing the colour above keeps a colour change from counting.
    if (!blankCaret_ || blankCaret_->settings != settings || blankCaret_->ppu != ppu) {
        TextGenerator blank;
        blank.Populate(" ", settings);
        blankCaret_ = BlankCaret{std::move(settings), ppu, AfterLast(blank, ppu, true)};
    }
    return blankCaret_->place;
}

// Hides the caret while the field is not focused, otherwise creates it on first use, places it and
// sets its blink phase. It has to run each frame for the blink to advance.
void InputField::UpdateCaret() {
    Text* text = textComponent_.get();
    Image* caret = caret_.get();
    if (!focused_ || !text) {
        if (caret) {
            caret->setEnabled(false);
        }
        return;
    }
    if (!caret) {
        Ref<GameObject> object = GameObject::Create("Caret", &text->rectTransform(), true);
        caret = object->AddComponent<Image>();
        // The caret must not take clicks meant for what lies under it.
        caret->raycastTarget = false;
        caret_ = caret;
    }
    const CaretPlace place = PlaceCaret(*text);
    RectTransform& rect = caret->rectTransform();
    // With both anchors at the text's pivot, the caret's position is an offset from that point.
    const glm::vec2 anchor = text->rectTransform().pivot();
    const glm::vec2 size(caretWidth, place.height);
    // The caret is placed every frame while focused; only a change of place may dirty its rect, so that a still
    // caret rebuilds nothing.
    if (rect.anchorMin() != anchor || rect.anchorMax() != anchor || rect.pivot() != kCaretPivot ||
        rect.sizeDelta() != size || rect.anchoredPosition() != place.top) {
        rect.setAnchorMin(anchor);
        rect.setAnchorMax(anchor);
        rect.setPivot(kCaretPivot);
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(place.top);
    }
    caret->setColor(text->color());
    const float period = caretBlinkRate > 0.0f ? 1.0f / caretBlinkRate : 0.0f;
    const float since = Time::unscaledTime() - caretSince_;
    // A rate of 2 gives a period of 0.5 seconds, with the caret shown for the first 0.25 of each.
    // A rate of zero or below keeps it steadily visible.
    caret->setEnabled(period == 0.0f || std::fmod(since, period) < period * 0.5f);
}

// Judges one character against the text before it. A minus is taken only as the first character
// and a point only once, so "-1.5" passes and a second point is refused. Standard refuses control
// codes such as tab and newline.
bool InputField::Accepts(const std::u32string& codes, char32_t code) const {
    switch (contentType) {
        case ContentType::Standard:
            return code >= U' ';
        case ContentType::IntegerNumber:
            return IsDigit(code) || (code == U'-' && codes.empty());
        case ContentType::DecimalNumber:
            return IsDigit(code) || (code == U'-' && codes.empty()) ||
                   (code == U'.' && codes.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(code) || (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
    }
    return false;
}

// Works on a local copy and calls Set once at the end, so several characters typed in one frame
// raise a single change event. Refused characters are skipped and the rest still go in.
void InputField::Type(const std::string& typed) {
    std::u32string codes = Decode(text_);
    bool changed = false;
    for (char32_t code : Decode(typed)) {
        const int32_t width = code >= kFirstSupplementary ? 2 : 1;
        if (!Accepts(codes, code) || (characterLimit > 0 && Units(codes) + width > characterLimit)) {
            continue;
        }
        if (onValidateInput) {
            const std::string current = Encode(codes);
            if (width == 1) {
                code = static_cast<char32_t>(onValidateInput(current, Units(codes), static_cast<int32_t>(code)));
            } else {
                // A character beyond the 16-bit range is asked about as its two surrogate units. Refusing the first
                // refuses it; otherwise both pass, or each answer that is a character of its own takes its place.
                const char32_t v = code - kFirstSupplementary;
                // U+1F600 leaves v at 0xF600, which splits into 0xD83D and 0xDE00.
                const auto high = static_cast<int32_t>(0xD800 + (v >> 10));
                const auto low = static_cast<int32_t>(0xDC00 + (v & 0x3FF));
                const int32_t first = onValidateInput(current, Units(codes), high);
                const int32_t second = first == 0 ? 0 : onValidateInput(current, Units(codes) + 1, low);
                if (first != high || second != low) {
                    for (const int32_t unit : {first, second}) {
                        // Half of a pair cannot stand alone, so a surrogate is dropped here. If
                        // the validator answers with a letter and then 0, just the letter is
                        // added.
                        if (unit > 0 && unit <= 0xFFFF && (unit < 0xD800 || unit > 0xDFFF)) {
                            codes.push_back(static_cast<char32_t>(unit));
                            changed = true;
                        }
                    }
                    continue;
                }
            }
            // Zero is the validator's refusal. A negative answer turns into a huge value in the
            // cast and is refused too, as are codes that Encode could not write.
            if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
                continue;
            }
        }
        codes.push_back(code);
        changed = true;
    }
    if (changed) {
        Set(Encode(codes), true);
    }
}

void InputField::Backspace() {
    std::u32string codes = Decode(text_);
    if (!codes.empty()) {
        codes.pop_back();
        Set(Encode(codes), true);
    }
}

// The flag is set before Select and the keyboard call, so a call that comes back here meanwhile
// returns at once. A field that is already focused or not interactable is left as it is.
void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) {
        return;
    }
    focused_ = true;
    caretSince_ = Time::unscaledTime();
    Select();
    Input::setKeyboardVisible(true);
    UpdateCaret();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Clearing the flag first hides the caret in UpdateCaret and makes a repeated call do nothing,
    // so onEndEdit fires once per activation even if a key press and a deselect both end it.
    focused_ = false;
    Input::setKeyboardVisible(false);
    UpdateCaret();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        ActivateInputField();
    }
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) {
        return;
    }
    // Both keys keep the text as typed; Escape does not bring back the earlier one.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    // Backspace is applied before this frame's typed characters, so it removes one that was there
    // before them.
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        Backspace();
    }
    if (!Input::inputString().empty()) {
        Type(Input::inputString());
    }
    UpdateCaret();
}

void InputField::OnSubmit(BaseEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Editing ends before the base class handles the event, so onEndEdit listeners run first;
    // OnDisable keeps the same order.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // The saved text is bound to the field without its setter, so the component and placeholder
    // are brought up to date here.
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Describe(script::Class<InputField>& c) {
    using F = InputField;
    c.Extends<Selectable>();
    c.Saved("text", &F::text_);
    c.Saved("characterLimit", &F::characterLimit);
    c.Saved("contentType", &F::contentType);
    c.Saved("textComponent", &F::textComponent_);
    c.Saved("placeholder", &F::placeholder_);
    c.Property("text", &F::text, &F::setText);
    // Limit and content type are bound as bare fields: changing them leaves the present text
    // alone, and they take effect on later edits.
    c.Property("characterLimit", &F::characterLimit);
    c.Property("contentType", &F::contentType);
    c.Property("textComponent", &F::textComponent, &F::setTextComponent);
    c.Property("placeholder", &F::placeholder, &F::setPlaceholder);
    c.Property("isFocused", &F::isFocused);
    c.Field("caretBlinkRate", &F::caretBlinkRate);
    c.Field("caretWidth", &F::caretWidth);
    c.Property("onValueChanged", &F::onValueChanged);
    c.Property("onEndEdit", &F::onEndEdit);
    c.WriteOnly("onValidateInput", [](F& f, F::Validator v) { f.onValidateInput = std::move(v); });
    c.Method("SetTextWithoutNotify", &F::SetTextWithoutNotify);
    c.Method("ActivateInputField", &F::ActivateInputField);
    c.Method("DeactivateInputField", &F::DeactivateInputField);
    c.Enum("Standard", 0).Enum("IntegerNumber", 1).Enum("DecimalNumber", 2).Enum("Alphanumeric", 3);
}

}  // namespace host
