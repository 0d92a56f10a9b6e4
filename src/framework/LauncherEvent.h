#pragma once

#include "host/graph/Routine.h"
#include "host/script/Function.h"

#include <string>

namespace Vossel {

// One event for `Zunder.OnEvent` that waits for the scripts: once a frame until the Lua manager is registered, has
// a state and the state holds the global table `readyTable`; then at most one more frame for `Zunder.OnEvent`.
// Still missing then, the event is dropped. The call is protected; a script error ends the routine with it. While
// it waits, the event says so once in the log.
struct LauncherEvent {
    std::string readyTable;
    std::string name;
    // The call is (name, type, content), or (name, content) when the type is empty.
    std::string type;
    std::string content;
};

// The routine that delivers the event; start it on the component that holds it.
host::Routine DeliverLauncherEvent(LauncherEvent event);

// Whether the registered Lua manager's state holds the global table (false while any of them is missing).
bool ScriptsHoldTable(const std::string& table);

}  // namespace Vossel
