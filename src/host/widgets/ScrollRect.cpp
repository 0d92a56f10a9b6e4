/*
 * Scrolls a content rectangle behind a view by drag, wheel, glide or script. The pointer handlers
 * work out an anchored position and hand it to SetContentAnchoredPosition; LateUpdate then springs
 * back or glides, measures the speed of a drag, and reports changes. View and content bounds are
 * both kept in the view's local units, and UpdateBounds must have refreshed them before
 * CalculateOffset or a normalized position is worked out. Where the content's size may be stale,
 * pending layout runs before that.
 */
#include "host/widgets/ScrollRect.h"

#include "host/core/Math.h"
#include "host/core/Time.h"
#include "host/input/ScriptValues.h"
#include "host/script/Class.h"
#include "host/widgets/LayoutRebuilder.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
// Edges closer than this count as reached.
constexpr float kEdgeTolerance = 0.001f;
// Glide speeds below this many pixels a second stop.
constexpr float kRestSpeed = 1.0f;
// How much of the finger's speed a frame's drag takes over, per second.
constexpr float kVelocityBlend = 10.0f;
// Resistance of the rubber band past an edge.
constexpr float kRubber = 0.55f;
}  // namespace

RectTransform& ScrollRect::viewRect() const {
    if (viewport) {
        return *viewport;
    }
    // Without a viewport the object's own rectangle is the view. The cast is to a reference, so an
    // object with a plain transform throws std::bad_cast.
    return dynamic_cast<RectTransform&>(transform());
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // Grows ever more slowly and stays below the view's size, keeping the sign. Being 100 past the
    // edge of a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::fabs(overStretching) * kRubber / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = viewRect();
    const Rect& r = view.rect();
    viewBounds_ = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    // Goes through world space so that the content's scale and rotation count; the bounds are the
    // box around the four transformed corners.
    const auto corners = content->GetWorldCorners();
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const auto& corner : corners) {
        const glm::vec2 p(view.InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // A content smaller than the view is treated as the view's size, placed by its pivot.
    glm::vec2 size = hi - lo;
    glm::vec2 centre = (hi + lo) * 0.5f;
    const glm::vec2 excess = viewBounds_.size() - size;
    for (int32_t axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // Keeps the pivot's side in place while the box grows. With a view 300 high, a content
            // of 100 and pivot 1, the centre drops by 100 and the half size becomes 150, so the
            // top stays where it was.
            centre[axis] -= excess[axis] * (content->pivot()[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    for (int32_t axis = 0; axis < 2; ++axis) {
        if (!AxisOn(axis)) {
            continue;
        }
        // The move that closes the gap left after `delta`. With the view at 0..100, the content at
        // 0..300 and a delta of 20, the lower edge lies at 20 and the offset is -20. UpdateBounds
        // makes the content at least as large as the view, so just one side can gape.
        const float lo = contentBounds_.min[axis] + delta[axis];
        const float hi = contentBounds_.max[axis] + delta[axis];
        const float minOffset = viewBounds_.min[axis] - lo;
        const float maxOffset = viewBounds_.max[axis] - hi;
        if (minOffset < -kEdgeTolerance) {
            offset[axis] = minOffset;
        } else if (maxOffset > kEdgeTolerance) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    const glm::vec2 current = content->anchoredPosition();
    // A switched-off axis keeps its present value, whatever the caller worked out. The caller must
    // have made sure that content is set.
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->setAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        // A press catches a gliding content, even if no drag follows.
        velocity_ = glm::vec2(0.0f);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content) {
        return;
    }
    UpdateBounds();
    pointerStartLocalCursor_ = glm::vec2(0.0f);
    RectTransform::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(),
                                                      pointerStartLocalCursor_);
    // Each drag event is measured from this start, not added to the last one, so the content finds
    // its place under the pointer again after a stretch past the edge.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        dragging_ = false;
    }
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content) {
        return;
    }
    glm::vec2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(),
                                                           local)) {
        return;
    }
    UpdateBounds();
    glm::vec2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds describe the content where it is now, so the offset needs the step from there,
    // not the position itself.
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The position is now at the edge; the elastic mode gives back a damped part of the overshoot.
    // For a pull of 100 past a view of 200, about 43 remain visible.
    if (movementType == MovementType::Elastic) {
        for (int32_t axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) {
        return;
    }
    // Layout still waiting could change the content's size, and the limits below would be those of
    // the old one.
    LayoutRebuilder::Instance().RunPending();
    UpdateBounds();
    glm::vec2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;  // the wheel turned up shows what is above
    // With a single axis the stronger wheel direction drives it, so an ordinary wheel also scrolls
    // a horizontal list: (0, -3) becomes (-3, 0).
    if (vertical && !horizontal) {
        delta = {0.0f, std::fabs(delta.x) > std::fabs(delta.y) ? delta.x : delta.y};
    }
    if (horizontal && !vertical) {
        delta = {std::fabs(delta.y) > std::fabs(delta.x) ? delta.y : delta.x, 0.0f};
    }
    glm::vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // The elastic mode may overshoot here; LateUpdate pulls it back.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    if (!content) {
        return;
    }
    LayoutRebuilder::Instance().RunPending();
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && dt > 0.0f && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = content->anchoredPosition();
        for (int32_t axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // The target is the edge. SmoothDamp updates the speed it is given, which is
                // stored so that the next frame continues the same motion.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = std::fabs(speed) < kRestSpeed ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at a rate of 0.135,
                // a speed of 1000 is 135 after one second, in one step or in sixty.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < kRestSpeed) {
                    velocity_[axis] = 0.0f;
                }
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - content->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        // Has to come before prevPosition_ is overwritten below. The blend smooths jumps: a frame
        // of 0.02 s takes over 20% of the difference, one of 0.1 s or longer all of it.
        const glm::vec2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
        velocity_ += (newVelocity - velocity_) * std::min(1.0f, dt * kVelocityBlend);
    }
    if (!hasPrevious_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        content->anchoredPosition() != prevPosition_) {
        // The first pass after enabling only records the state, so appearing does not count as a
        // scroll.
        const bool first = !hasPrevious_;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = content->anchoredPosition();
        hasPrevious_ = true;
        if (!first) {
            // Invoked after the state is stored, so a move made by a handler shows up as a new
            // change in the next frame.
            onValueChanged.Invoke(normalizedPosition());
        }
    }
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
    hasPrevious_ = false;
}

