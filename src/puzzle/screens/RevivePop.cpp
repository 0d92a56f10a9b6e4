/*
 * Runs the revive offer as a race between a countdown and two buttons. Show takes the end action
 * from its arguments and starts the countdown, whose ticks update the label, the sound and the
 * clip while the bar empties alongside. A button that revives sets clicked and stops the
 * countdown; otherwise the beat after the last tick runs the end action and closes the panel.
 * StartCountdown resets that shared state, so each showing begins afresh.
 */
#include "puzzle/screens/RevivePop.h"

#include "host/clips/ClipGraphic.h"
#include "host/script/Class.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/screens/PopupParts.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/Tracker.h"

#include <string>

namespace minigame_6 {

namespace {

using host::tween::Ease;
using host::tween::Tween;

constexpr int32_t kCountdownSeconds = 5;
constexpr int32_t kRevivePrice = 500;
constexpr float kMaskAlpha = 0.8f;
constexpr float kTickSeconds = 1.0f;
constexpr float kBeatScale = 1.27f;
constexpr float kBeatSeconds = 0.16f;
constexpr float kLabelDelay = 0.08f;
constexpr const char* kCountdownSound = "countdown";
constexpr const char* kTickClip = "daojishi";

}  // namespace

RevivePop::RevivePop() : COUNTDOWN(kCountdownSeconds) {}

void RevivePop::InitComponent() {
    img_bar = getChild<host::Image>("node_info/progress_bar");
    txt_timer = getChild<host::Text>("node_info/txt_countdown");
    txt_price = getChild<host::Text>("node_info/btn_buy/txt_btn");
    node_tips = findObject("node_info/node_tips");
    spine_effect = getChild<host::clips::ClipGraphic>("node_info/spine_effect");
    AddClick(findChild("node_info/btn_buy"), [this] { ClickBuy(); });
    AddClick(findChild("node_info/btn_ads"), [this] { ClickAd(); });
}

void RevivePop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    PlayPopupEntrance(*this, kMaskAlpha);
    // Without a usable first argument the callback stays empty, and running out of time then
    // merely closes the panel.
    endCallback = PanelArgAt<std::function<void()>>(args, 0).value_or(nullptr);
    coinPrice = kRevivePrice;
    if (txt_price) {
        txt_price->setText(std::to_string(coinPrice));
    }
    tipsSeq.Kill();
    SetActive(node_tips.get(), false);
    StartCountdown();
}

void RevivePop::StartCountdown() {
    curTime = COUNTDOWN;
    clicked = false;
    // An earlier countdown is stopped first; otherwise two sequences would tick and curTime would
    // fall twice as fast.
    countdownSeq.Kill();
    ShowTime();
    if (img_bar) {
        img_bar->setFillAmount(1.0f);
    }
    AudioManager::Instance().PlaySound(kCountdownSound, AudioManager::kSoundFolder);
    countdownSeq = Tween::Sequence();
    // With COUNTDOWN at 5 the ticks come at 1, 2, 3, 4 and 5 seconds and take curTime from 4 down
    // to 0.
    for (int32_t i = 0; i < COUNTDOWN; ++i) {
        countdownSeq.AppendInterval(kTickSeconds).AppendCallback([this] { Tick(); });
    }
    if (img_bar) {
        // Inserted at time 0, the bar runs beside the ticks instead of after them, and its linear
        // ease keeps it level with the seconds.
        countdownSeq.Insert(
            0.0f, host::tween::FillAmount(*img_bar, 0.0f, static_cast<float>(COUNTDOWN)).SetEase(Ease::Linear));
    }
    countdownSeq.SetTarget(this);
}

void RevivePop::ShowTime() {
    if (txt_timer) {
        txt_timer->setText(std::to_string(curTime));
    }
}

void RevivePop::Tick() {
    curTime -= 1;
    AudioManager::Instance().PlaySound(kCountdownSound, AudioManager::kSoundFolder);
    if (spine_effect) {
        spine_effect->Play(kTickClip, false, 0);
    }
    if (!txt_timer) {
        return;
    }
    host::Transform& label = txt_timer->transform();
    Tween::Sequence()
        .Append(host::tween::Scale(label, kBeatScale, kBeatSeconds).SetEase(Ease::OutQuad))
        .Append(host::tween::Scale(label, 1.0f, kBeatSeconds).SetEase(Ease::InQuad))
        .AppendCallback([this] {
            // Each tick's beat ends here after 0.32 seconds, but only the last finds curTime at 0.
            // With 5 seconds the offer thus ends at about 5.32, and a revive in that last moment
            // still counts through clicked.
            if (curTime > 0 || clicked) {
                return;
            }
            if (endCallback) {
                endCallback();
            }
            Close();
        })
        .SetTarget(this);
    // The new number appears 0.08 seconds into the beat, halfway through the label's growth.
    Tween::Sequence().AppendInterval(kLabelDelay).AppendCallback([this] { ShowTime(); }).SetTarget(this);
}

void RevivePop::Revived() {
    Minigame6GameManager& game = Minigame6GameManager::Instance();
    game.ReviveShow();
    game.PropResetBlocks();
}

void RevivePop::ClickAd() {
    AudioManager::Instance().BtnClick();
    Revived();
    const bool classic = Minigame6GameManager::Instance().GameMode == GameMode::Classical;
    Tracker::Instance().LogClientEvent(classic ? "ad_rv_classic_saveme" : "ad_rv_challenge_saveme");
    clicked = true;
    // This stops further ticks but not a beat already under way, which is a sequence of its own;
    // the clicked flag keeps that one from ending the game.
    countdownSeq.Kill();
    Close();
}

void RevivePop::ClickBuy() {
    AudioManager::Instance().BtnClick();
    DataManager& data = DataManager::Instance();
    // Too few coins, such as 499 for a price of 500, show the tip and leave the countdown running.
    if (data.GetCoinNum() < coinPrice) {
        PlayCoinTip(node_tips.get(), tipsSeq);
        return;
    }
    clicked = true;
    countdownSeq.Kill();
    data.ModifyCoinNum(-coinPrice, true);
    Minigame6GameManager::Instance().Panel().RefreshCoins();
    Close();
    Revived();
}

void RevivePop::Describe(host::script::Class<RevivePop>& c) {
    c.Extends<UI_Common>();
    c.Field("curTime", &RevivePop::curTime);
    c.Field("coinPrice", &RevivePop::coinPrice);
    c.Field("clicked", &RevivePop::clicked);
    c.Method("StartCountdown", &RevivePop::StartCountdown);
    c.Method("ClickAd", &RevivePop::ClickAd);
    c.Method("ClickBuy", &RevivePop::ClickBuy);
}

}  // namespace minigame_6
