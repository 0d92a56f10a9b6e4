/*
 * Carries one event into a global script function. `DeliverLauncherEvent` polls `ScriptsHoldTable`
 * until the scripts are far enough, then fetches the function, calls it and lets its handle go.
 * Lookups go through `ScriptState`, which keeps no state between calls.
 */
#include "framework/LauncherEvent.h"

#include "framework/AppFacade.h"
#include "framework/LuaManager.h"
#include "framework/NotiConst.h"
#include "host/core/Log.h"
#include "host/script/LuaState.h"

namespace Vossel {

namespace {

constexpr const char* kLauncherFunction = "Zunder.OnEvent";

// Null when the manager is not registered, has no state or has a closed one, so callers treat all
// three alike as "not ready".
host::script::LuaState* ScriptState() {
    LuaManager* lua = AppFacade::Instance().GetManager<LuaManager>(ManagerName::Lua);
    host::script::LuaState* state = lua ? lua->GetLuaState() : nullptr;
    return state && !state->closed() ? state : nullptr;
}

host::script::Function LauncherFunction() {
    host::script::LuaState* state = ScriptState();
    return state ? state->GetFunction(kLauncherFunction) : host::script::Function();
}

}  // namespace

bool ScriptsHoldTable(const std::string& table) {
    host::script::LuaState* state = ScriptState();
    return state && static_cast<bool>(state->GetTable(table));
}

host::Routine DeliverLauncherEvent(LauncherEvent event) {
    if (!ScriptsHoldTable(event.readyTable)) {
        host::LogWarning("{} waits for the script table {}", event.name, event.readyTable);
        // The state is looked up anew each frame, so a Lua manager registered during the wait is
        // noticed.
        while (!ScriptsHoldTable(event.readyTable)) {
            co_await host::NextFrame();
        }
    }
    host::script::Function onEvent = LauncherFunction();
    if (!onEvent) {
        co_await host::NextFrame();
        onEvent = LauncherFunction();
        if (!onEvent) {
            host::LogWarning("{} is dropped: {} is not defined", event.name, kLauncherFunction);
            co_return;
        }
    }
    if (event.type.empty()) {
        onEvent.Call(event.name, event.content);
    } else {
        onEvent.Call(event.name, event.type, event.content);
    }
    onEvent.Release();
}

}  // namespace Vossel
