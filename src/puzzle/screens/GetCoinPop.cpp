/*
 * Pays a fixed number of coins for a press of the video button and counts that press against the
 * day's remaining number in DataManager. Show enables the button while that number is above zero;
 * ClickAD lowers it, adds the coins, refreshes the coin label of the screen behind and closes, so
 * the number is read again at the next Show.
 */
#include "puzzle/screens/GetCoinPop.h"

#include "host/script/Class.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/screens/PopupParts.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/Tracker.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6 {

namespace {
constexpr int32_t kCoinsPerVideo = 100;
}

GetCoinPop::GetCoinPop() : GET_COINS_BY_ADS(kCoinsPerVideo) {}

void GetCoinPop::InitComponent() {
    btn_ads = findObject("node_info/btn_video");
    AddClick(findChild("node_info/btn_video"), [this] { ClickAD(); });
    AddClick(findChild("node_info/btn_close"), [this] { ClickClose(); });
}

void GetCoinPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    PlayPopupEntrance(*this);
    const bool left = DataManager::Instance().GetTodayHaveCoinVideoNum() > 0;
    SetEnabled(btn_ads.get(), left, false);
}

void GetCoinPop::ClickAD() {
    AudioManager::Instance().BtnClick();
    Tracker::Instance().LogClientEvent("ad_rv_freecoins");
    DataManager& data = DataManager::Instance();
    data.SetTodayHaveCoinVideoNum(data.GetTodayHaveCoinVideoNum() - 1);
    data.ModifyCoinNum(GET_COINS_BY_ADS, true);
    UIManager& panels = UIManager::Instance();
    UIInterface* bar = panels.GetUI(UIPanelName::GamePanel);
    // The home screen is asked first. The bar is refreshed when home is absent or hidden, and with
    // neither of them visible the pop-up just closes.
    if (auto* home = panels.GetUI<MainPanel>(UIPanelName::MainPanel); home && home->IsVisible()) {
        home->RefreshCoins();
    } else if (bar && bar->IsVisible()) {
        Minigame6GameManager::Instance().Panel().RefreshCoins();
    }
    Close();
}

void GetCoinPop::ClickClose() {
    AudioManager::Instance().BtnClick();
    Close();
}

void GetCoinPop::Describe(host::script::Class<GetCoinPop>& c) {
    c.Extends<UI_Common>();
    c.Field("GET_COINS_BY_ADS", &GetCoinPop::GET_COINS_BY_ADS);
    c.Method("ClickAD", &GetCoinPop::ClickAD);
    c.Method("ClickClose", &GetCoinPop::ClickClose);
}

}  // namespace minigame_6
