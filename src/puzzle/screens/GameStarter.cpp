#include "puzzle/screens/GameStarter.h"

#include "host/script/Class.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6 {

void GameStarter::Start() {
    GamePanel::InstallLinks();
    UIManager::Instance().StartLoading();
}

void GameStarter::Describe(host::script::Class<GameStarter>& c) {
    c.Extends<host::Component>();
}

}  // namespace minigame_6
