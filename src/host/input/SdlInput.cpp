/*
 * Translates one SDL event at a time into calls on the static Input sink. Mouse and finger
 * positions are first converted to y-up pixels, keys go through a lookup, and typed text and wheel
 * steps pass straight on. Finger ids are remembered between calls, so a finger's down, motion and
 * up events have to come through here in order to share one id. An event of a handled kind can be
 * swallowed without a call to Input and still be answered with true.
 */
#include "host/input/SdlInput.h"

#include "host/input/Input.h"
#include "host/render/Screen.h"

#include <SDL2/SDL.h>

#include <map>
#include <set>

namespace host {

namespace {

// Both Enter keys give Return. A key without an entry becomes None, which FeedSdlEvent swallows
// without telling Input.
KeyCode MapKey(SDL_Keycode key) {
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

// Real fingers take the lowest free touch ids, so the first finger is touch 0 as the mouse is.
int32_t FingerId(SDL_FingerID finger, bool allocate) {
    // Keeps its entries between calls. With fingers on ids 0 and 1, lifting the first frees 0, so
    // the next finger down gets 0 while the other one keeps 1.
    static std::map<SDL_FingerID, int32_t> ids;
    if (auto it = ids.find(finger); it != ids.end()) {
        const int32_t id = it->second;
        // The up event is the last use of an id: the entry goes, but the id read above still
        // reaches the caller.
        if (!allocate) {
            ids.erase(it);
        }
        return id;
    }
    std::set<int32_t> used;
    for (const auto& entry : ids) {
        used.insert(entry.second);
    }
    int32_t id = 0;
    while (used.count(id)) {
        ++id;
    }
    if (allocate) {
        ids[finger] = id;
    }
    return id;
}

}  // namespace

bool FeedSdlEvent(const SDL_Event& event, float windowHeightInPoints, float pixelsPerPoint) {
    // In a window 600 points high with 2 pixels a point, (100, 50) flips to (100, 550) and scales
    // to (200, 1100).
    auto point = [&](float x, float y) { return glm::vec2(x, windowHeightInPoints - y) * pixelsPerPoint; };
    // SDL gives finger positions as fractions of the window, so they scale by the screen size and
    // not by pixelsPerPoint: (0.25, 0.25) on 800 by 600 pixels is (200, 450).
    auto finger = [&](const SDL_TouchFingerEvent& f) {
        return glm::vec2(f.x, 1.0f - f.y) *
               glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID) {
                return true;  // the finger itself arrives as a touch
            }
            if (b.button != SDL_BUTTON_LEFT) {
                return false;
            }
            const glm::vec2 p = point(static_cast<float>(b.x), static_cast<float>(b.y));
            event.type == SDL_MOUSEBUTTONDOWN ? Input::MouseDown(p) : Input::MouseUp(p);
            return true;
        }
        case SDL_MOUSEMOTION:
            // Motion that SDL synthesises from a finger is dropped but still answered as input;
            // passing it on would report the finger twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::MouseMove(point(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            return true;
        case SDL_MOUSEWHEEL:
            Input::Wheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            return true;
        case SDL_FINGERDOWN:
            Input::FingerDown(FingerId(event.tfinger.fingerId, true), finger(event.tfinger));
            return true;
        case SDL_FINGERMOTION:
            Input::FingerMove(FingerId(event.tfinger.fingerId, true), finger(event.tfinger));
            return true;
        case SDL_FINGERUP:
            Input::FingerUp(FingerId(event.tfinger.fingerId, false), finger(event.tfinger));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = MapKey(event.key.keysym.sym);
            // Auto-repeat is dropped so that a held key gives a single KeyDown.
            if (key == KeyCode::None || event.key.repeat) {
                return true;
            }
            event.type == SDL_KEYDOWN ? Input::KeyDown(key) : Input::KeyUp(key);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::TextTyped(event.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace host
