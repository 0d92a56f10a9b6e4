/*
 * Runs the end screen of a challenge level, from showing the result to paying coins and leaving.
 * Show reopens the isClicked latch, and Init, called from the callback that InstallLink passes to
 * ShowUI, stores the result, works out the coins and calls StartAnim for the entrance. On a win,
 * Update swings the needle and LateUpdate turns its position into the multiplied reward until a
 * paying button sets isClicked. PayAndGoOn then leads to Replay for the next level or to ClickBack
 * for the map. The running tweens are held in needle_ and tweens_, and Close kills them.
 */
#include "puzzle/screens/ChallengeGameOverPop.h"

#include "host/clips/ClipGraphic.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/PlayLinks.h"
#include "puzzle/play/TargetItem.h"
#include "puzzle/screens/GameOverPop.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/screens/NewChallengeLevelPanel.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/UIManager.h"
#include "puzzle/services/Utils.h"

#include <array>
#include <cmath>

namespace minigame_6 {
namespace {

using host::tween::Ease;
using host::tween::Tween;

constexpr float kStep = 0.16f;
constexpr float kGoalsGrow = 0.33f;
constexpr float kTitleDelay = 0.05f;
constexpr float kTitleDrop = 0.1f;
constexpr float kLeaveWait = 0.33f;
constexpr float kSweepSeconds = 1.5f;
constexpr float kEndSlack = 1.0f;
constexpr float kGoalScale = 1.2f;
constexpr float kPreBackLeftX = -164.5f;
constexpr double kCoinCap = 999999;
constexpr int32_t kSignUnlockLevel = 10;

struct Band {
    int32_t upTo;  // the next level after the win, inclusive
    int32_t coins;
};
// Must stay in ascending order, because CaculateCoinNum takes the first band that reaches the
// level. A currentLevel of 31 earns 5 coins, 32 earns 10, 91 earns 30, and 92 or more falls
// through to kTopCoins.
constexpr std::array<Band, 4> kBands{{{31, 5}, {51, 10}, {76, 20}, {91, 30}}};
constexpr int32_t kTopCoins = 50;

void ScaleTo(host::GameObject* o, float s) {
    if (o) {
        o->transform().setLocalScale(host::Vector3(s));
    }
}
struct ScaleStep {
    host::GameObject* object;
    float to;
};
// One step of a tween sequence: its objects scale to their own targets at the same time.
void Grow(Tween& seq, const std::vector<ScaleStep>& scales) {
    Tween step = Tween::Sequence();
    bool first = true;
    for (const ScaleStep& s : scales) {
        if (!s.object) {
            continue;
        }
        Tween t = host::tween::Scale(s.object->transform(), s.to, kStep);
        // The first object opens the step and the later ones join it, so they all start together.
        // Counting by `first` rather than by index keeps this right when leading entries are null
        // and skipped.
        first ? step.Append(t) : step.Join(t);
        first = false;
    }
    // With no object to scale, the step still lasts kStep, so whatever follows in the sequence
    // keeps its timing.
    if (first) {
        step.AppendInterval(kStep);
    }
    seq.Append(step);
}
void Grow(Tween& seq, std::initializer_list<host::GameObject*> objects, float to) {
    std::vector<ScaleStep> scales;
    for (host::GameObject* o : objects) {
        scales.push_back({o, to});
    }
    Grow(seq, scales);
}
// Scales to 1.1, then after a short pause settles at 1.
Tween PopIn(host::Transform& t) {
    // Takes three times kStep, 0.48 seconds, which is longer than the kLeaveWait of 0.33 that
    // StartAnim leaves before the buttons. The buttons therefore start to grow while the text is
    // still settling.
    return Tween::Sequence()
        .Append(host::tween::Scale(t, 1.1f, kStep))
        .AppendInterval(kStep)
        .Append(host::tween::Scale(t, 1.0f, kStep));
}
void SetText(host::Text* text, const std::string& value) {
    if (text) {
        text->setText(value);
    }
}

}  // namespace

void ChallengeGameOverPop::Describe(host::script::Class<ChallengeGameOverPop>& c) {
    c.Extends<UI_Common>();
    c.Field("isClicked", &ChallengeGameOverPop::isClicked);
    c.Field("getCoins", &ChallengeGameOverPop::getCoins);
    c.Field("multipleCoins", &ChallengeGameOverPop::multipleCoins);
    c.Method("ClickNext", &ChallengeGameOverPop::ClickNext);
    c.Method("ClickVideo", &ChallengeGameOverPop::ClickVideo);
    c.Method("ClickReplay", &ChallengeGameOverPop::ClickReplay);
    c.Method("ClickBack", &ChallengeGameOverPop::ClickBack);
}

void ChallengeGameOverPop::InitComponent() {
    spine_light = findObject("spine_light");
    node_success = findObject("node_success");
    node_fail = findObject("node_fail");
    node_multiple = findObject("node_multiple");
    img_point = findObject("node_multiple/img_point");
    btn_continue = findObject("btn_continue");
    btn_ads = findObject("btn_ads");
    btn_replay = findObject("btn_replay");
    txt_coin = getChild<host::Text>("btn_continue/node_layout/txt_count");
    txt_multiCoin = getChild<host::Text>("btn_ads/node_layout/txt_count");
    spine_title = getChild<host::clips::ClipGraphic>("node_success/spine_title");
    effect_win1 = getChild<host::clips::ClipGraphic>("node_success/effect_deco/effect_1");
    effect_win2 = getChild<host::clips::ClipGraphic>("node_success/effect_deco/effect_2");
    txt_wintitle = findObject("node_success/txt_title");
    txt_winDes = getChild<host::Text>("node_success/txt_des");
    node_targetWin = findChild("node_success/node_target");
    item_target = findObject("node_success/item_target");
    // This is the template that FillGoals copies. It stays hidden itself, so each copy has to be
    // switched on after it is made.
    SetActive(item_target.get(), false);
    node_scoreWin = findObject("node_success/node_score");
    slider_win = getChild<host::Slider>("node_success/node_score/node_slider");
    txt_titleFail = findObject("node_fail/txt_title");
    node_targetFail = findChild("node_fail/node_target");
    node_scoreFail = findObject("node_fail/node_score");
    slider_fail = getChild<host::Slider>("node_fail/node_score/node_slider");
    txt_failDes = getChild<host::Text>("node_fail/txt_des");
    node_coins = findChild("node_success/node_coins");
    txt_coins = getChild<host::Text>("node_success/node_coins/txt_count");
    node_preMonth = findObject("node_preMonth");
    node_preCoin = findObject("node_preMonth/node_coin");
    btn_preBack = findObject("node_preMonth/btn_back");
    btn_preBack1 = findObject("node_preMonth/btn_back1");
    btn_preNext = findObject("node_preMonth/btn_next");
    btn_preReplay = findObject("node_preMonth/btn_replay");
    // The flag passed to ClickNext and ClickReplay changes only which event is logged, not the
    // coins or the route. The buttons under node_preMonth pass true, those of the current month
    // false.
    AddClick(findChild("btn_continue"), [this] { ClickNext(false); });
    AddClick(findChild("btn_replay"), [this] { ClickReplay(false); });
    AddClick(findChild("btn_ads"), [this] { ClickVideo(); });
    AddClick(node_coins.get(), [this] { ClickCoins(); });
    AddClick(findChild("node_preMonth/btn_back"), [this] { PressBack(); });
    AddClick(findChild("node_preMonth/btn_back1"), [this] { PressBack(); });
    AddClick(findChild("node_preMonth/btn_next"), [this] { ClickNext(true); });
    AddClick(findChild("node_preMonth/btn_replay"), [this] { ClickReplay(true); });
}

host::tween::Tween& ChallengeGameOverPop::Keep(Tween tween) {
    // Finished tweens are dropped before one is added, so the list does not grow for as long as
    // the pop-up is open. The returned reference holds only until the next Keep or Close, since
    // both change the vector.
    std::erase_if(tweens_, [](const Tween& t) { return !t.IsActive(); });
    tweens_.push_back(std::move(tween));
    return tweens_.back();
}

void ChallengeGameOverPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    AudioManager::Instance().StopMusic(true);
    isClicked = false;
}

