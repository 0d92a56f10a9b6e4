/*
 * Compares the acceleration of each frame with that of the frame before and calls the script on a
 * large jump.
 */
#include "ui/lists/ShakeChecker.h"

#include "host/input/Input.h"
#include "host/script/Class.h"

#include <glm/geometric.hpp>

namespace ui {

namespace {
constexpr float kShakeSquared = 4.0f;
}

void ShakeChecker::Start() {
    _lastAccel = host::Input::acceleration();
}

void ShakeChecker::Update() {
    const host::Vector3 d = host::Input::acceleration() - _lastAccel;
    // Squared lengths spare a square root: a change of exactly 2 gives 4 and does not fire, 2.1
    // gives 4.41 and does.
    if (glm::dot(d, d) > kShakeSquared && _motionCallback) {
        _motionCallback.Call();
    }
    _lastAccel = host::Input::acceleration();
}

void ShakeChecker::Describe(host::script::Class<ShakeChecker>& c) {
    c.Extends<host::Component>();
    c.Method("SetCallback", &ShakeChecker::SetCallback);
}

}  // namespace ui
