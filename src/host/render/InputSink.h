#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace host {

// One thing the desktop reported, in the terms input handling needs. Positions are drawable pixels from the
// lower-left corner (the screen space of cameras and canvases); keys are SDL key codes.
struct PlatformEvent {
    enum class Kind : uint8_t { PointerDown, PointerUp, PointerMove, Wheel, KeyDown, KeyUp, TextInput, FocusLost };
    Kind kind = Kind::PointerMove;
    glm::vec2 position{0.0f};
    glm::vec2 wheel{0.0f};
    int32_t button = 0;  // 0 left, 1 right, 2 middle
    int32_t key = 0;
    bool repeat = false;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    std::string text;
    double time = 0;  // seconds since the loop began
};

// Receives the desktop's events, before each frame runs.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void OnPlatformEvent(const PlatformEvent& event) = 0;
};

}  // namespace host
