// The scroll view's motion: the pointer sequence, the glide, animated moves, release states and stops.
#include "ui/lists/LiteScroll.h"
#include "host/core/Error.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/input/Input.h"
#include "host/widgets/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr float kSpringBack = 0.2f;        // seconds back into bounds after a release
constexpr float kGlideSpringBack = 0.06f;  // seconds back into bounds after a glide ran past an end
constexpr float kSlowestGlide = 0.01f;     // normalised units per second

}  // namespace

void LiteScroll::Call(const Action& action) const {
    if (action) {
        host::Guarded("LiteScroll callback", action);
    }
}

// A press halts all motion at once: the glide, an animated move and a pending alignment. `holding`
// is set only when the press lies inside this view's own rect, and without it the later drag
// events do not move the content.
void LiteScroll::OnInitializePotentialDrag(host::PointerEventData& eventData) {
    if (event_fallback) {
        event_fallback->OnInitializePotentialDrag(eventData);
    }
    releaseState = ReleaseState::None;
    const auto* own = dynamic_cast<const host::RectTransform*>(&transform());
    holding = own &&
              host::RectTransform::RectangleContainsScreenPoint(*own, eventData.position, eventData.enterEventCamera());
    aligning = false;
    m_bscrollTargeting = false;
    exceeding = false;
    switchDeceleration(false);
}

void LiteScroll::OnBeginDrag(host::PointerEventData& eventData) {
    if (event_fallback) {
        event_fallback->OnBeginDrag(eventData);
    }
    Call(beginDragAction);
}

void LiteScroll::OnDrag(host::PointerEventData& eventData) {
    const host::Vector2 m = eventData.delta;
    const float along = AxisOf(m);
    const float across = vertical ? m.x : m.y;
    // Decided anew for each event, not once for the gesture. With a ratio of 2, a move of 30
    // across and 10 along goes to the fallback, since 30 > 20; without a fallback the view scrolls
    // by the part along its axis.
    if (std::fabs(across) > fallback_ratio * std::fabs(along) && event_fallback) {
        event_fallback->OnDrag(eventData);
        return;
    }
    if (!holding) {
        return;
    }
    // A finger's own delta feeds the speed for the later glide, while the content still moves by
    // the event's delta. A frame of zero length keeps the previous speed, which avoids a division
    // by zero.
    const host::Vector2 sample = host::Input::touchCount() > 0 ? host::Input::GetTouch(0).deltaPosition : m;
    if (host::Time::deltaTime() > 0.0f) {
        lastSpeed = sample / host::Time::deltaTime();
    }
    moveScroll(m);
}

void LiteScroll::OnEndDrag(host::PointerEventData& eventData) {
    if (event_fallback) {
        event_fallback->OnEndDrag(eventData);
    }
    if (!holding) {
        return;
    }
    if (eventData.dragging) {
        endDrag(eventData);
    } else {
        ReleaseWithoutDrag();
    }
}

void LiteScroll::ReleaseWithoutDrag() {
    // A tap ends the hold too: a view it stopped past an end goes back, without a glide, and comes to rest.
    holding = false;
    const float p = AxisOf(_normalizedPosition);
    if (p < -kEpsilon || p > 1.0f + kEpsilon) {
        ScrollToPosition(glm::clamp(_normalizedPosition, 0.0f, 1.0f), kSpringBack, false);
        return;
    }
    checkScrollStopped();
}

// `holding` must fall first, because checkScrollStopped stays silent while it is set. The release
// action reads `releaseState`, and a view past an end springs back instead of gliding. When the
// speed is too low for a glide, the last call reports the stop right away.
void LiteScroll::endDrag(host::PointerEventData& /*eventData*/) {
    holding = false;
    checkReleaseAction();
    if (resetContentPosition(kSpringBack)) {
        return;
    }
    switchDeceleration(true);
    checkScrollStopped();
}

