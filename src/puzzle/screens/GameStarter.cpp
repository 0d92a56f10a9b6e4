#include "puzzle/screens/GameStarter.h"

#include "host/script/Class.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/screens/ScreenLinks.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6 {

void GameStarter::Start() {
    // The screens link the classic result first; the bar then links what is still open.
    InstallScreenLinks();
    GamePanel::InstallLinks();
    UIManager::Instance().StartLoading();
}

void GameStarter::Describe(host::script::Class<GameStarter>& c) {
    c.Extends<host::Component>();
}

}  // namespace minigame_6