void ChallengeGameOverPop::Close() {
    UI_Common::Close();
    // Stops whatever is still scheduled, including the delayed move to the next level that
    // PayAndGoOn keeps in tweens_. Without this, a callback could act on a pop-up that has already
    // closed.
    needle_.Kill();
    for (Tween& t : tweens_) {
        t.Kill();
    }
    tweens_.clear();
    // Removes the goal copies, because FillGoals only adds: a second showing would otherwise list
    // the old goals in front of the new ones.
    for (host::Transform* parent : {node_targetWin.get(), node_targetFail.get()}) {
        if (parent) {
            clearChildren(parent);
        }
    }
}

void ChallengeGameOverPop::FillGoals(host::Transform* parent) {
    if (!parent || !item_target) {
        return;
    }
    for (const LevelGoal& goal : targetList) {
        host::GameObject* copy = host::World::Instance().Instantiate(*item_target, parent);
        copy->SetActive(true);
        copy->transform().setLocalScale(host::Vector3(kGoalScale));
        if (auto* item = copy->GetComponent<TargetItem>()) {
            item->InitForGameOver(goal.GoalType, goal.Num, goal.GemIndex);
        }
    }
}

void ChallengeGameOverPop::Init(const std::vector<LevelGoal>& list, bool win) {
    auto& data = DataManager::Instance();
    const host::DateTime& date = data.SelectedChallengeDate;
    targetList = list;
    isWin = win;
    // The score bar is used only when score is the sole goal. A list that mixes score with other
    // goals goes through FillGoals like any other.
    isScoreTarget = list.size() == 1 && list.front().GoalType == GoalType::Score;
    isCurrentMonth = data.IsCurrentMonth();
    // On a win this is already the level after the one just played, so a value above kMonthLevels
    // means the month is finished. The coin bands, the next button and PayAndGoOn all rely on that
    // reading.
    currentLevel = data.GetCurrentLevel(date.Year(), date.Month());
    SetActive(node_scoreWin.get(), isScoreTarget && win);
    SetActive(node_scoreFail.get(), isScoreTarget && !win);
    if (!isScoreTarget) {
        FillGoals(win ? node_targetWin.get() : node_targetFail.get());
    }
    const std::string target = std::to_string(Minigame6GameManager::Instance().TargetScore);
    // Both sliders get the target text whatever the result, as only the one for this result is
    // made visible above.
    for (host::Slider* slider : {slider_win.get(), slider_fail.get()}) {
        if (slider) {
            SetText(getChild<host::Text>(&slider->transform(), "node_fill/txt_target"), target);
        }
    }
    SetActive(node_success.get(), win);
    for (host::clips::ClipGraphic* effect : {effect_win1.get(), effect_win2.get()}) {
        if (effect) {
            effect->gameObject().SetActive(win);
        }
    }
    SetActive(node_fail.get(), !win);
    if (!data.IsSignUnlock() && currentLevel > kSignUnlockLevel) {
        data.UnlockDailySign();
    }
    // Reset first so that a lost level leaves no coins from an earlier win.
    getCoins = 0;
    if (win) {
        if (currentLevel > kMonthLevels) {
            data.SetIsClaimGold(date.Year(), date.Month(), true);
        }
        getCoins = CaculateCoinNum();
        SetText(txt_coin.get(), "+" + std::to_string(getCoins));
        if (node_preCoin) {
            SetText(getChild<host::Text>(&node_preCoin->transform(), "txt_count"), "+" + std::to_string(getCoins));
        }
        // A starting value that lasts only when there is no needle: with img_point present,
        // StartAnim calls StartPoint, which replaces it with the multiplier at the left end.
        multipleCoins = 2 * getCoins;
    }
    const int32_t l = currentLevel;
    // The event grows more frequent with the level: at 3, 6, 9, 12 and 15, then at even levels
    // from 16 to 30, then at every level from 31.
    if ((l <= 15 && l % 3 == 0) || (l >= 16 && l <= 30 && l % 2 == 0) || l > 30) {
        PlayLinks::LogClientEvent("ad_inter_challenge");
    }
    // Has to follow the lines above, because StartAnim reads isWin, isScoreTarget, isCurrentMonth,
    // currentLevel, getCoins and targetList.
    StartAnim();
    SetText(txt_coins.get(), Utils::NumberSpFormat(data.GetCoinNum(), kCoinCap));
    SetActive(node_preMonth.get(), !isCurrentMonth);
}

