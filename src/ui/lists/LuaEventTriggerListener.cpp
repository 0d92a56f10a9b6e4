/*
 * Forwards pointer, selection and drag events to script functions, and times long presses in
 * `Update`. Pointer down starts the timing and clears `_longPressFired`; a long press sets it, and
 * `OnPointerClick` then stays silent, so one press does not count as both.
 */
#include "ui/lists/LuaEventTriggerListener.h"

#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/script/Class.h"

namespace ui {

// Reuses the listener already on the object, so functions assigned earlier stay in place.
LuaEventTriggerListener* LuaEventTriggerListener::Get(host::GameObject& go) {
    auto* found = go.GetComponent<LuaEventTriggerListener>();
    return found ? found : go.AddComponent<LuaEventTriggerListener>();
}

// Does not test whether the function is set; that is left to `Function::Call`.
void LuaEventTriggerListener::TellObject(const host::script::Function& fn) {
    fn.Call(&gameObject());
}

void LuaEventTriggerListener::OnPointerClick(host::PointerEventData& /*eventData*/) {
    if (!_longPressFired) {
        TellObject(onClick);
    }
}

void LuaEventTriggerListener::OnPointerEnter(host::PointerEventData& /*eventData*/) {
    TellObject(onEnter);
}

void LuaEventTriggerListener::OnPointerExit(host::PointerEventData& /*eventData*/) {
    TellObject(onExit);  // the press goes on timing
}

void LuaEventTriggerListener::OnPointerDown(host::PointerEventData& /*eventData*/) {
    // Without `onPress` the press is not recorded at all, so `onLongPress` cannot fire for it
    // either.
    if (!onPress) {
        return;
    }
    onPress.Call(&gameObject(), true);
    _pointerDown = true;
    _longPressFired = false;
    // Taken after the script call, so time spent in `onPress` does not count towards the long
    // press.
    _pressStartTime = host::Time::time();
}

void LuaEventTriggerListener::OnPointerUp(host::PointerEventData& /*eventData*/) {
    if (!onPress) {
        return;
    }
    onPress.Call(&gameObject(), false);
    // `_longPressFired` is left as it is, because a click arriving after the release still has to
    // see it.
    _pointerDown = false;
}

void LuaEventTriggerListener::OnSelect(host::BaseEventData& /*eventData*/) {
    TellObject(onSelect);
}

void LuaEventTriggerListener::OnUpdateSelected(host::BaseEventData& /*eventData*/) {
    TellObject(onUpdateSelect);
}

// The drag handlers pass the event instead of the object, which gives the script the pointer data.
void LuaEventTriggerListener::OnBeginDrag(host::PointerEventData& eventData) {
    onBeginDrag.Call(&eventData);
}

void LuaEventTriggerListener::OnDrag(host::PointerEventData& eventData) {
    onDrag.Call(&eventData);
}

void LuaEventTriggerListener::OnEndDrag(host::PointerEventData& eventData) {
    onEndDrag.Call(&eventData);
}

void LuaEventTriggerListener::Update() {
    if (_pointerDown && !_longPressFired && host::Time::time() - _pressStartTime > durationThreshold) {
        // Marks the press first, so `onLongPress` runs once however long the pointer stays down.
        _longPressFired = true;
        TellObject(onLongPress);
    }
}

void LuaEventTriggerListener::OnDestroy() {
    // Lists all ten script functions of the class; a new one must be added here too, or its
    // reference is not released with the others.
    for (host::script::Function* fn : {&onClick, &onEnter, &onExit, &onPress, &onLongPress, &onSelect, &onUpdateSelect,
                                       &onDrag, &onBeginDrag, &onEndDrag}) {
        fn->Release();
    }
}

void LuaEventTriggerListener::Describe(host::script::Class<LuaEventTriggerListener>& c) {
    using L = LuaEventTriggerListener;
    c.Extends<host::EventTrigger>();
    c.Static("Get", &L::Get);
    c.Method("OnPointerClick", &L::OnPointerClick);
    c.Method("OnPointerEnter", &L::OnPointerEnter);
    c.Method("OnPointerExit", &L::OnPointerExit);
    c.Method("OnPointerUp", &L::OnPointerUp);
    c.Method("OnPointerDown", &L::OnPointerDown);
    c.Method("OnSelect", &L::OnSelect);
    c.Method("OnUpdateSelected", &L::OnUpdateSelected);
    c.Method("OnBeginDrag", &L::OnBeginDrag);
    c.Method("OnEndDrag", &L::OnEndDrag);
    c.Method("OnDrag", &L::OnDrag);
    c.Property("onClick", &L::onClick);
    c.Property("onEnter", &L::onEnter);
    c.Property("onExit", &L::onExit);
    c.Property("onPress", &L::onPress);
    c.Property("onLongPress", &L::onLongPress);
    c.Property("onSelect", &L::onSelect);
    c.Property("onUpdateSelect", &L::onUpdateSelect);
    c.Property("onDrag", &L::onDrag);
    c.Property("onBeginDrag", &L::onBeginDrag);
    c.Property("onEndDrag", &L::onEndDrag);
    c.Field("durationThreshold", &L::durationThreshold);
}

}  // namespace ui
