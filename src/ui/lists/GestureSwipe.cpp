/*
 * Judges a swipe by the movement of single drag events, not by the whole path from start to end.
 * Each event offers its delta as a candidate, the strongest one so far sets the direction, and the
 * end of the drag sends it to the scripts.
 */
#include "ui/lists/GestureSwipe.h"

#include "host/script/Class.h"
#include "ui/lists/ScriptEvents.h"

#include <cmath>

namespace ui {

namespace {
constexpr float kDominance = 1.5f;  // the main axis must move this many times the other
enum Direction : int32_t { kUp = 1, kDown = 2, kLeft = 3, kRight = 4 };
}  // namespace

void GestureSwipe::OnBeginDrag(host::PointerEventData& /*eventData*/) {
    _detectedDir = -1;
    _maxMagnitude = 0.0f;
}

void GestureSwipe::OnDrag(host::PointerEventData& eventData) {
    ResolveSwipeDirection(eventData.delta);
}

void GestureSwipe::OnEndDrag(host::PointerEventData& eventData) {
    // The last delta competes too, before the result is read; -1 means that none qualified and
    // nothing is sent.
    ResolveSwipeDirection(eventData.delta);
    if (_detectedDir > 0) {
        SendScriptEvent("SwipeDir", _detectedDir);
    }
    _maxMagnitude = 0.0f;
}

void GestureSwipe::ResolveSwipeDirection(host::Vector2 delta) {
    // Takes a signed length, so of two opposite directions only the positive one can pass. On a
    // tie the earlier event stays.
    const auto consider = [this](float magnitude, int32_t direction) {
        if (magnitude >= SwipeMinDist && magnitude > _maxMagnitude) {
            _detectedDir = direction;
            _maxMagnitude = magnitude;
        }
    };
    // A delta of (30, -10) counts as right, since 30 > 15; (30, 25) is too diagonal for either
    // test.
    if (std::fabs(delta.x) > kDominance * std::fabs(delta.y)) {
        consider(-delta.x, kLeft);
        consider(delta.x, kRight);
    }
    if (std::fabs(delta.y) > kDominance * std::fabs(delta.x)) {
        consider(delta.y, kUp);
        consider(-delta.y, kDown);
    }
}

void GestureSwipe::Describe(host::script::Class<GestureSwipe>& c) {
    c.Extends<host::Component>();
}

}  // namespace ui
