/*
 * Translates desktop events into `Input` sink calls. Each event is dispatched on its kind; keys
 * first pass through `MapKey`, and those without a counterpart are dropped. Nothing is stored
 * here: the calls only queue, and the game sees their effect after the next `Input::Sample`.
 */
#include "host/input/PlatformInput.h"

#include "host/input/Input.h"

#include <SDL2/SDL.h>

namespace host {

namespace {

// Two physical keys may share one code, such as Return and keypad Enter. `Input` then sees a
// single key: with both held, letting go of either one releases it.
KeyCode MapKey(int32_t key) {
    // Covers digits without a named enumerator too: SDL's 5 is 53, which is `Alpha0` + 5.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        return static_cast<KeyCode>(key);  // printable keys are their ASCII code in both
    }
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        default:
            return KeyCode::None;
    }
}

constexpr int32_t kLeftButton = 0;

}  // namespace

void PlatformInput::OnPlatformEvent(const PlatformEvent& event) {
    using Kind = PlatformEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
            if (event.button == kLeftButton) {
                // Passes the Ctrl state carried by the event itself, so the mirror does not depend
                // on the key events seen so far.
                Input::MouseDown(event.position, event.ctrl);
            }
            break;
        case Kind::PointerUp:
            if (event.button == kLeftButton) {
                Input::MouseUp(event.position);
            }
            break;
        case Kind::PointerMove:
            // Sent whether or not a button is down; `Input` ignores moves without a press.
            Input::MouseMove(event.position);
            break;
        case Kind::Wheel:
            Input::Wheel(event.wheel);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            // Repeats are left out, so holding a key queues one press.
            if (const KeyCode key = MapKey(event.key); key != KeyCode::None && !event.repeat) {
                event.kind == Kind::KeyDown ? Input::KeyDown(key) : Input::KeyUp(key);
            }
            break;
        case Kind::TextInput:
            Input::TextTyped(event.text);
            break;
        case Kind::FocusLost:
            Input::ReleaseAll();
            break;
    }
}

}  // namespace host
