#pragma once

#include "host/script/Function.h"
#include "host/widgets/EventTrigger.h"

namespace ui {

// An event trigger that calls script functions: click, enter, exit, select and update-selected with the object,
// press with the object and true or false, long press (while a press function is set) with the object, and the
// three drag events with the pointer event.
class LuaEventTriggerListener : public host::EventTrigger {
public:
    LuaEventTriggerListener() { UseHooks(host::kUpdate); }

    host::script::Function onClick, onEnter, onExit, onPress, onLongPress, onSelect, onUpdateSelect, onDrag,
        onBeginDrag, onEndDrag;
    float durationThreshold = 0.35f;

    static LuaEventTriggerListener* Get(host::GameObject& go);

    void OnPointerClick(host::PointerEventData& eventData) override;
    void OnPointerEnter(host::PointerEventData& eventData) override;
    void OnPointerExit(host::PointerEventData& eventData) override;
    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;
    void OnSelect(host::BaseEventData& eventData) override;
    void OnUpdateSelected(host::BaseEventData& eventData) override;
    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;

    void Update() override;
    void OnDestroy() override;

    static void Describe(host::script::Class<LuaEventTriggerListener>& c);

private:
    void TellObject(const host::script::Function& fn);

    bool _pointerDown = false;
    bool _longPressFired = false;
    float _pressStartTime = 0.0f;
};

}  // namespace ui
