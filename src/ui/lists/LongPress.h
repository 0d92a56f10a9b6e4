#pragma once

#include "host/graph/Component.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"

namespace host {
class GameObject;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Tells a script function once a press has lasted `durationThreshold` seconds, even if the finger has left.
class LongPress : public host::Component,
                  public host::PointerDownHandler,
                  public host::PointerUpHandler,
                  public host::PointerEnterHandler,
                  public host::PointerExitHandler {
public:
    LongPress() { UseHooks(host::kUpdate); }

    float durationThreshold = 0.5f;
    host::script::Function onLongPress;

    // The object's long-press component, added when there is none.
    static LongPress* Get(host::GameObject& go);

    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;
    void OnPointerEnter(host::PointerEventData& /*eventData*/) override {}
    void OnPointerExit(host::PointerEventData& /*eventData*/) override {}
    void Update() override;

    static void Describe(host::script::Class<LongPress>& c);

private:
    bool _pointerDown = false;
    bool _longPressFired = false;
    float _pressStartTime = 0.0f;
};

}  // namespace ui
