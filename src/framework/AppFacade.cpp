/*
 * Boots the framework through one command. Constructing the facade registers the start-up command,
 * and StartUp sends it and then removes it. The manager slots are a shared, changeable list, so
 * factories belong in it before StartUp runs.
 */
#include "framework/AppFacade.h"

#include "framework/Base.h"
#include "framework/NotiConst.h"
#include "framework/StartUpCommand.h"

AppFacade& AppFacade::Instance() {
    static AppFacade facade;
    return facade;
}

AppFacade::AppFacade() {
    // A virtual call inside a constructor resolves to this class's own override, which runs the
    // base set-up first.
    InitFramework();
}

void AppFacade::InitFramework() {
    Facade::InitFramework();
    RegisterCommand(NotiConst::START_UP, CommandOf<StartUpCommand>());
}

void AppFacade::Rearm() {
    RegisterCommand(NotiConst::START_UP, CommandOf<StartUpCommand>());
}

void AppFacade::StartUp() {
    SendMessageCommand(NotiConst::START_UP);
    RemoveMultiCommand({NotiConst::START_UP});
}

std::vector<AppFacade::ManagerSlot>& AppFacade::ManagerSlots() {
    static std::vector<ManagerSlot> slots = StartUpCommand::DefaultSlots();
    return slots;
}

void AppFacade::SetManagerFactory(const std::string& name, ManagerFactory make) {
    // Slots are found by name and keep their order; an unknown name is ignored and adds no slot.
    for (auto& slot : ManagerSlots()) {
        if (slot.name == name) {
            slot.make = std::move(make);
        }
    }
}

void AppFacade::ResetManagerSlots() {
    ManagerSlots() = StartUpCommand::DefaultSlots();
}
