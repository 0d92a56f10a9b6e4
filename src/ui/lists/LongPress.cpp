/*
 * Times a press from pointer down and calls `onLongPress` from `Update`, at most once per press.
 * Pointer down rearms it and pointer up stops the timing.
 */
#include "ui/lists/LongPress.h"

#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/script/Class.h"

namespace ui {

// Repeated calls for one object return the same component, so its threshold and function are kept.
LongPress* LongPress::Get(host::GameObject& go) {
    auto* found = go.GetComponent<LongPress>();
    return found ? found : go.AddComponent<LongPress>();
}

void LongPress::OnPointerDown(host::PointerEventData& /*eventData*/) {
    if (enabled()) {
        _pointerDown = true;
        _longPressFired = false;
        _pressStartTime = host::Time::time();
    }
}

void LongPress::OnPointerUp(host::PointerEventData& /*eventData*/) {
    if (enabled()) {
        _pointerDown = false;
    }
}

void LongPress::Update() {
    // The comparison is strict: with 0.5, a press begun at 10.0 fires in the first update after
    // 10.5.
    if (_pointerDown && !_longPressFired && host::Time::time() - _pressStartTime > durationThreshold) {
        // Set before the call, so the script function already finds the press marked as fired.
        _longPressFired = true;
        onLongPress.Call(&gameObject());
    }
}

void LongPress::Describe(host::script::Class<LongPress>& c) {
    using L = LongPress;
    c.Extends<host::Component>();
    c.Static("Get", &L::Get);
    c.Method("OnPointerEnter", &L::OnPointerEnter);
    c.Method("OnPointerDown", &L::OnPointerDown);
    c.Method("OnPointerUp", &L::OnPointerUp);
    c.Field("durationThreshold", &L::durationThreshold);
    c.Property("onLongPress", &L::onLongPress);
}

}  // namespace ui
