/*
 * Turns pointer events and elapsed time into calls of four script functions. A press starts the
 * clock, Update watches it and reports the hold and then the long press, and the release and the
 * click are told from their own events. The flags are reset by the next press and not by the
 * release, because the click still has to see whether a long press has fired.
 */
#include "ui/lists/GestureClick.h"

#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/script/Class.h"

namespace ui {

namespace {

constexpr float kHoldFraction = 0.5f;

}  // namespace

void GestureClick::AddClick(host::script::Function click, host::script::Function longPress, host::script::Function hold,
                            host::script::Function clickExit) {
    onClick = std::move(click);
    onLongPress = std::move(longPress);
    onHold = std::move(hold);
    onClickExit = std::move(clickExit);
}

void GestureClick::Tell(const host::script::Function& fn) {
    if (fn) {
        fn.Call(&gameObject());
    }
}

void GestureClick::Update() {
    if (!pointerDown_ || longPressFired_) {
        return;
    }
    const float held = host::Time::time() - pressStartTime_;
    // With a threshold of 2, the hold comes after 1 second and the long press after 2. A single
    // slow frame that jumps past both gives only the long press, and the hold is then left out for
    // this press.
    if (held > pressThreshold) {
        longPressFired_ = true;
        Tell(onLongPress);
    } else if (held > pressThreshold * kHoldFraction && !longHoldFired_) {
        longHoldFired_ = true;
        Tell(onHold);
    }
}

void GestureClick::OnPointerDown(host::PointerEventData& /*eventData*/) {
    if (!enabled()) {
        return;
    }
    longHoldFired_ = false;
    pointerDown_ = true;
    longPressFired_ = false;
    pressStartTime_ = host::Time::time();
}

// Stops the clock for the rest of the press, as coming back does not restart it; the release is
// still told.
void GestureClick::OnPointerExit(host::PointerEventData& /*eventData*/) {
    if (enabled()) {
        pointerDown_ = false;
    }
}

void GestureClick::OnPointerUp(host::PointerEventData& /*eventData*/) {
    if (!enabled()) {
        return;
    }
    pointerDown_ = false;
    Tell(onClickExit);
}

void GestureClick::OnPointerClick(host::PointerEventData& eventData) {
    if (eventData.button != host::PointerButton::Left || longPressFired_) {
        return;
    }
    Tell(onClick);
}

void GestureClick::OnDestroy() {
    onClick.Release();
    onLongPress.Release();
    onHold.Release();
    onClickExit.Release();
}

void GestureClick::Describe(host::script::Class<GestureClick>& c) {
    using G = GestureClick;
    c.Extends<host::Component>();
    c.Field("pressThreshold", &G::pressThreshold);
    c.Method("AddClick", &G::AddClick);
    c.Method("OnPointerClick", &G::OnPointerClick);
    c.Method("OnPointerDown", &G::OnPointerDown);
    c.Method("OnPointerUp", &G::OnPointerUp);
}

}  // namespace ui
