/*
 * Connects the play and service layers to the screens by filling their link tables with functions
 * from here, so those layers need not name a panel. The links look panels up when they are called,
 * not when they are installed, so they follow whatever is on screen at that moment.
 * InstallScreenLinks sets up the play services' own links first and then adds these.
 */
#include "puzzle/screens/ScreenLinks.h"

#include "framework/Settings.h"
#include "host/input/Input.h"
#include "puzzle/play/CollectCoinManager.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/PlayLinks.h"
#include "puzzle/play/PlayServices.h"
#include "puzzle/screens/CoinFlyTarget.h"
#include "puzzle/screens/GameOverPop.h"
#include "puzzle/services/EventBrocast.h"
#include "puzzle/services/ServiceLinks.h"
#include "puzzle/services/UIManager.h"
#include "puzzle/services/UI_Common.h"
#include "puzzle/services/Utils.h"

namespace minigame_6 {

namespace {

constexpr int32_t kCoinRange = 1;

// The coin panels in the order they are asked: the first visible one takes the coins.
constexpr UIPanelName kCoinPanels[] = {UIPanelName::MainPanel, UIPanelName::GamePanel, UIPanelName::GameOverPop,
                                       UIPanelName::ChallengeGameOverPop};

CoinFlyTarget* VisibleCoinPanel() {
    for (UIPanelName id : kCoinPanels) {
        UIInterface* panel = UIManager::Instance().GetUI(id);
        if (panel && panel->IsVisible()) {
            // A visible panel that cannot take coins is passed over and the search goes on.
            if (auto* target = dynamic_cast<CoinFlyTarget*>(panel)) {
                return target;
            }
        }
    }
    return nullptr;
}

float FlyToVisiblePanel(int32_t coins) {
    CoinFlyTarget* target = VisibleCoinPanel();
    // With no panel to fly to, the result is a duration of 0 and no panel's AddCoin is called.
    if (!target) {
        return 0.0f;
    }
    const float duration = CollectCoinManager::Instance().FlyCoins(target->GetCoinTarget(), coins, kCoinRange);
    // The panel gets the flight's duration, so its counter can keep time with the coins.
    target->AddCoin(coins, duration);
    return duration;
}

// A challenge level is on the board or its result is up: the selected month belongs to that run until the
// player leaves it, so a late time answer must not move it.
bool ChallengeRunning() {
    const auto* game = Singleton<Minigame6GameManager>::Existing();
    const auto* panels = Singleton<UIManager>::Existing();
    // A manager that does not exist yet counts as no challenge running.
    if (!game || !panels || game->GameMode != GameMode::Challange) {
        return false;
    }
    for (UIPanelName id : {UIPanelName::GamePanel, UIPanelName::ChallengeGameOverPop}) {
        const UIInterface* panel = panels->GetUI(id);
        if (panel && panel->IsVisible()) {
            return true;
        }
    }
    return false;
}

void ShowClassicResult(GameMode mode, int32_t reviveNum, int32_t score, int32_t bestScore) {
    UIManager& panels = UIManager::Instance();
    panels.CloseUI(UIPanelName::GamePanel);
    // The pop-up is filled from the callback, so the numbers are captured by value: they must
    // outlive this call.
    panels.ShowUI(UIPanelName::GameOverPop, std::nullopt, [mode, reviveNum, score, bestScore] {
        if (auto* result = UIManager::Instance().GetUI<GameOverPop>(UIPanelName::GameOverPop)) {
            result->Init(mode, reviveNum, score, bestScore);
        }
    });
}

}  // namespace

void InstallScreenLinks() {
    InstallPlayServiceLinks();
    // The table is copied, changed in one entry and installed again, which keeps the links set
    // before.
    PlayLinks links = PlayLinks::Get();
    links.showGameOverPop = ShowClassicResult;
    PlayLinks::Install(std::move(links));
    ServiceLinks::Get().flyCoins = FlyToVisiblePanel;
    ServiceLinks::Get().challengeRunning = ChallengeRunning;
    Quillet_2025::Assets::Scripts::Manager::EventBrocast::SetBackKeySource(
        [] { return host::Input::GetKeyDown(host::KeyCode::Escape); });
    // An address that is already set stays; the setting only fills a gap.
    if (Utils::supportAddress.empty()) {
        Utils::supportAddress = Vossel::Settings::Text("SupportAddress");
    }
}

}  // namespace minigame_6
