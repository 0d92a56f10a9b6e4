#include "puzzle/screens/LoadingPanel.h"

#include "host/script/Class.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/DateChecker.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6 {

namespace {

constexpr int32_t kLobbyMusic = 1;

// The current month's levels, so that challenge mode is ready when the player gets there; the home screen
// does not wait for them.
void FetchThisMonthsLevels() {
    const host::DateTime now = DateChecker::Instance().GetNowTime();
    const DataManager& data = DataManager::Instance();
    for (int32_t level = 1; level <= DataManager::LEVEL_MAX; ++level) {
        if (!data.HasChallengeLevelData(now.Year(), now.Month(), level)) {
            ResourceManager::Instance().DownloadLevelData(now.Year(), now.Month());
            return;
        }
    }
}

}  // namespace

void LoadingPanel::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    AudioManager::Instance().PlayMusic(kLobbyMusic);
    FetchThisMonthsLevels();
    UIManager::Instance().ShowUI(UIPanelName::MainPanel);
    Close();
}

void LoadingPanel::Describe(host::script::Class<LoadingPanel>& c) {
    c.Extends<UI_Common>();
}

}  // namespace minigame_6
