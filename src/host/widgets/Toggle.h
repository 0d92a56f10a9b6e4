#pragma once

#include "host/input/Event.h"
#include "host/widgets/Selectable.h"

namespace host {

class ToggleGroup;

// A switch that a tap flips; its graphic (a check mark) shows while it is on. In a group, turning one on turns
// the others off, and a group that may not be all off keeps one on.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);
    Graphic* graphic() const;
    void setGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(script::Class<Toggle>& c);

    Event<bool> onValueChanged;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();
    void InternalToggle();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

}  // namespace host