int32_t ChallengeGameOverPop::CaculateCoinNum() const {
    for (const Band& band : kBands) {
        if (currentLevel <= band.upTo) {
            return band.coins;
        }
    }
    return kTopCoins;
}

void ChallengeGameOverPop::StartAnim() {
    SetActive(spine_light.get(), false);
    // The current month and earlier months have separate sets of controls, and only one set is
    // active. Both start at scale zero, and the sequence below grows just those that suit the
    // result: btn_preBack after a win, btn_preBack1 after a loss. The rest of the active set stays
    // at zero and so unseen.
    for (host::GameObject* o : {node_multiple.get(), btn_continue.get(), btn_ads.get(), btn_replay.get()}) {
        ScaleTo(o, 0.0f);
        SetActive(o, isCurrentMonth);
    }
    for (host::GameObject* o : {node_preCoin.get(), btn_preBack.get(), btn_preReplay.get(), btn_preBack1.get()}) {
        ScaleTo(o, 0.0f);
        SetActive(o, !isCurrentMonth);
    }
    ScaleTo(btn_preNext.get(), 0.0f);
    // An earlier month offers the next level only while it has one left, that is up to a
    // currentLevel of 100.
    SetActive(btn_preNext.get(), !isCurrentMonth && currentLevel <= kMonthLevels);
    if (btn_preBack) {
        host::Vector3 at = btn_preBack->transform().localPosition();
        // With no next button beside it, the back button moves to x 0; otherwise it takes its
        // place on the left. It is set on each showing because the previous one may have moved it.
        at.x = currentLevel > kMonthLevels ? 0.0f : kPreBackLeftX;
        btn_preBack->transform().setLocalPosition(at);
    }
    Tween seq = Tween::Sequence();
    auto& game = Minigame6GameManager::Instance();
    host::GameObject* scoreNode = isWin ? node_scoreWin.get() : node_scoreFail.get();
    host::Slider* slider = isWin ? slider_win.get() : slider_fail.get();
    host::Transform* goals = isWin ? node_targetWin.get() : node_targetFail.get();
    if (isScoreTarget && scoreNode) {
        ScaleTo(scoreNode, 0.5f);
        host::Ref<host::Slider> bar(slider);
        host::Ref<host::Text> label(slider ? getChild<host::Text>(&slider->transform(), "node_fill/img_score/txt_score")
                                           : nullptr);
        if (bar) {
            bar->SetValueWithoutNotify(0.0f);
        }
        SetText(label.get(), "0");
        // Kept at 1 or more because the bar divides by it.
        const int32_t target = std::max(1, game.TargetScore);
        // A win counts up to the target even if the score went past it, so the bar ends exactly
        // full. A loss stops at the score reached: 600 of 1000 leaves the bar at 0.6.
        const int32_t end = isWin ? game.TargetScore : game.score;
        seq.Append(host::tween::Scale(scoreNode->transform(), 1.15f, kStep).SetEase(Ease::OutQuad))
            .Append(host::tween::Scale(scoreNode->transform(), 1.0f, kStep).SetEase(Ease::InQuad))
            .Append(ScrollValue(
                [bar, label, target](float v) {
                    SetText(label.get(), std::to_string(static_cast<int32_t>(v)));
                    if (bar) {
                        bar->SetValueWithoutNotify(v / static_cast<float>(target));
                    }
                },
                0.0f, static_cast<float>(end), 1.0f, {}, Ease::Linear))
            .AppendInterval(0.5f);
    } else if (goals) {
        goals->setLocalScale(host::Vector3(0.5f));
        seq.Append(host::tween::Scale(*goals, 1.15f, kGoalsGrow).SetEase(Ease::OutQuad))
            .Append(host::tween::Scale(*goals, 1.0f, kStep).SetEase(Ease::InQuad));
        const auto done = std::ranges::find_if(targetList, [](const LevelGoal& g) { return g.Num <= 0; });
        if (isWin || (done != targetList.end() && done - targetList.begin() >= 1)) {
            seq.AppendInterval(0.66f);
        }
    }
    auto self = host::Ref<ChallengeGameOverPop>(this);
    if (isWin) {
        // Puts the needle at its left end and works out the first multiplied reward before the
        // entrance starts, so the label holds a figure by the time node_multiple grows into view.
        StartPoint();
        // The title parts are hidden now and brought back by PlayWinTitle, which the sequence
        // calls once the score or goals have finished.
        SetActive(txt_wintitle.get(), false);
        if (spine_title) {
            spine_title->gameObject().SetActive(false);
        }
        if (txt_winDes) {
            txt_winDes->transform().setLocalScale(host::Vector3(0.0f));
        }
        seq.AppendCallback([self] {
            if (self) {
                self->PlayWinTitle();
            }
        });
        seq.AppendInterval(kLeaveWait);
        Grow(seq, {node_multiple.get(), node_preCoin.get()}, 1.1f);
        // The steps overlap in pairs: the coin nodes settle from 1.1 to 1 while the buttons rise
        // to 1.1, and the buttons settle in the step after. Buttons of the inactive set are scaled
        // too, without being seen.
        Grow(seq, {{node_multiple.get(), 1.0f},
                   {node_preCoin.get(), 1.0f},
                   {btn_continue.get(), 1.1f},
                   {btn_preNext.get(), 1.1f},
                   {btn_ads.get(), 1.1f},
                   {btn_preBack.get(), 1.1f}});
        Grow(seq, {btn_continue.get(), btn_ads.get(), btn_preNext.get(), btn_preBack.get()}, 1.0f);
    } else {
        ScaleTo(txt_titleFail.get(), 0.0f);
        if (txt_failDes) {
            txt_failDes->transform().setLocalScale(host::Vector3(0.0f));
        }
        seq.AppendCallback([self] {
            if (!self) {
                return;
            }
            PlayLinks::PlaySound("popup");
            for (host::GameObject* o :
                 {self->txt_titleFail.get(), self->txt_failDes ? &self->txt_failDes->gameObject() : nullptr}) {
                if (o) {
                    self->Keep(PopIn(o->transform()));
                }
            }
        });
        seq.AppendInterval(kLeaveWait);
        Grow(seq, {btn_replay.get(), btn_preReplay.get(), btn_preBack1.get()}, 1.1f);
        Grow(seq, {btn_replay.get(), btn_preReplay.get(), btn_preBack1.get()}, 1.0f);
    }
    // Handing the sequence to Keep lets Close stop the entrance if the player leaves before it
    // ends.
    Keep(std::move(seq));
}

