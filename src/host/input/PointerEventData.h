#pragma once

#include "host/graph/GameObject.h"
#include "host/graph/Object.h"
#include "host/input/RaycastResult.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace host {

class Camera;

namespace script {
template <typename T>
class Class;
}

// What every event carries. An object, so that scripts and handlers that keep it see one mutable event.
class BaseEventData : public Object {
public:
    const ClassInfo& GetClass() const override;
    static void Describe(script::Class<BaseEventData>& c);

    // A handler may mark the event as used; the event system clears the mark at each delivery round.
    bool used = false;
    void Use() { used = true; }
};

enum class PointerButton : int32_t { Left = 0, Right = 1, Middle = 2 };

// One pointer's event. The event system keeps one per press and changes it as the press goes on, so a handler
// that keeps it sees the press's latest state.
class PointerEventData final : public BaseEventData {
public:
    explicit PointerEventData(int32_t id = 0) : pointerId(id) {}

    const ClassInfo& GetClass() const override;
    static void Describe(script::Class<PointerEventData>& c);

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    Ref<GameObject> lastPress() const { return lastPress_; }
    // The raycaster's camera of the entered object (null for screen overlays).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    int32_t pointerId = 0;
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    int32_t clickCount = 0;
    float clickTime = 0.0f;
    bool dragging = false;
    bool useDragThreshold = true;
    bool eligibleForClick = false;

    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

private:
    friend class EventSystem;
    Ref<GameObject> lastPress_;
};

}  // namespace host
