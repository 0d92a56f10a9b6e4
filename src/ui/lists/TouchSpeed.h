#pragma once

#include "host/core/Math.h"
#include "host/input/Input.h"

#include <limits>

namespace ui {

// The first touch's speed over its last movement, pixels per second; none without a touch or a measured time.
inline host::Vector2 FirstTouchSpeed() {
    if (host::Input::touchCount() == 0) {
        return host::Vector2(0.0f);
    }
    const host::Touch touch = host::Input::GetTouch(0);
    if (touch.deltaTime <= std::numeric_limits<float>::denorm_min()) {
        return host::Vector2(0.0f);
    }
    return touch.deltaPosition / touch.deltaTime;
}

}  // namespace ui
