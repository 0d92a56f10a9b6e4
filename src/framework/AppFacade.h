#pragma once

#include "framework/Facade.h"

#include <functional>
#include <string>
#include <vector>

// The one facade of the process. `StartUp` runs the "StartUp" command once: it adds the managers, in order, to
// the scene object "GameManager".
class AppFacade : public Facade {
public:
    using ManagerFactory = std::function<host::Component*(host::GameObject&)>;

    static AppFacade& Instance();
    void InitFramework() override;
    void StartUp();

    // The managers "StartUp" adds, in order. The app puts the managers of other folders into their slots
    // (the network manager, for one); a slot without one gets a plain manager of that name.
    struct ManagerSlot {
        std::string name;
        ManagerFactory make;
    };
    static std::vector<ManagerSlot>& ManagerSlots();
    static void SetManagerFactory(const std::string& name, ManagerFactory make);
    static void ResetManagerSlots();
    // Registers "StartUp" again (tests that boot more than once).
    void Rearm();

private:
    AppFacade();
};