void ChallengeGameOverPop::PlayWinTitle() {
    SetActive(txt_wintitle.get(), true);
    for (host::clips::ClipGraphic* effect : {effect_win1.get(), effect_win2.get()}) {
        if (effect) {
            effect->Play("sparkle", false);
        }
    }
    PlayLinks::PlaySound("you win");
    if (txt_winDes) {
        Keep(PopIn(txt_winDes->transform()));
    }
    if (txt_wintitle) {
        host::Transform& t = txt_wintitle->transform();
        // The title starts at three times its size and drops to 1 after 0.05 seconds, over another
        // 0.1.
        t.setLocalScale(host::Vector3(3.0f));
        Keep(Tween::Sequence().AppendInterval(kTitleDelay).Append(host::tween::Scale(t, 1.0f, kTitleDrop)));
    }
    // Without the title clip there is no completion to wait for, so the light comes on at once.
    if (!spine_title) {
        SetActive(spine_light.get(), true);
        return;
    }
    spine_title->gameObject().SetActive(true);
    auto self = host::Ref<ChallengeGameOverPop>(this);
    // The light waits for the title clip to end. The handler is set before Play so that the
    // completion finds it in place.
    spine_title->player().onComplete = [self](const std::string&) {
        if (self) {
            self->SetActive(self->spine_light.get(), true);
        }
    };
    spine_title->Play("youwin", false, 0);
}

