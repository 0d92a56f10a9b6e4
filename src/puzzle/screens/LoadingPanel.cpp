#include "puzzle/screens/LoadingPanel.h"

#include "host/script/Class.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6 {

namespace {
constexpr int32_t kLobbyMusic = 1;
}

void LoadingPanel::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    AudioManager::Instance().PlayMusic(kLobbyMusic);
    UIManager::Instance().ShowUI(UIPanelName::MainPanel);
    Close();
}

void LoadingPanel::Describe(host::script::Class<LoadingPanel>& c) {
    c.Extends<UI_Common>();
}

}  // namespace minigame_6