// Turns a move in pixels into a normalised position, without clamping it. Vertical: with an area
// of 400, y 100 and a delta of 20 give 1 - 120 / 400 = 0.7. Horizontal: x -100 and a delta of -20
// give 0.3. Both callers test `needScroll` before they come here and divide by the area.
host::Vector2 LiteScroll::DragTarget(host::Vector2 delta) const {
    const host::Vector2 anchored = content ? content->anchoredPosition() : host::Vector2(0.0f);
    if (vertical) {
        return {_normalizedPosition.x, 1.0f - (anchored.y + delta.y) / normalizedArea.y};
    }
    return {-(anchored.x + delta.x) / normalizedArea.x, _normalizedPosition.y};
}

void LiteScroll::moveScroll(host::Vector2 delta) {
    if (needScroll) {
        syncContentPosition(DragTarget(delta));
    }
}

void LiteScroll::moveScrollManually(host::Vector2 delta) {
    if (!needScroll) {
        return;
    }
    syncContentPosition(DragTarget(delta));
    // Started even when the position is already within bounds: the move then goes nowhere, but its
    // end still passes through checkScrollStopped.
    ScrollToPosition(glm::clamp(_normalizedPosition, 0.0f, 1.0f), kSpringBack, false);
}

bool LiteScroll::resetContentPosition(float duration) {
    if (exceeding) {
        ScrollToPosition(glm::clamp(_normalizedPosition, 0.0f, 1.0f), duration, false);
    }
    return exceeding;
}

void LiteScroll::switchDeceleration(bool enable) {
    if (!needScroll) {
        // A view that stopped scrolling keeps no glide.
        if (!enable) {
            decelerating = false;
        }
        return;
    }
    // Averages the speed kept from dragging with the finger's latest one, both in pixels per
    // second.
    if (host::Input::touchCount() > 0) {
        const host::Touch touch = host::Input::GetTouch(0);
        if (touch.deltaTime > kEpsilon) {
            lastSpeed = (lastSpeed + touch.deltaPosition / touch.deltaTime) * 0.5f;
        }
    }
    decelerating = enable;
    if (!enable) {
        return;
    }
    decelerationRatio = 1.0f;
    exceeding = false;
    decelerationGrow = 1.0f / decelerationStart;
    const int a = axis();
    // Changes the unit from pixels to normalised units per second; the sign flips because the
    // normalised position falls as the anchored one rises. With rate 1 and an area of 400, 200
    // pixels per second become -0.5. `lastSpeed` stays in this unit until the next drag writes
    // pixels into it.
    const float speed = decelerationRate * -lastSpeed[a] / normalizedArea[a];
    lastSpeed = host::Vector2(0.0f);
    lastSpeed[a] = speed;
    // The threshold is compared with the squared speed. A slower release gets no glide.
    if (glm::dot(lastSpeed, lastSpeed) <= decelerationSpeedThreshold) {
        lastSpeed = host::Vector2(0.0f);
        decelerating = false;
    }
}

// A duration of zero jumps at once and does not itself report a stop; `forceUpdate` matters only
// there. Otherwise Update carries the move out from the present position. Either way a running
// glide ends.
void LiteScroll::ScrollToPosition(host::Vector2 vTarget, float duration, bool forceUpdate) {
    m_scrollTarget = vTarget;
    if (duration < kEpsilon) {
        syncContentPosition(vTarget);
        UpdateItemPos(false, forceUpdate, false);
        m_bscrollTargeting = false;
    } else {
        m_scrollStart = _normalizedPosition;
        m_scrollDuration = duration;
        m_scrollDelta = 0.0f;
        m_bscrollTargeting = true;
    }
    decelerating = false;
}

void LiteScroll::Update() {
    if (needLateUpdate) {
        Init(false);
    }
    // The frame in which a move ends stops here, so glide and release states are taken up again in
    // the next one.
    if (m_bscrollTargeting && !AnimateStep()) {
        return;
    }
    if (decelerating) {
        GlideStep();
    }
    calcRelaseState(false);
}