void ChallengeGameOverPop::StartPoint() {
    if (!img_point) {
        return;
    }
    host::Vector3 at = img_point->transform().localPosition();
    // Only x changes; the height set in the layout is kept. Update needs the needle at an end to
    // start the first sweep.
    at.x = LEFT_X;
    img_point->transform().setLocalPosition(at);
    RefreshMultipleData(GameOverPop::MultiplierAt(at.x));
}

void ChallengeGameOverPop::Update() {
    // Once a paying button is pressed no new sweep starts, so the needle stays where the press
    // stopped it.
    if (!isWin || isClicked || !img_point || !IsVisible()) {
        return;
    }
    const float x = img_point->transform().localPosition().x;
    // A new sweep starts only after the last has finished, towards the opposite end, so a full
    // swing there and back takes 3 seconds. The end is matched within kEndSlack because a tweened
    // position need not equal LEFT_X or RIGHT_X exactly.
    if (!needle_.IsActive()) {
        if (std::abs(x - LEFT_X) <= kEndSlack) {
            needle_ = host::tween::LocalMoveX(img_point->transform(), RIGHT_X, kSweepSeconds).SetEase(Ease::InOutQuad);
        } else if (std::abs(x - RIGHT_X) <= kEndSlack) {
            needle_ = host::tween::LocalMoveX(img_point->transform(), LEFT_X, kSweepSeconds).SetEase(Ease::InOutQuad);
        }
    }
}

