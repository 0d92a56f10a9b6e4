#pragma once

#include "host/graph/Component.h"
#include "host/input/Event.h"
#include "host/input/EventHandlers.h"

#include <glm/vec2.hpp>

namespace host {

class RectTransform;

namespace script {
template <typename T>
class Class;
}

// Moves a content rectangle inside a viewport with the finger, along either axis or both. Past an edge the
// content stretches (elastic) and springs back, stops (clamped) or goes on (unrestricted); released, it glides
// on with its speed decaying by `decelerationRate` a second. Positions are also read and written normalised:
// 0 shows the content's left (bottom) end, 1 its right (top) end. The viewport's mask does the clipping.
// Subclasses may override the drag handlers and the placing of the content.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() { UseHooks(kLateUpdate); }

    Ref<RectTransform> content;
    // Null: the scroll rect's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    // Told the normalised position whenever the content, the viewport or the position changed in a frame.
    Event<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool dragging() const { return dragging_; }

    glm::vec2 normalizedPosition();
    void setNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition();
    void setHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void setVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    RectTransform& viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

    static void Describe(script::Class<ScrollRect>& c);

protected:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    virtual void SetContentAnchoredPosition(glm::vec2 position);
    virtual void SetNormalizedPosition(float value, int32_t axis);
    void UpdateBounds();
    // How far the content must move to come back inside the view after moving by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);

    Bounds viewBounds_;
    Bounds contentBounds_;

private:
    float NormalizedOnAxis(int32_t axis);
    bool AxisOn(int32_t axis) const { return axis == 0 ? horizontal : vertical; }

    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStartLocalCursor_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    glm::vec2 prevPosition_{0.0f};
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    bool hasPrevious_ = false;
};

}  // namespace host
