#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"

namespace host {
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Shrinks (and optionally shifts) a button while it is pressed and reports the pointer phases to a script:
// 1 enter, 2 down, 3 up, 4 exit. While the component is disabled no tween starts and no phase is reported;
// disabling puts a shifted target back at once and leaves its scale as it is.
class UIButtonScale : public host::Component,
                      public host::PointerEnterHandler,
                      public host::PointerDownHandler,
                      public host::PointerUpHandler,
                      public host::PointerExitHandler {
public:
    enum Phase : int32_t { kEnter = 1, kDown = 2, kUp = 3, kExit = 4 };

    // The component's own transform when unset at start.
    host::Ref<host::Transform> tweenTarget;
    host::Vector3 hover{1.0f, 1.0f, 1.0f};
    host::Vector3 pressed{0.95f, 0.95f, 0.95f};
    host::Vector3 move{0.0f, 0.0f, 0.0f};
    float duration = 0.2f;

    void UpdateMScale();
    void SetPointerLuaFunc(host::script::Function luafunc) { pointerCallback_ = std::move(luafunc); }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerEnter(host::PointerEventData& eventData) override;
    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;
    void OnPointerExit(host::PointerEventData& eventData) override;

    static void Describe(host::script::Class<UIButtonScale>& c);

private:
    bool Moves() const;
    void TweenTo(host::Vector3 scale, host::Vector3 position);
    void Report(Phase phase) const;

    host::script::Function pointerCallback_;
    host::Vector3 basePos_{0.0f};
    host::Vector3 baseScale_{1.0f};
    bool started_ = false;
};

}  // namespace ui
