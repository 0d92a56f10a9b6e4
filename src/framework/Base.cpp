/*
 * Gives components lazy access to the facade and managers, and finds the script function that
 * receives their events. Lookups are cached per component, while the event function is fetched
 * anew for each event, so it follows the current state of the scripts.
 */
#include "framework/Base.h"

#include "framework/AppFacade.h"
#include "framework/LuaManager.h"
#include "framework/NotiConst.h"
#include "framework/TimerManager.h"
#include "host/core/Log.h"
#include "host/script/LuaState.h"

namespace {
constexpr const char* kLauncherTable = "Zunder";
constexpr const char* kEventFunction = "OnEvent";

template <typename T>
T* Cached(host::Ref<T>& cache, AppFacade& facade, const char* name) {
    // An empty result is not remembered: a manager that is missing now is looked up again on the
    // next call.
    if (!cache) {
        cache = facade.GetManager<T>(name);
    }
    return cache.get();
}
}  // namespace

AppFacade& Base::facade() {
    if (!m_Facade) {
        m_Facade = &AppFacade::Instance();
    }
    return *m_Facade;
}

Vossel::LuaManager* Base::LuaManager() {
    return Cached(m_LuaMgr, facade(), Vossel::ManagerName::Lua);
}

Vossel::TimerManager* Base::TimerManager() {
    return Cached(m_TimerMgr, facade(), Vossel::ManagerName::Timer);
}

void Base::RegisterMessage(IView* view, const std::vector<std::string>& names) {
    // An empty list returns without touching the controller.
    if (!names.empty()) {
        Controller::Instance().RegisterViewCommand(view, names);
    }
}

void Base::RemoveMessage(IView* view, const std::vector<std::string>& names) {
    if (!names.empty()) {
        Controller::Instance().RemoveViewCommand(view, names);
    }
}

host::script::Function Base::EventFunction() {
    Vossel::LuaManager* lua = LuaManager();
    host::script::LuaState* state = lua ? lua->GetLuaState() : nullptr;
    // Without a usable script state the empty function makes OnMessage drop the event silently; a
    // missing table also logs a warning.
    if (!state || state->closed()) {
        return {};
    }
    host::script::Table launcher = state->GetTable(kLauncherTable);
    if (!launcher) {
        host::LogWarning("the script table {} does not exist", kLauncherTable);
        return {};
    }
    return launcher.GetFunction(kEventFunction);
}
