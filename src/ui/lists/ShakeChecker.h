#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/script/Function.h"

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// Calls a script function when the device's acceleration changes by more than 2 units between two frames.
class ShakeChecker : public host::Component {
public:
    ShakeChecker() { UseHooks(host::kUpdate); }

    void SetCallback(host::script::Function func) { _motionCallback = std::move(func); }

    void Start() override;
    void Update() override;

    static void Describe(host::script::Class<ShakeChecker>& c);

private:
    host::script::Function _motionCallback;
    host::Vector3 _lastAccel{0.0f};
};

}  // namespace ui
