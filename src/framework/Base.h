#pragma once

#include "framework/Message.h"
#include "host/graph/Component.h"
#include "host/script/Function.h"

#include <string>
#include <vector>

class AppFacade;
class IView;

namespace Vossel {
class LuaManager;
class TimerManager;
}  // namespace Vossel

// Base of every manager and view component: cached access to the facade and the managers, and the sending of
// named events to the scripts' `Zunder.OnEvent`.
class Base : public host::Component {
public:
    AppFacade& facade();
    Vossel::LuaManager* LuaManager();
    Vossel::TimerManager* TimerManager();

    void RegisterMessage(IView* view, const std::vector<std::string>& names);
    void RemoveMessage(IView* view, const std::vector<std::string>& names);

    // Calls Zunder.OnEvent(name, args...) when the Lua manager, its state, the table and the function exist; else
    // drops the event. A script error comes back out as a ScriptError.
    template <typename... Args>
    void OnMessage(const std::string& name, Args&&... args) {
        static_assert(sizeof...(Args) <= 4, "an event carries at most four arguments");
        host::script::Function onEvent = EventFunction();
        if (onEvent) {
            onEvent.Call(name, std::forward<Args>(args)...);
        }
    }

private:
    host::script::Function EventFunction();

    AppFacade* m_Facade = nullptr;
    host::Ref<Vossel::LuaManager> m_LuaMgr;
    host::Ref<Vossel::TimerManager> m_TimerMgr;
};

// Base of the registered manager components.
class Manager : public Base {};

// Base of message-receiving components.
class View : public Base, public IView {
public:
    void OnMessage(const IMessage&) override {}
    using Base::OnMessage;
};
