#pragma once

#include <string>

namespace app {

// What the scripts learn of how the client was started.
class Launch {
public:
    static std::string Sample();
    static bool HasScene(const std::string& name);
    // Runs a sample's script (samples/NAME/main.lua) in the client's Lua state.
    static void RunSample(const std::string& name);
    static void Register();
};

}  // namespace app
