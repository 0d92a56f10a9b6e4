#include "ui/lists/AutoBtn.h"

#include "host/core/Time.h"
#include "host/script/Class.h"

namespace ui {

void AutoBtn::SetAutoPress(float interval, host::script::Function autoFunc, host::script::Function startFunc,
                           host::script::Function endFunc) {
    _intervalSec = interval;
    _tickCallback = std::move(autoFunc);
    _onStart = std::move(startFunc);
    _onEnd = std::move(endFunc);
}

void AutoBtn::StartAuto() {
    if (autoPressing) {
        return;
    }
    autoPressing = true;
    _elapsedTime = _intervalSec;  // the first tick comes in the next frame
    // A start from a tap or an earlier update comes before this frame's update: that update does not tick.
    startFrame_ = host::Time::frameSerial();
    _onStart.Call();
}

void AutoBtn::StopAuto() {
    if (autoPressing) {
        autoPressing = false;
        _onEnd.Call();
    }
}

void AutoBtn::OnPointerClick(host::PointerEventData& /*eventData*/) {
    if (autoPressing) {
        StopAuto();
    } else {
        StartAuto();
    }
}

void AutoBtn::Update() {
    if (!_tickCallback || !autoPressing || startFrame_ == host::Time::frameSerial()) {
        return;
    }
    _elapsedTime += host::Time::deltaTime();
    if (_elapsedTime >= _intervalSec) {
        _elapsedTime = 0.0f;
        _tickCallback.Call();
    }
}

void AutoBtn::Describe(host::script::Class<AutoBtn>& c) {
    c.Extends<host::Component>();
    c.Field("autoPressing", &AutoBtn::autoPressing);
    c.Method("SetAutoPress", &AutoBtn::SetAutoPress);
    c.Method("StartAuto", &AutoBtn::StartAuto);
    c.Method("StopAuto", &AutoBtn::StopAuto);
    c.Method("OnPointerClick", &AutoBtn::OnPointerClick);
}

}  // namespace ui
