#pragma once

#include "framework/AppFacade.h"
#include "framework/Message.h"

// Adds the seven managers to the scene object "GameManager", in their fixed order.
class StartUpCommand : public ControllerCommand {
public:
    void Execute(const IMessage& message) override;
    static std::vector<AppFacade::ManagerSlot> DefaultSlots();
};
