#pragma once

#include "host/graph/Component.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// Tells a script of a click, of a press held past half the threshold (hold) and past the whole threshold
// (long press), and of the release. A click follows a hold but never a long press. Each function is called
// with the scene object.
class GestureClick : public host::Component,
                     public host::PointerClickHandler,
                     public host::PointerDownHandler,
                     public host::PointerUpHandler,
                     public host::PointerExitHandler {
public:
    GestureClick() { UseHooks(host::kUpdate); }

    float pressThreshold = 2.0f;
    host::script::Function onClick, onLongPress, onHold, onClickExit;

    void AddClick(host::script::Function click, host::script::Function longPress, host::script::Function hold,
                  host::script::Function clickExit);

    void Update() override;
    void OnDestroy() override;
    void OnPointerClick(host::PointerEventData& eventData) override;
    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;
    void OnPointerExit(host::PointerEventData& eventData) override;

    static void Describe(host::script::Class<GestureClick>& c);

private:
    void Tell(const host::script::Function& fn);

    bool pointerDown_ = false;
    bool longPressFired_ = false;
    bool longHoldFired_ = false;
    float pressStartTime_ = 0.0f;
};

}  // namespace ui
