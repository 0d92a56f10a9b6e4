#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"

namespace host {
class RectTransform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

// A small drag task: the player drags the component's own element into `Target` and keeps it there for
// `stayTarget` seconds of real time. Each step goes to the scripts as a code through one function.
class TargetDragger : public host::Component,
                      public host::BeginDragHandler,
                      public host::DragHandler,
                      public host::EndDragHandler {
public:
    enum Code : int32_t { kBegan = 0, kEntered = 1, kHeld = 2, kFailed = 3 };

    TargetDragger() { UseHooks(host::kUpdate); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;
    void SetTargetTrigger(host::script::Function luaFunc);
    static void Describe(host::script::Class<TargetDragger>& c);

    host::Ref<host::RectTransform> Target;
    float stayTarget = 0.01f;

private:
    static constexpr float kOutside = -1.0f;

    bool inside() const { return _holdTimer >= 0.0f; }
    bool heldLongEnough() const;
    void Send(Code code) const;
    void Succeed();

    host::Ref<host::RectTransform> _rectSelf;
    host::script::Function _luaTrigger;
    float _holdTimer = kOutside;
    bool _hasExited = false;
    host::Rect _zoneRect;
};

}  // namespace scene
