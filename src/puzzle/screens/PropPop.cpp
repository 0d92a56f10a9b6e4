/*
 * Sells one rotate prop, for coins or through the video button, and spends it straight away. Both
 * ways close the shop, call ReviveShow on the game manager and end in SuccessGetProp, which hands
 * over the prop and asks the bar to use it. A purchase without enough coins leaves the shop open
 * and shows a tip instead.
 */
#include "puzzle/screens/PropPop.h"

#include "host/script/Class.h"
#include "host/widgets/Text.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/screens/PopupParts.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/PropType.h"
#include "puzzle/services/Tracker.h"

#include <string>

namespace minigame_6 {

namespace {
constexpr int32_t kRotatePropCost = 200;
}

PropPop::PropPop() : PROP_COST(kRotatePropCost) {}

void PropPop::InitComponent() {
    txt_title = getChild<host::Text>("node_info/txt_title");
    txt_des = getChild<host::Text>("node_info/txt_content");
    node_tips = findObject("node_info/node_tips");
    host::Transform* buy = findChild("node_info/btn_buy");
    if (auto* count = getChild<host::Text>(buy, "txt_count")) {
        // The price label is written once here, while ClickBuy reads PROP_COST at each purchase; a
        // later change of the field has to update the label too.
        count->setText(std::to_string(PROP_COST));
    }
    AddClick(findChild("node_info/btn_close"), [this] { Close(); });
    AddClick(buy, [this] { ClickBuy(); });
    AddClick(findChild("node_info/btn_video"), [this] { ClickAd(); });
}

void PropPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    PlayPopupEntrance(*this);
    // A tip still running from an earlier visit is stopped before its node is hidden, so it cannot
    // go on animating it.
    tipsSeq.Kill();
    SetActive(node_tips.get(), false);
}

void PropPop::Close() {
    UI_Common::Close();
    AudioManager::Instance().BtnClick();
}

void PropPop::ClickAd() {
    AudioManager::Instance().BtnClick();
    Close();
    Minigame6GameManager& game = Minigame6GameManager::Instance();
    game.ReviveShow();
    const bool classic = game.GameMode == GameMode::Classical;
    Tracker::Instance().LogClientEvent(classic ? "ad_rv_classic_getboost" : "ad_rv_challenge_getboost");
    SuccessGetProp();
}

void PropPop::ClickBuy() {
    AudioManager::Instance().BtnClick();
    DataManager& data = DataManager::Instance();
    // With a price of 200, a balance of 199 shows the tip and 200 buys the prop, leaving 0.
    if (data.GetCoinNum() < PROP_COST) {
        PlayCoinTip(node_tips.get(), tipsSeq);
        return;
    }
    Close();
    Minigame6GameManager& game = Minigame6GameManager::Instance();
    game.ReviveShow();
    data.ModifyCoinNum(-PROP_COST, true);
    game.Panel().RefreshCoins();
    SuccessGetProp();
}

void PropPop::SuccessGetProp() {
    // The prop is added before ClickRotate, so the bar finds it in the count when rotate mode is
    // asked for.
    DataManager::Instance().AddPropCount(PropType::Rotate, 1);
    GamePanelCalls& bar = Minigame6GameManager::Instance().Panel();
    bar.PropNodeCtrl(true);
    bar.ClickRotate();
}

void PropPop::Describe(host::script::Class<PropPop>& c) {
    c.Extends<UI_Common>();
    c.Field("PROP_COST", &PropPop::PROP_COST);
    c.Method("BuyProp", &PropPop::BuyProp);
    c.Message("BuyProp", &PropPop::BuyProp);
    c.Method("ClickAd", &PropPop::ClickAd);
    c.Method("ClickBuy", &PropPop::ClickBuy);
    c.Method("SuccessGetProp", &PropPop::SuccessGetProp);
}

}  // namespace minigame_6
