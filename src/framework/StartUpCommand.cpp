#include "framework/StartUpCommand.h"

#include "framework/Base.h"
#include "framework/GameManager.h"
#include "framework/LuaManager.h"
#include "framework/NotiConst.h"
#include "framework/PanelManager.h"
#include "framework/ResourceManager.h"
#include "framework/SoundManager.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"

namespace {

template <typename T>
AppFacade::ManagerFactory Make() {
    return [](host::GameObject& object) -> host::Component* { return object.AddComponent<T>(); };
}

}  // namespace

std::vector<AppFacade::ManagerSlot> StartUpCommand::DefaultSlots() {
    using Vossel::ManagerName;
    return {
        {ManagerName::Lua, Make<Vossel::LuaManager>()},
        {ManagerName::Panel, Make<Vossel::PanelManager>()},
        {ManagerName::Sound, Make<Vossel::SoundManager>()},
        {ManagerName::Timer, Make<Vossel::TimerManager>()},
        {ManagerName::Network, nullptr},
        {ManagerName::Resource, Make<Vossel::ResourceManager>()},
        {ManagerName::Game, Make<Vossel::GameManager>()},
    };
}

void StartUpCommand::Execute(const IMessage&) {
    if (!Vossel::Util::CheckEnvironment()) {
        return;
    }
    auto& facade = AppFacade::Instance();
    for (const auto& slot : AppFacade::ManagerSlots()) {
        facade.AddManager(slot.name, slot.make ? slot.make : Make<Manager>());
    }
}
