#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace host {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger as sampled at the start of a frame, in screen pixels with y up.
struct Touch {
    int32_t fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 rawPosition{0.0f};
    // Movement since the previous frame.
    glm::vec2 deltaPosition{0.0f};
    // Seconds since the touch last changed (went down or moved).
    float deltaTime = 0.0f;
    int32_t tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace host
