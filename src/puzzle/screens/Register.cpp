#include "puzzle/screens/Register.h"

#include "host/script/Class.h"
#include "puzzle/screens/GameStarter.h"
#include "puzzle/screens/LoadingPanel.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/services/Register.h"

#include <utility>

namespace minigame_6 {

void RegisterScreensClasses() {
    static bool registered = false;
    if (std::exchange(registered, true)) {
        return;
    }
    RegisterServicesClasses();
    host::script::Describe<GameStarter>("minigame_6.GameStarter", &GameStarter::Describe);
    host::script::Describe<LoadingPanel>("minigame_6.LoadingPanel", &LoadingPanel::Describe);
    host::script::Describe<MainPanel>("minigame_6.MainPanel", &MainPanel::Describe);
}

}  // namespace minigame_6
