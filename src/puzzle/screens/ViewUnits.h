#pragma once

#include "host/core/Math.h"
#include "host/render/Screen.h"

#include <algorithm>

namespace minigame_6 {

// The panels' canvas is drawn over the screen, so its world units are screen pixels, while the game's distances
// and offsets are in the view's world units: the view is this many of them high, whatever the screen.
constexpr float kViewWorldHeight = 10.0f;

// Screen pixels, and so canvas world units, per view world unit.
inline float PixelsPerViewUnit() {
    return std::max(1.0f, static_cast<float>(host::Screen::height())) / kViewWorldHeight;
}

inline host::Vector3 ToViewUnits(host::Vector3 world) {
    return world / PixelsPerViewUnit();
}
inline host::Vector3 FromViewUnits(host::Vector3 view) {
    return view * PixelsPerViewUnit();
}

}  // namespace minigame_6