void ChallengeGameOverPop::LateUpdate() {
    // After the frame's tweens: the reward reads where the needle is drawn, which is what a press pays.
    if (isWin && !isClicked && img_point && IsVisible()) {
        RefreshMultipleData(GameOverPop::MultiplierAt(img_point->transform().localPosition().x));
    }
}

void ChallengeGameOverPop::RefreshMultipleData(int32_t mul) {
    // With 20 coins and a multiplier of 3 this stores 60 and shows "+60". ClickVideo pays the
    // stored value, so the label and the payment agree.
    multipleCoins = mul * getCoins;
    SetText(txt_multiCoin.get(), "+" + std::to_string(multipleCoins));
}

void ChallengeGameOverPop::PayAndGoOn(int32_t coins, const char* nextEvent) {
    // The returned value is used below as a number of seconds: the next level starts after it plus
    // kLeaveWait, so a value of 1 gives a wait of 1.33.
    const float d = DataManager::Instance().ModifyCoinNum(coins, true);
    if (currentLevel > kMonthLevels) {
        ClickBack();
        return;
    }
    const host::DateTime& date = DataManager::Instance().SelectedChallengeDate;
    if (!DataManager::Instance().HasChallengeLevelData(date.Year(), date.Month(), currentLevel)) {
        // The next level's text has not arrived: fetch the month and wait on the map.
        ResourceManager::Instance().DownloadLevelData(date.Year(), date.Month());
        ClickBack();
        return;
    }
    auto self = host::Ref<ChallengeGameOverPop>(this);
    // nextEvent is captured as a bare pointer and read after the wait, so it must outlive this
    // call. The callers here pass a string literal or null. The tween is kept so that Close can
    // cancel it.
    Keep(Tween::Sequence().AppendInterval(d + kLeaveWait).AppendCallback([self, nextEvent] {
        if (!self) {
            return;
        }
        self->Replay();
        if (nextEvent) {
            PlayLinks::LogClientEvent(nextEvent);
        }
    }));
}

void ChallengeGameOverPop::ClickNext(bool ads) {
    if (isClicked) {
        return;
    }
    // Set before paying, so a second press during the wait cannot pay again. The same latch blocks
    // ClickVideo, PressBack and DefaultClose until the pop-up is shown again.
    isClicked = true;
    needle_.Kill();
    AudioManager::Instance().BtnClick();
    PayAndGoOn(getCoins, ads ? "ad_rv_challenge_nextlevel_gameover" : nullptr);
}

