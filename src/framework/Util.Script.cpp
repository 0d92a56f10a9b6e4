// The members of Vossel::Util that reach the Lua host.
#include "framework/Util.h"
#include "framework/AppFacade.h"
#include "framework/LuaManager.h"
#include "framework/NotiConst.h"

namespace Vossel {

host::script::Results Util::CallMethod(const std::string& module, const std::string& function,
                                       host::script::Varargs args) {
    LuaManager* lua = AppFacade::Instance().GetManager<LuaManager>(ManagerName::Lua);
    if (!lua) {
        return {};
    }
    auto results = lua->CallFunction(module + "." + function, std::move(args));
    return results ? std::move(*results) : host::script::Results{};
}

void Util::ClearMemory() {
    if (LuaManager* lua = AppFacade::Instance().GetManager<LuaManager>(ManagerName::Lua)) {
        lua->LuaGC();
    }
}

}  // namespace Vossel