float ScrollRect::NormalizedOnAxis(int32_t axis) {
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // Nothing to scroll, so there is no fraction to divide out; the answer is one end or the
    // other.
    if (hidden <= kEdgeTolerance) {
        return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
    }
    // 0 at the left or bottom end, 1 at the right or top. With the view at 0..100 and the content
    // at -50..250, 200 are hidden and the result is 0.25.
    return (viewBounds_.min[axis] - contentBounds_.min[axis]) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedOnAxis(0);
}

float ScrollRect::verticalNormalizedPosition() {
    return NormalizedOnAxis(1);
}

glm::vec2 ScrollRect::normalizedPosition() {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::setNormalizedPosition(glm::vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int32_t axis) {
    if (!content) {
        return;
    }
    LayoutRebuilder::Instance().RunPending();
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // Reverses NormalizedOnAxis: in the same example a value of 0.5 wants the lower edge at -100,
    // so the content moves by -50.
    const float wantedMin = viewBounds_.min[axis] - value * hidden;
    glm::vec3 local = content->localPosition();
    const float placed = local[axis] + wantedMin - contentBounds_.min[axis];
    if (std::fabs(local[axis] - placed) > 0.01f) {
        local[axis] = placed;
        // Set directly, so a script can also place an axis that is switched off for dragging.
        content->setLocalPosition(local);
        // Otherwise a running glide would carry the content away from the place just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::Describe(script::Class<ScrollRect>& c) {
    using S = ScrollRect;
    c.Extends<Component>();
    c.Field("content", &S::content);
    c.Field("viewport", &S::viewport);
    c.Field("horizontal", &S::horizontal);
    c.Field("vertical", &S::vertical);
    c.Field("movementType", &S::movementType);
    c.Field("elasticity", &S::elasticity);
    c.Field("inertia", &S::inertia);
    c.Field("decelerationRate", &S::decelerationRate);
    c.Field("scrollSensitivity", &S::scrollSensitivity);
    c.Property("onValueChanged", &S::onValueChanged);
    c.Property("velocity", &S::velocity, &S::setVelocity);
    c.Property("normalizedPosition", &S::normalizedPosition, &S::setNormalizedPosition);
    c.Property("horizontalNormalizedPosition", &S::horizontalNormalizedPosition, &S::setHorizontalNormalizedPosition);
    c.Property("verticalNormalizedPosition", &S::verticalNormalizedPosition, &S::setVerticalNormalizedPosition);
    // The return type is spelled out because a lambda would otherwise return by value, not the
    // rect transform itself.
    c.Property("viewRect", [](S& s) -> RectTransform& { return s.viewRect(); });
    c.Method("StopMovement", &S::StopMovement);
    c.Method("OnInitializePotentialDrag", &S::OnInitializePotentialDrag);
    c.Method("OnBeginDrag", &S::OnBeginDrag);
    c.Method("OnDrag", &S::OnDrag);
    c.Method("OnEndDrag", &S::OnEndDrag);
    c.Method("OnScroll", &S::OnScroll);
    c.Enum("Unrestricted", 0).Enum("Elastic", 1).Enum("Clamped", 2);
}

}  // namespace host
