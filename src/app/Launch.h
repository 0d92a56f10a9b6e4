#pragma once

#include <string>

namespace host {
class GameObject;
class Transform;
}  // namespace host

namespace app {

// What the scripts learn of how the client was started.
class Launch {
public:
    static std::string Sample();
    static bool HasScene(const std::string& name);
    // Runs a sample's script (samples/NAME/main.lua) in the client's Lua state.
    static void RunSample(const std::string& name);
    // Makes a shipped template ("templates/samples/runner_ui") under `parent`; samples build their scenes so.
    static host::GameObject* Instantiate(const std::string& name, host::Transform* parent);
    // The canvas tagged "UIRoot", made to take touches: the scene a sample builds goes under it.
    static host::GameObject* InputRoot();
    static void Register();
};

}  // namespace app
