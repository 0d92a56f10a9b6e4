#pragma once

#include "host/graph/Component.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"

#include <cstdint>

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// An auto-repeat toggle: a click starts or stops auto-pressing, which ticks a script function once an interval.
class AutoBtn : public host::Component, public host::PointerClickHandler {
public:
    AutoBtn() { UseHooks(host::kUpdate); }

    bool autoPressing = false;

    void SetAutoPress(float interval, host::script::Function autoFunc, host::script::Function startFunc,
                      host::script::Function endFunc);
    void StartAuto();
    void StopAuto();
    void OnPointerClick(host::PointerEventData& eventData) override;
    void Update() override;

    static void Describe(host::script::Class<AutoBtn>& c);

private:
    float _intervalSec = 1.0f;
    float _elapsedTime = 0.0f;
    host::script::Function _onStart, _onEnd, _tickCallback;
    int64_t startFrame_ = -1;  // the frame auto-pressing began in
};

}  // namespace ui