bool LiteScroll::AnimateStep() {
    if (m_scrollDuration <= kEpsilon) {
        m_bscrollTargeting = false;
        checkScrollStopped();
        return false;
    }
    m_scrollDelta += host::Time::deltaTime();
    if (m_scrollDelta > m_scrollDuration) {
        // Lowered before checkScrollStopped, which would otherwise take the move as still running.
        // The position is set to the exact target, whatever the last step overshot.
        m_bscrollTargeting = false;
        syncContentPosition(m_scrollTarget);
        checkScrollStopped();
        return false;
    }
    const float t = m_scrollDelta / m_scrollDuration;
    // Cubic easing that starts fast and slows down: half the time covers 0.875 of the way.
    const float e = std::clamp(1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t), 0.0f, 1.0f);
    syncContentPosition(m_scrollStart + e * (m_scrollTarget - m_scrollStart));
    return true;
}

void LiteScroll::GlideStep() {
    const float dt = host::Time::deltaTime();
    decelerationGrow += decelerationDelta * dt;
    float r = decelerationRatio;
    if (!exceeding) {
        // Falls from its start value to zero as `decelerationGrow` reaches `decelerationTarget`.
        // With start 1, target 5 and delta 2, the ratio is 0.8 at first, about 0.13 after one
        // second and 0 after two. Past an end it is not recomputed here.
        r = (1.0f / decelerationGrow - 1.0f / decelerationTarget) / decelerationStart;
        decelerationRatio = r;
    }
    const host::Vector2 v = r * lastSpeed;
    if (glm::length(v) < kSlowestGlide) {
        // Marks the glide as finished, though the step below is still made with the old speed.
        decelerationRatio = 0.0f;
    }
    syncContentPosition(_normalizedPosition + v * dt);
    if (decelerationRatio < kEpsilon) {
        // The glide must be off before the spring back starts. If one does start,
        // checkScrollStopped keeps quiet now and the stop is reported when the spring ends.
        switchDeceleration(false);
        resetContentPosition(kGlideSpringBack);
        checkScrollStopped();
    }
}

void LiteScroll::calcRelaseState(bool reset) {
    if (reset) {
        releaseState = ReleaseState::None;
        return;
    }
    if (!holding) {
        return;
    }
    const float p = AxisOf(_normalizedPosition);
    const float area = AxisOf(normalizedArea);
    float pull = 0.0f;
    ReleaseState direction = ReleaseState::None;
    if (p < -kEpsilon) {
        // Back in pixels for the threshold: a vertical view with an area of 400 at -0.1 is pulled
        // by 40 towards Down.
        pull = -p * area;
        direction = vertical ? ReleaseState::Down : ReleaseState::Left;
    } else if (p > 1.0f + kEpsilon) {
        pull = (p - 1.0f) * area;
        direction = vertical ? ReleaseState::Up : ReleaseState::Right;
    } else {
        releaseState = ReleaseState::None;
        return;
    }
    // The hint is given once per pull, as the state must be None. Easing back below the threshold
    // keeps the state; only a return into bounds clears it and allows another hint.
    if (pull > releaseHintThreshold && releaseState == ReleaseState::None) {
        releaseState = direction;
        checkReleaseHintAction();
    }
}

// Up and Left share an action because both lie at the end where the content's anchored position is
// 0: normalised 1 in a vertical view, 0 in a horizontal one.
void LiteScroll::checkReleaseHintAction() {
    if (releaseState == ReleaseState::Up || releaseState == ReleaseState::Left) {
        Call(upLeftHintAction);
    } else if (releaseState == ReleaseState::Down || releaseState == ReleaseState::Right) {
        Call(downRightHintAction);
    }
}

void LiteScroll::checkReleaseAction() {
    if (releaseState == ReleaseState::Up || releaseState == ReleaseState::Left) {
        Call(upLeftReleaseAction);
    } else if (releaseState == ReleaseState::Down || releaseState == ReleaseState::Right) {
        Call(downRightReleaseAction);
    }
}

// The one gate for reporting a stop, so callers may ask at any time. A stop that ends an alignment
// only clears `aligning` and is not told to the callback.
void LiteScroll::checkScrollStopped() {
    if (holding || decelerating || m_bscrollTargeting) {
        return;
    }
    if (aligning) {
        aligning = false;
        return;
    }
    onScrollStopped();
}

void LiteScroll::onScrollStopped() {
    Call(endScrollAction);
}

}  // namespace ui
