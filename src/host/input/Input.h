#pragma once

#include "host/input/KeyCode.h"
#include "host/input/Touch.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// The input devices as the game sees them: touches, keys, typed text, the wheel, acceleration and the on-screen
// keyboard. The window loop (from its events) and the driver feed the sink; `Sample`, once a frame in the input
// phase, turns what arrived into this frame's state, so a frame reads one consistent picture. A finger that
// goes down and up before a sample is seen down for one frame and up in the next.
class Input {
public:
    // --- the sink ---
    static void FingerDown(int32_t finger, glm::vec2 position);
    static void FingerMove(int32_t finger, glm::vec2 position);
    static void FingerUp(int32_t finger, glm::vec2 position);
    // The mouse is finger 0. With Ctrl held at the press, finger 1 mirrors it through the screen's centre until the
    // release, so that a mouse can pinch. Positions are screen pixels from the lower-left corner.
    static void MouseDown(glm::vec2 position);
    static void MouseDown(glm::vec2 position, bool mirror);
    static void MouseMove(glm::vec2 position);
    static void MouseUp(glm::vec2 position);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void TextTyped(const std::string& utf8);
    // Ends every press and releases every key (the window lost the focus).
    static void ReleaseAll();
    static void Wheel(glm::vec2 delta);

    // Once a frame, before anything reads the state.
    static void Sample();
    // Forgets every device state and pending event.
    static void Reset();

    // --- this frame's state ---
    static int32_t touchCount();
    // The touch at `index` (0 is the first finger down); an index out of range is an error.
    static Touch GetTouch(int32_t index);
    // Off: only the first finger is reported.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);

    static glm::vec2 mousePosition();
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);
    static glm::vec2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // Text typed since the previous frame.
    static const std::string& inputString();

    // Device values the desktop has no sensor for; tests and the driver set them.
    static glm::vec3 acceleration();
    static void setAcceleration(glm::vec3 value);
    static bool keyboardVisible();
    static void setKeyboardVisible(bool visible);
};

}  // namespace host
