#pragma once

#include "app/ClientOptions.h"

#include <functional>
#include <string>

namespace app {

// The client as one process runs it: settings, paths, preferences, content and the first scene, and its frames.
class Client {
public:
    // Sets everything up from the options; false (with a message on standard error) when it cannot.
    static bool Configure(const ClientOptions& options);
    // Describes every class the game uses to scripts and templates (the schema tool calls it too).
    static void RegisterClasses();
    // Loads the first scene; its entry component starts the boot in the next frame.
    static void Start();
    static void Frame(double deltaSeconds);
    // Quits as a closed window does: the quit hooks, then every object goes; preferences are saved.
    static void Quit();

    static const ClientOptions& options();
    static std::string ContentFolder();
};

}  // namespace app
