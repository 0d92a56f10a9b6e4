/*
 * Follows one drag at a time and reports its steps to a script function. OnDrag moves the element
 * and starts or stops the hold timer, Update ends the task once the hold is long enough, and
 * OnEndDrag settles a release. A hold timer of zero or more means inside the zone, and the exit
 * flag closes the attempt until the next drag begins.
 */
#include "scene/TargetDragger.h"

#include "host/core/Time.h"
#include "host/input/PointerEventData.h"
#include "host/script/Class.h"
#include "host/widgets/RectTransform.h"

namespace scene {

void TargetDragger::Start() {
    if (Target) {
        const host::Rect& r = Target->rect();
        const glm::vec2 at = Target->anchoredPosition();
        // Taken once, so later moves of the target are not followed. It is compared with this
        // element's anchored position, so both need the same anchor origin.
        _zoneRect = {r.x + at.x, r.y + at.y, r.width, r.height};
    }
    _rectSelf = dynamic_cast<host::RectTransform*>(&transform());
}

bool TargetDragger::heldLongEnough() const {
    return inside() && host::Time::unscaledTime() - _holdTimer >= stayTarget;
}

void TargetDragger::Send(Code code) const {
    _luaTrigger.Call(static_cast<int32_t>(code));
}

void TargetDragger::Succeed() {
    // State is closed before the script is called, and the component goes off last; a further
    // attempt needs it enabled again.
    _holdTimer = kOutside;
    _hasExited = true;
    Send(kHeld);
    setEnabled(false);
}

void TargetDragger::Update() {
    if (heldLongEnough()) {
        Succeed();
    }
}

void TargetDragger::OnBeginDrag(host::PointerEventData& /*eventData*/) {
    if (!isActiveAndEnabled()) {
        return;
    }
    Send(kBegan);
    _hasExited = false;
    _holdTimer = kOutside;
}

void TargetDragger::OnDrag(host::PointerEventData& eventData) {
    if (_hasExited || !isActiveAndEnabled() || !_rectSelf) {
        return;
    }
    const glm::vec2 p = _rectSelf->anchoredPosition();
    // The test uses the position before this event's delta, so an entry shows at the following
    // drag event.
    if (_zoneRect.Contains({p.x, p.y})) {
        if (!inside()) {
            _holdTimer = host::Time::unscaledTime();
            Send(kEntered);
        }
    } else if (inside()) {
        _hasExited = true;
        _holdTimer = kOutside;
        Send(kFailed);
        return;
    }
    _rectSelf->setAnchoredPosition(p + eventData.delta);
}

void TargetDragger::OnEndDrag(host::PointerEventData& /*eventData*/) {
    if (_hasExited || !isActiveAndEnabled()) {
        return;
    }
    // Held long enough but released before the frame noticed: the success still counts.
    if (heldLongEnough()) {
        Succeed();
        return;
    }
    Send(kFailed);
    _holdTimer = kOutside;
    _hasExited = true;
}

void TargetDragger::SetTargetTrigger(host::script::Function luaFunc) {
    _luaTrigger.Release();
    _luaTrigger = std::move(luaFunc);
}

void TargetDragger::OnDestroy() {
    _luaTrigger.Release();
}

void TargetDragger::Describe(host::script::Class<TargetDragger>& c) {
    c.Extends<host::Component>();
    c.Field("Target", &TargetDragger::Target);
    c.Saved("stayTarget", &TargetDragger::stayTarget);
    c.Method("SetTargetTrigger", &TargetDragger::SetTargetTrigger);
    c.Method("OnBeginDrag", &TargetDragger::OnBeginDrag);
    c.Method("OnDrag", &TargetDragger::OnDrag);
    c.Method("OnEndDrag", &TargetDragger::OnEndDrag);
}

}  // namespace scene
