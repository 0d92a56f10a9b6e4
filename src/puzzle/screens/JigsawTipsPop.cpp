/*
 * Offers two ways to more puzzle pieces: a box bonus, open while today's flag is unset and some
 * pieces are still missing, and the classic game. Both routes close this pop-up and the detail
 * panel before showing the next screen; the bonus route also passes on a callback that reopens the
 * picture.
 */
#include "puzzle/screens/JigsawTipsPop.h"

#include "host/script/Class.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/Tracker.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6 {
namespace {
constexpr int32_t kFreePieces = 2;
}

// The one count feeds both the "x2" label and the argument given to BoxBonusPop, so the two agree.
JigsawTipsPop::JigsawTipsPop() : ADS_BONUS_COUNT(kFreePieces) {}

void JigsawTipsPop::Describe(host::script::Class<JigsawTipsPop>& c) {
    c.Extends<UI_Common>();
    c.Field("jigsawIndex", &JigsawTipsPop::jigsawIndex);
    c.Method("ClickVideo", &JigsawTipsPop::ClickVideo);
    c.Method("ClickClassic", &JigsawTipsPop::ClickClassic);
    c.Method("ClickClose", &JigsawTipsPop::ClickClose);
}

void JigsawTipsPop::InitComponent() {
    btn_ads = findObject("node_info/node_ads/btn_go");
    if (auto* count = getChild<host::Text>("node_info/node_ads/txt_count")) {
        count->setText("x" + std::to_string(ADS_BONUS_COUNT));
    }
    AddClick(findChild("node_info/node_classic/btn_go"), [this] { ClickClassic(); });
    AddClick(findChild("node_info/btn_close"), [this] { ClickClose(); });
    AddClick(btn_ads ? &btn_ads->transform() : nullptr, [this] { ClickVideo(); });
}

void JigsawTipsPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    TakeBackKey();
    // Without an argument the picture from the previous Show is kept.
    jigsawIndex = PanelArgAt<int32_t>(args, 0).value_or(jigsawIndex);
    AppearAnim(findChild("node_info"), gameObject().GetComponent<host::Image>(), 1.0f, 1.0f);
    // Once every picture is owned a box has nothing left to give.
    const DataManager& data = DataManager::Instance();
    SetEnabled(btn_ads.get(), !data.GetJigsawPuzzleToday() && !data.GetAllJigsawPuzzle(), false);
}

void JigsawTipsPop::ClickVideo() {
    DataManager& data = DataManager::Instance();
    // The button's state dates from Show, so the same condition is tested again at the click.
    if (data.GetJigsawPuzzleToday() || data.GetAllJigsawPuzzle()) {
        return;
    }
    AudioManager::Instance().BtnClick();
    Tracker::Instance().LogClientEvent("ad_rv_jigsaw_morepuzzles");
    data.SetJigsawPuzzleToday(1);
    // The callback captures this copy instead of the pop-up, which is already closed by the time
    // it runs.
    const int32_t picture = jigsawIndex;
    std::function<void()> reopen = [picture] {
        UIManager::Instance().ShowUI(UIPanelName::JigsawDetailPanel, std::vector<PanelArg>{picture, false});
    };
    UIManager& panels = UIManager::Instance();
    Close();
    panels.CloseUI(UIPanelName::JigsawDetailPanel);
    panels.ShowUI(UIPanelName::BoxBonusPop, std::vector<PanelArg>{std::move(reopen), ADS_BONUS_COUNT});
}

void JigsawTipsPop::ClickClassic() {
    AudioManager::Instance().BtnClick();
    UIManager& panels = UIManager::Instance();
    Close();
    panels.CloseUI(UIPanelName::JigsawDetailPanel);
    panels.CloseUI(UIPanelName::JigsawPanel);
    // The mode is set in the callback, where GetUI can find the panel that ShowUI has brought up.
    panels.ShowUI(UIPanelName::GamePanel, std::nullopt, [] {
        if (auto* bar = UIManager::Instance().GetUI<GamePanel>(UIPanelName::GamePanel)) {
            bar->SetMode(GameMode::Classical, false);
        }
    });
}

void JigsawTipsPop::ClickClose() {
    Close();
}

}  // namespace minigame_6
