#pragma once

#include "host/input/Event.h"
#include "host/widgets/Selectable.h"

#include <string>
#include <vector>

namespace host {

class RectTransform;
class Text;

namespace script {
template <typename R>
class RecordFields;
}

// Shows its chosen option in a caption; a tap opens a list made from the template (kept inactive), one item a
// option with a toggle marking the chosen one, over a blocker that closes the list when tapped beside it.
// Choosing an item sets the value and closes the list.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    struct OptionData {
        std::string text;
        static void Fields(script::RecordFields<OptionData>& f);
    };

    int32_t value() const { return value_; }
    void setValue(int32_t value) { Set(value, true); }
    void SetValueWithoutNotify(int32_t value) { Set(value, false); }
    const std::vector<OptionData>& options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();
    bool expanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;
    static void Describe(script::Class<Dropdown>& c);

    Event<int32_t> onValueChanged;
    Ref<RectTransform> templateRect;
    Ref<Text> captionText;
    Ref<Text> itemText;

private:
    void Set(int32_t value, bool notify);
    void Choose(int32_t index);
    GameObject* MakeBlocker(Transform& canvasRoot);

    std::vector<OptionData> options_;
    int32_t value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace host
