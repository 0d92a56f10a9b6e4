#pragma once

#include "host/input/Event.h"
#include "host/text/TextGenerator.h"
#include "host/widgets/Selectable.h"

#include <functional>
#include <optional>
#include <string>

namespace host {

class Image;
class Text;

// A one-line text the player edits. A tap focuses it and raises the on-screen keyboard; while focused, typed text is
// appended (through the content type's rule and the validator, within the character limit), Backspace removes the
// last character, and Return, Escape or a press elsewhere end the edit. The text shows in the text component; the
// placeholder shows while the text is empty. Characters count in 16-bit units, as the validator sees them. While
// focused, a caret in the text's colour blinks after the last character (typing shows it at once).
class InputField : public Selectable, public PointerClickHandler, public UpdateSelectedHandler, public SubmitHandler {
public:
    enum class ContentType : int32_t { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3 };
    // Answers the unit to insert for one typed 16-bit unit at `index` of `text`, or 0 to refuse it.
    using Validator = std::function<int32_t(const std::string& text, int32_t index, int32_t unit)>;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int32_t characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    Validator onValidateInput;
    float caretBlinkRate = 0.85f;  // blinks a second; 0 keeps it on
    float caretWidth = 2.0f;
    Text* textComponent() const;
    void setTextComponent(Text* text);
    Graphic* placeholder() const;
    void setPlaceholder(Graphic* placeholder);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(script::Class<InputField>& c);

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

protected:
    // Appends typed text as a keyboard would: through the content type, the validator and the limit.
    void Type(const std::string& typed);

private:
    void Set(const std::string& text, bool notify);
    void Backspace();
    bool Accepts(const std::u32string& text, char32_t code) const;
    void Show();
    void UpdateCaret();

    // Where the caret stands, in the text's local units from its pivot.
    struct CaretPlace {
        glm::vec2 top{0.0f};
        float height = 0;
    };
    CaretPlace PlaceCaret(const Text& text);
    static CaretPlace AfterLast(const TextGenerator& layout, float ppu, bool empty);

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    Ref<Image> caret_;
    float caretSince_ = 0;  // unscaled time the caret last came on
    // The caret's place in an empty text and the layout it was found for.
    struct BlankCaret {
        TextGenerationSettings settings;
        float ppu = 0;
        CaretPlace place;
    };
    std::optional<BlankCaret> blankCaret_;
};

}  // namespace host
