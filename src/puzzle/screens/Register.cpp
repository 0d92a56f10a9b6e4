#include "puzzle/screens/Register.h"

#include "host/clips/Register.h"
#include "host/script/Class.h"
#include "puzzle/play/Register.h"
#include "puzzle/screens/ChallengeGameOverPop.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/screens/GameStarter.h"
#include "puzzle/screens/LoadingPanel.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/screens/PropBtnCtrl.h"
#include "puzzle/services/Register.h"

#include <utility>

namespace minigame_6 {

void RegisterScreensClasses() {
    static bool registered = false;
    if (std::exchange(registered, true)) {
        return;
    }
    RegisterServicesClasses();
    host::clips::RegisterClipClasses();
    RegisterPlayClasses();
    host::script::Describe<GameStarter>("minigame_6.GameStarter", &GameStarter::Describe);
    host::script::Describe<LoadingPanel>("minigame_6.LoadingPanel", &LoadingPanel::Describe);
    host::script::Describe<MainPanel>("minigame_6.MainPanel", &MainPanel::Describe);
    host::script::Describe<GamePanel>("minigame_6.GamePanel", &GamePanel::Describe);
    host::script::Describe<ChallengeGameOverPop>("minigame_6.ChallengeGameOverPop", &ChallengeGameOverPop::Describe);
    host::script::Describe<PropBtnCtrl>("minigame_6.PropBtnCtrl", &PropBtnCtrl::Describe);
}

}  // namespace minigame_6
