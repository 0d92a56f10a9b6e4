#pragma once

#include "host/input/Input.h"

#include <glm/vec2.hpp>

#include <functional>

namespace host::testing {

// One finger through the real device layer, a frame after each step.
struct Fingers {
    std::function<void(int)> frames;

    void Down(glm::vec2 p, int32_t finger = 0) const {
        Input::FingerDown(finger, p);
        frames(1);
    }
    void Move(glm::vec2 p, int32_t finger = 0) const {
        Input::FingerMove(finger, p);
        frames(1);
    }
    void Up(glm::vec2 p, int32_t finger = 0) const {
        Input::FingerUp(finger, p);
        frames(1);
    }
    void Tap(glm::vec2 p) const {
        Down(p);
        Up(p);
    }
    // From `from` to `to` in `steps` moves, one a frame.
    void Drag(glm::vec2 from, glm::vec2 to, int32_t steps) const {
        Down(from);
        for (int32_t i = 1; i <= steps; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
    }
};

}  // namespace host::testing
