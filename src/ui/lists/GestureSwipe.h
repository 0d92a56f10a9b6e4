#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/input/EventHandlers.h"

#include <cstdint>

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// Tells the scripts the direction of a swipe as the named event "SwipeDir": 1 up, 2 down, 3 left, 4 right. The
// strongest drag event of at least 20 pixels along a clearly dominant axis decides.
class GestureSwipe : public host::Component,
                     public host::BeginDragHandler,
                     public host::DragHandler,
                     public host::EndDragHandler {
public:
    static constexpr float SwipeMinDist = 20.0f;

    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;

    int32_t DetectedDir() const { return _detectedDir; }

    static void Describe(host::script::Class<GestureSwipe>& c);

private:
    void ResolveSwipeDirection(host::Vector2 delta);

    int32_t _detectedDir = -1;
    float _maxMagnitude = 0.0f;
};

}  // namespace ui
