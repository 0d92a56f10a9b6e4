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
    // Makes an object from a packed template of the content folder ("samples/lists"), under `parent` or at the
    // root of the scene; samples build their screens with it.
    static host::GameObject* Instantiate(const std::string& name, host::Transform* parent);
    static void Register();
};

}  // namespace app
