/*
 * Handles the pause pop-up over a running game, in both the classic and the challenge mode. Show
 * picks the icons from the game mode and the selected month. The buttons then close the pop-up,
 * replay, or end the game; ending may ask for a rating first and then opens the screen that suits
 * the mode.
 */
#include "puzzle/screens/PausePop.h"

#include "host/script/Class.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/screens/NewChallengeLevelPanel.h"
#include "puzzle/screens/PopupParts.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6 {

void PausePop::InitComponent() {
    BindSwitches();
    icon_replay = InfoObject("btn_replay/node_layout/img_icon");
    icon_ads = InfoObject("btn_replay/node_layout/img_ads");
    AddClick(InfoChild("btn_close"), [this] { ClickClose(); });
    AddClick(InfoChild("btn_end"), [this] { ClickEnd(); });
    AddClick(InfoChild("btn_replay"), [this] { ClickReplay(); });
    AddClick(InfoChild("btn_share"), [] {});
    AddClick(InfoChild("btn_rate"), [] {});
}

void PausePop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    PlayPopupEntrance(*this);
    const bool classic = Minigame6GameManager::Instance().GameMode == GameMode::Classical;
    SetActive(InfoObject("btn_end/img_icon1"), classic);
    SetActive(InfoObject("btn_end/img_icon2"), !classic);
    ShowSwitchStates();
    // Replay shows the ads icon only in a challenge of a month other than the current one; classic
    // games never do.
    ad2Replay = !classic && !DataManager::Instance().IsCurrentMonth();
    SetActive(icon_replay.get(), !ad2Replay);
    SetActive(icon_ads.get(), ad2Replay);
}

void PausePop::ClickClose() {
    AudioManager::Instance().BtnClick();
    Close();
}

void PausePop::ClickReplay() {
    Minigame6GameManager::Instance().ReplayGame();
    Close();
}

// CanRateUs can veto in both modes. The classic score must exceed its threshold, so 3000 does not
// ask and 3001 does, while a challenge month asks from level 20 on.
bool PausePop::AsksForRating() {
    DataManager& data = DataManager::Instance();
    if (!data.CanRateUs()) {
        return false;
    }
    if (Minigame6GameManager::Instance().GameMode == GameMode::Classical) {
        const int32_t threshold = UIManager::Instance().isTest ? kClassicRateBestTest : kClassicRateBest;
        return data.GetBestScore(GameMode::Classical) > threshold;
    }
    const auto& month = data.SelectedChallengeDate;
    return data.GetCurrentLevel(month.Year(), month.Month()) >= kChallengeRateLevel;
}

void PausePop::ClickEnd() {
    AudioManager::Instance().BtnClick();
    UIManager& panels = UIManager::Instance();
    Minigame6GameManager& game = Minigame6GameManager::Instance();
    // The mode is read before EndGame, so the choice of the next screen does not depend on what
    // ending does to it.
    const bool classic = game.GameMode == GameMode::Classical;
    if (AsksForRating()) {
        panels.ShowUI(UIPanelName::RatePop);
    }
    game.EndGame(false);
    // The rotate-prop shop may still be open under the pause: it belongs to the game that ends here.
    panels.CloseUI(UIPanelName::PropPop);
    if (classic) {
        panels.ShowUI(UIPanelName::MainPanel);
    } else {
        NewChallengeLevelPanel::ShowWithLevelUp(std::nullopt);
    }
    // The game panel closes after the next screen has been requested, and the pause itself goes
    // last.
    panels.CloseUI(UIPanelName::GamePanel);
    Close();
}

void PausePop::Describe(host::script::Class<PausePop>& c) {
    c.Extends<SoundSwitchPanel>();
    c.Field("ad2Replay", &PausePop::ad2Replay);
    c.Method("ClickClose", &PausePop::ClickClose);
    c.Method("ClickReplay", &PausePop::ClickReplay);
    c.Method("ClickEnd", &PausePop::ClickEnd);
}

}  // namespace minigame_6