void ChallengeGameOverPop::ClickVideo() {
    if (isClicked) {
        return;
    }
    AudioManager::Instance().BtnClick();
    isClicked = true;
    // Recovers the multiplier from the two amounts, for example 60 / 20 = 3. The check on getCoins
    // avoids dividing by zero.
    PlayLinks::LogClientEvent("ad_rv_challenge_xncoins",
                              {{"multi", std::to_string(getCoins > 0 ? multipleCoins / getCoins : 0)}});
    needle_.Kill();
    PayAndGoOn(multipleCoins, nullptr);
}

void ChallengeGameOverPop::ClickReplay(bool ads) {
    AudioManager::Instance().BtnClick();
    Replay();
    if (ads) {
        PlayLinks::LogClientEvent("ad_rv_challenge_replay");
    }
}

void ChallengeGameOverPop::Replay() {
    // Closing comes first so that the entrance and needle tweens end before the game restarts.
    // GamePanel has to be shown again because InstallLink closes it when this pop-up opens.
    Close();
    UIManager::Instance().ShowUI(UIPanelName::GamePanel);
    Minigame6GameManager::Instance().ReplayGame();
    AudioManager::Instance().StopMusic(false);
}

void ChallengeGameOverPop::PressBack() {
    if (!isClicked) {
        ClickBack();
    }
}

// Does not test isClicked, because PayAndGoOn calls it after the latch is set. The player's back
// buttons go through PressBack, which does test it.
void ChallengeGameOverPop::ClickBack() {
    Minigame6GameManager::Instance().EndGame(true);
    NewChallengeLevelPanel::ShowWithLevelUp(std::vector<PanelArg>{false});
    UIManager::Instance().CloseUI(UIPanelName::GamePanel);
    Close();
}

void ChallengeGameOverPop::DefaultClose() {
    if (isClicked) {
        return;  // a paying button already leads on
    }
    UI_Common::DefaultClose();
    // This way out leads to MainPanel, unlike ClickBack, which opens the monthly map. Both end the
    // game and close GamePanel.
    Minigame6GameManager::Instance().EndGame(true);
    UIManager::Instance().ShowUI(UIPanelName::MainPanel);
    UIManager::Instance().CloseUI(UIPanelName::GamePanel);
}

void ChallengeGameOverPop::ClickCoins() {
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::GetCoinPop);
}

host::Transform* ChallengeGameOverPop::GetCoinTarget() {
    // Gives null when the coin node was not found in the layout.
    return node_coins ? node_coins->Find("img_icon") : nullptr;
}

void ChallengeGameOverPop::AddCoin(int32_t num, float duration) {
    // Called while the coins fly and before the balance is written: the label counts up from the stored one.
    const int32_t from = DataManager::Instance().GetCoinNum();
    host::Ref<host::Text> label = txt_coins;
    // With 300 stored and 20 coming in, the label runs from 300 to 320 over `duration`. It goes
    // through Keep, so closing the pop-up stops the count, and the callback holds only the label,
    // not the pop-up.
    Keep(ScrollValue(
        [label](int32_t v) {
            if (label) {
                label->setText(Utils::NumberSpFormat(v, kCoinCap));
            }
        },
        from, from + num, duration));
}

}  // namespace minigame_6

namespace minigame_6 {

void ChallengeGameOverPop::InstallLink() {
    // Takes the current set of links, replaces one entry and installs the set again, so links set
    // up elsewhere are kept.
    PlayLinks links = PlayLinks::Get();
    links.showChallengeGameOverPop = [](bool win) {
        UIManager::Instance().ShowUI(UIPanelName::ChallengeGameOverPop, std::nullopt, [win] {
            if (auto* pop = UIManager::Instance().GetUI<ChallengeGameOverPop>(UIPanelName::ChallengeGameOverPop)) {
                // GoalList is read when the callback runs, not when the link is installed, so it
                // holds the goals of the level that has just ended. Init copies the list, so later
                // changes to it do not reach the pop-up.
                pop->Init(Minigame6GameManager::Instance().GoalList, win);
            }
            UIManager::Instance().CloseUI(UIPanelName::GamePanel);
        });
    };
    PlayLinks::Install(std::move(links));
}

}  // namespace minigame_6
