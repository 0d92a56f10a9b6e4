/*
 * Carries a finished game from its score to its payout. Init stores the result, derives the coins
 * and the reward box's share, and hands over to StartPlayAnim, whose entrance sequence unlocks the
 * buttons as its last step. Meanwhile Update swings the needle between the ends of its track and
 * LateUpdate turns its position into the multiplied reward. The replay, bonus and back exits all
 * go through TakeExit, which lets one of them pass and freezes that reward, and then through
 * CheckBoxState, which puts the box's own panel first when the box is full.
 */
#include "puzzle/screens/GameOverPop.h"

#include "host/clips/ClipGraphic.h"
#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/Tracker.h"
#include "puzzle/services/UIManager.h"
#include "puzzle/services/Utils.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <string>

namespace minigame_6 {

namespace {

using host::tween::Ease;
using host::tween::Tween;

// Ends of the needle's track, in the local x of its parent.
constexpr float kLeftX = -203.0f;
constexpr float kRightX = 200.0f;
// Slack at both ends: Update takes the needle as arrived at -202 or less and at 199 or more, so a
// sweep need not land exactly on the end.
constexpr float kEdge = 1.0f;
constexpr float kSweepSeconds = 1.5f;
// Zone borders for MultiplierAt. The outer pair is not symmetric, just as the track itself runs
// from -203 to 200.
constexpr float kOuterLeft = -128.0f;
constexpr float kOuterRight = 125.0f;
constexpr float kInner = 44.0f;
constexpr double kCoinShownMax = 999999;
constexpr int32_t kLeastCoins = 10;
constexpr int32_t kInterstitialScore = 500;
// An exclusive limit: a score of exactly 3000 does not ask for a rating, 3001 can.
constexpr int32_t kRateScore = 3000;
constexpr float kCountSeconds = 2.0f;
constexpr float kStep = 0.16f;
constexpr float kPop = 0.33f;
// Shorter than the 0.82 seconds a PopIn takes, so the steps after a new best start while its title
// is still settling.
constexpr float kWinWait = 0.5f;
constexpr float kBarFillSeconds = 1.0f;
constexpr float kLeaveDelay = 0.33f;
const host::Color kBestCaption{1.0f, 0.753f, 0.212f, 1.0f};
const host::Color kScoreCaption{0.227f, 0.725f, 0.957f, 1.0f};
// Two layouts picked by Init: with a new best the progress bar sits 140 units lower and the score
// 139 units lower.
const glm::vec3 kBestProgressAt{0.0f, 222.0f, 0.0f};
const glm::vec3 kProgressAt{0.0f, 362.0f, 0.0f};
const glm::vec3 kBestScoreAt{0.0f, -7.0f, 0.0f};
const glm::vec3 kScoreAt{0.0f, 132.0f, 0.0f};

void Place(host::GameObject* object, const glm::vec3& at) {
    if (object) {
        object->transform().setLocalPosition(at);
    }
}

void ScaleTo(host::GameObject* object, float scale) {
    if (object) {
        object->transform().setLocalScale(glm::vec3(scale));
    }
}

// A scale step of a sequence; an absent object makes an empty step of the same length.
Tween ScaleStep(host::GameObject* object, float to, float seconds, std::optional<Ease> ease = std::nullopt) {
    if (!object) {
        return Tween::Sequence().AppendInterval(seconds);
    }
    Tween tween = host::tween::Scale(object->transform(), to, seconds);
    if (ease) {
        tween.SetEase(*ease);
    }
    return tween;
}

// How full the reward box is, 0..1.
float BoxShare(int32_t progress, int32_t target) {
    // Progress 300 of 1000 gives 0.3, and 1100 of 1000 is held at 1. A target of zero or less
    // counts as a full box, which also avoids dividing by zero.
    return target > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f;
}

// Grows past its size and settles, after a wait, on its own.
void PopIn(host::GameObject* object, float overshoot) {
    if (!object) {
        return;
    }
    host::Transform& t = object->transform();
    Tween::Sequence()
        .AppendInterval(kPop)
        .Append(host::tween::Scale(t, overshoot, kPop).SetEase(Ease::OutQuad))
        .Append(host::tween::Scale(t, 1.0f, kStep).SetEase(Ease::InQuad))
        .SetTarget(&t);
}

}  // namespace

GameOverPop::GameOverPop() : LEFT_X(kLeftX), RIGHT_X(kRightX) {
    // Both frame hooks are needed: Update turns the needle round and LateUpdate reads where it
    // stands.
    UseHooks(host::kUpdate | host::kLateUpdate);
}

// Binds the widgets by their path in the panel, so renaming a node there breaks its binding here.
// The other methods test these references before using them.
void GameOverPop::InitComponent() {
    node_best = findObject("node_best");
    spine_best = getChild<host::clips::ClipGraphic>("node_best/spine_best");
    spine_light = findObject("node_best/spine_light");
    txt_gameover = findObject("txt_gameover");
    txt_title_win = findObject("node_best/txt_title");
    txt_score = getChild<host::Text>("node_score/txt_score");
    txt_score_content = getChild<host::Text>("node_score/txt_content");
    txt_bestscore = getChild<host::Text>("node_record/txt_bestscore");
    txt_continue = getChild<host::Text>("btn_continue/txt_btn");
    txt_coin = getChild<host::Text>("btn_continue/node_layout/txt_count");
    txt_multicoin = getChild<host::Text>("btn_ads/node_layout/txt_count");
    txt_multiple = getChild<host::Text>("btn_ads/node_1/txt_btn");
    img_point = findChild("node_multiple/img_point");
    node_record = findObject("node_record");
    node_score = findObject("node_score");
    node_multiple = findObject("node_multiple");
    btn_continue = findObject("btn_continue");
    btn_ads = findObject("btn_ads");
    node_progress = findObject("node_progress");
    if (host::Transform* bar = findChild("node_progress/img_bar")) {
        // Only a RectTransform has the size the bar is filled with; for another kind of transform
        // the reference stays null and the bar is left alone.
        img_bar = dynamic_cast<host::RectTransform*>(bar);
    }
    node_coins = findObject("node_coins");
    txt_coins = getChild<host::Text>("node_coins/txt_count");
    AddClick(findChild("btn_continue"), [this] { ClickReplay(); });
    AddClick(findChild("btn_ads"), [this] { ClickVideo(); });
    AddClick(findChild("node_coins"), [this] { ClickCoins(); });
}

void GameOverPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    // Paired with the StopMusic(false) on each way out of the panel.
    AudioManager::Instance().StopMusic(true);
    // Shown with the game's end (mode, revive count, score, best) instead of a set-up callback: set up at once.
    const auto mode = PanelArgAt<int32_t>(args, 0);
    const auto reviveNum = PanelArgAt<int32_t>(args, 1);
    const auto currentScore = PanelArgAt<int32_t>(args, 2);
    const auto best = PanelArgAt<int32_t>(args, 3);
    // Tests that the four arguments are present, not their values, so mode 0 or score 0 still sets
    // the panel up. If one is missing, Init is not run.
    if (mode && reviveNum && currentScore && best) {
        Init(static_cast<GameMode>(*mode), *reviveNum, *currentScore, *best);
    }
}

// A piecewise curve gives a raw amount, which is rounded, divided by ten and raised to at least
// 10. A score of 3000 gives 100 + 0.5^1.2 * 100 = 143.5, rounded to 144, and pays 14; a score of
// 10000 gives 1000 and pays 100. Up to a score of 2000 the raw amount is at most 100, so the
// minimum of 10 is what gets paid.
int32_t GameOverPop::CoinsForScore(int32_t score) {
    const auto s = static_cast<float>(score);
    float b = 0;
    if (s <= 500) {
        b = s / 100.0f;
    } else if (s <= 1000) {
        b = 5.0f + std::pow((s - 500.0f) / 500.0f, 2.0f) * 25.0f;
    } else if (s <= 2000) {
        b = 30.0f + std::pow((s - 1000.0f) / 1000.0f, 1.5f) * 70.0f;
    } else if (s <= 3000) {
        b = 100.0f + std::pow((s - 2000.0f) / 2000.0f, 1.2f) * 100.0f;
    } else if (s <= 4000) {
        b = 200.0f + std::pow((s - 3000.0f) / 1000.0f, 2.0f) * 150.0f;
    } else if (s <= 5000) {
        b = 350.0f + std::log10((s - 4000.0f) / 1000.0f + 1.0f) * 200.0f;
    } else if (s <= 7000) {
        b = 424.0f + std::pow((s - 5000.0f) / 2000.0f, 1.2f) * 250.0f;
    } else {
        b = 700.0f + std::pow((s - 7000.0f) / 3000.0f, 0.8f) * 300.0f;
    }
    // Halves go to the even neighbour: the default rounding mode.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    auto rounded = static_cast<int32_t>(std::nearbyint(static_cast<double>(b)));
    std::fesetround(previous);
    if (s <= 500 && rounded == 0) {
        rounded = 1;
    }
    // The integer division drops the remainder: 144 becomes 14.
    return std::max(kLeastCoins, rounded / 10);
}

// Borders belong to the lower reward: -128 and 125 still give 2, -44 and 44 give 3, and only
// positions strictly between -44 and 44 give 5.
int32_t GameOverPop::MultiplierAt(float x) {
    if (x <= kOuterLeft || x >= kOuterRight) {
        return 2;
    }
    if (x <= -kInner || x >= kInner) {
        return 3;
    }
    return 5;
}

// The order matters: score has to be set before CaculateCoinNum reads it, getCoins before
// RefreshMultipleData, and score and boxProgress before StartPlayAnim.
void GameOverPop::Init(GameMode mode, int32_t /*reviveNum*/, int32_t currentScore, int32_t bestScore) {
    collected = false;
    DataManager& data = DataManager::Instance();
    // Judged against the stored best, not the bestScore argument, and therefore before
    // SaveBestScore overwrites it. Equalling the best is not a new best.
    const bool newBest = data.GetBestScore(mode) < currentScore;
    SetActive(node_record.get(), !newBest);
    SetActive(txt_gameover.get(), !newBest);
    SetActive(node_best.get(), newBest);
    Place(node_progress.get(), newBest ? kBestProgressAt : kProgressAt);
    Place(node_score.get(), newBest ? kBestScoreAt : kScoreAt);
    if (txt_score_content) {
        txt_score_content->setColor(newBest ? kBestCaption : kScoreCaption);
    }
    if (newBest) {
        bestScore = currentScore;
        data.SaveBestScore(mode, currentScore);
    } else {
        AudioManager::Instance().PlaySound("popup", AudioManager::kSoundFolder);
    }
    score = currentScore;
    gameMode = mode;
    if (txt_score) {
        txt_score->setText("0");
    }
    if (txt_bestscore) {
        txt_bestscore->setText(std::to_string(bestScore));
    }
    if (newBest) {
        data.SetShowOpenBestScoreToday(mode, false);
    }
    getCoins = CaculateCoinNum();
    if (txt_coin) {
        txt_coin->setText("+" + std::to_string(getCoins));
    }
    // The needle starts at the left end, where the multiplier is 2, so the label is right before
    // the first LateUpdate.
    RefreshMultipleData(2);
    SetActive(node_progress.get(), false);
    // Stays 0 when all puzzles are already owned, which makes CheckBoxState skip the box.
    boxProgress = 0;
    if (!data.GetAllJigsawPuzzle()) {
        // The bar is first drawn at the old share and later grows to boxProgress. With 300 stored,
        // a target of 1000 and a score of 400 it goes from 0.3 * 429 = 128.7 to 0.7 * 429 = 300.3.
        const int32_t before = data.GetCurrentJigsawProgress();
        // Progress kept past the target (a result left by the back key) starts the bar full, not past its end.
        SetBarWidth(BoxShare(before, data.GetBoxTargetScore()) * kBarWidth);
        // Stored right away, so the progress is kept whichever way the player leaves.
        data.SetCurrentJigsawProgress(before + currentScore);
        boxProgress = BoxShare(before + currentScore, data.GetBoxTargetScore());
        SetActive(node_progress.get(), true);
    }
    StartPlayAnim(newBest);
    ShowBalance(static_cast<float>(data.GetCoinNum()));
}

// Takes a float because AddCoin's count passes through fractional values on its way.
void GameOverPop::ShowBalance(float coins) {
    if (txt_coins) {
        txt_coins->setText(Utils::NumberSpFormat(coins, kCoinShownMax));
    }
}

void GameOverPop::SetBarWidth(float width) {
    if (img_bar) {
        img_bar->setSizeDelta({width, kBarHeight});
    }
}

// The steps for a new best. All the changes sit in a callback, so they happen when the score has
// finished counting and not when the sequence is built.
Tween GameOverPop::WinSteps() {
    Tween steps = Tween::Sequence();
    steps.AppendCallback([this] {
        // The title lands from three times its size.
        ScaleTo(txt_title_win.get(), 3.0f);
        SetActive(spine_best.get(), true);
        SetActive(spine_light.get(), true);
        SetActive(txt_title_win.get(), true);
        ScaleTo(spine_light.get(), 0.0f);
        PopIn(spine_light.get(), 1.1f);
        PopIn(txt_title_win.get(), 0.9f);
        // The bar pops in here because the sequence for a new best has no scale step of its own
        // for it.
        PopIn(node_progress.get(), 1.1f);
        if (spine_best) {
            spine_best->Play("bestscore", false, 0);
        }
        AudioManager::Instance().PlaySound("BestscorePop", AudioManager::kSoundFolder);
    });
    steps.AppendInterval(kWinWait);
    return steps;
}

// The steps without a new best, in three beats of 0.16 seconds: the record and the caption grow,
// they settle while the progress bar grows, then the bar settles.
Tween GameOverPop::RecordSteps() {
    // Done while building, not as a step, so the caption is already hidden while the score counts
    // up.
    ScaleTo(txt_gameover.get(), 0.0f);
    Tween steps = Tween::Sequence();
    steps.Append(ScaleStep(node_record.get(), 1.2f, kStep, Ease::OutQuad))
        .Join(ScaleStep(txt_gameover.get(), 1.1f, kStep, Ease::OutQuad))
        .Append(ScaleStep(node_record.get(), 1.0f, kStep, Ease::InQuad))
        .Join(ScaleStep(node_progress.get(), 1.1f, kStep, Ease::OutQuad))
        .Join(ScaleStep(txt_gameover.get(), 1.0f, kStep, Ease::InQuad))
        .Append(ScaleStep(node_progress.get(), 1.0f, kStep, Ease::InQuad));
    return steps;
}

// Builds the whole entrance in one go. The buttons unlock after about three seconds: 2.0 for the
// count, 0.5 or 0.48 for the result steps, and three beats of 0.16.
void GameOverPop::StartPlayAnim(bool win) {
    canClick = false;
    SetActive(spine_best.get(), false);
    SetActive(spine_light.get(), false);
    SetActive(txt_title_win.get(), false);
    // Hidden by scale and not by SetActive, so the scale steps further down can bring them back.
    for (host::GameObject* hidden :
         {node_multiple.get(), btn_continue.get(), btn_ads.get(), node_record.get(), node_progress.get()}) {
        ScaleTo(hidden, 0.0f);
    }
    ScaleTo(node_score.get(), 1.0f);
    AudioManager::Instance().PlaySound("gameover_add_score", AudioManager::kSoundFolder);

    Tween entrance = Tween::Sequence();
    // The end value is read from score now, while the sequence is being built.
    entrance.Append(ScrollValue(
        [this](int32_t value) {
            if (txt_score) {
                txt_score->setText(std::to_string(value));
            }
        },
        0, score, kCountSeconds));
    entrance.Append(win ? WinSteps() : RecordSteps());
    // The needle starts swinging at once, while its parent is still scaled to zero, so it is
    // already moving when it comes into view.
    StartPoint();
    entrance
        .AppendCallback([this] {
            if (!img_bar) {
                return;
            }
            host::RectTransform& bar = *img_bar;
            // A tween of its own, not a step: filling takes a second, but the buttons unlock 0.48
            // seconds after it starts. boxProgress is read here, when the callback runs.
            Tween::To<float>([&bar] { return bar.sizeDelta().x; },
                             [&bar](const float& width) {
                                 bar.setSizeDelta({width, kBarHeight});
                             },
                             boxProgress * kBarWidth, kBarFillSeconds)
                .SetTarget(&bar);
        })
        .Append(ScaleStep(node_multiple.get(), 1.1f, kStep))
        .Append(ScaleStep(node_multiple.get(), 1.0f, kStep))
        .Join(ScaleStep(btn_continue.get(), 1.1f, kStep))
        .Join(ScaleStep(btn_ads.get(), 1.1f, kStep))
        .Append(ScaleStep(btn_continue.get(), 1.0f, kStep))
        .Join(ScaleStep(btn_ads.get(), 1.0f, kStep))
        .AppendCallback([this] { canClick = true; })
        .SetTarget(this);
}

// Moves only x to the left end; y and z stay as laid out.
void GameOverPop::StartPoint() {
    if (!img_point) {
        return;
    }
    glm::vec3 at = img_point->localPosition();
    at.x = LEFT_X;
    img_point->setLocalPosition(at);
    Sweep(RIGHT_X);
}

// The old sweep is killed first so that two tweens never pull the needle at the same time. Callers
// make sure img_point is set, since it is dereferenced unchecked.
void GameOverPop::Sweep(float to) {
    needleSweep_.Kill();
    needleSweep_ = host::tween::LocalMoveX(*img_point, to, kSweepSeconds).SetEase(Ease::InOutQuad);
}

void GameOverPop::Update() {
    // After an exit is taken the needle must stay put. Without this test, one stopped near an end
    // would start a new sweep.
    if (collected || !img_point) {
        return;
    }
    const float x = img_point->localPosition().x;
    // One sweep at a time: a turn starts only once the last sweep has ended, however short the frames are.
    if (!needleSweep_.IsActive()) {
        if (x <= LEFT_X + kEdge) {
            Sweep(RIGHT_X);
        } else if (x >= RIGHT_X - kEdge) {
            Sweep(LEFT_X);
        }
    }
}

void GameOverPop::LateUpdate() {
    // After the frame's tweens: the reward reads where the needle is drawn, which is what a press pays.
    if (!collected && img_point) {
        RefreshMultipleData(MultiplierAt(img_point->localPosition().x));
    }
}

// With 14 plain coins and the needle in the middle zone the stored and shown reward is 5 * 14 =
// 70. ClickVideo pays this stored value.
void GameOverPop::RefreshMultipleData(int32_t mul) {
    multipleCoins = mul * getCoins;
    if (txt_multicoin) {
        txt_multicoin->setText("+" + std::to_string(multipleCoins));
    }
}

bool GameOverPop::TakeExit() {
    if (!canClick) {
        return false;
    }
    // Cleared before anything else happens, so a second press, or the back key during the coin
    // flight, is turned away.
    canClick = false;
    // Stops Update and LateUpdate from touching the needle or multipleCoins, so the amount on the
    // button no longer changes.
    collected = true;
    needleSweep_.Kill();
    AudioManager::Instance().BtnClick();
    return true;
}

void GameOverPop::ClickReplay() {
    if (!TakeExit()) {
        return;
    }
    if (score >= kInterstitialScore) {
        Tracker::Instance().LogClientEvent("ad_inter_classic");
    }
    ReplayGame(getCoins);
}

void GameOverPop::ClickVideo() {
    if (!TakeExit()) {
        return;
    }
    ReplayGame(multipleCoins);
    // Gets the multiplier back from the two amounts, 42 / 14 = 3; the test avoids dividing by a
    // getCoins still at its initial 0.
    const int32_t multi = getCoins > 0 ? multipleCoins / getCoins : 0;
    Tracker::Instance().LogClientEvent("ad_rv_classic_xncoins", EventData{{"multi", std::to_string(multi)}});
}

void GameOverPop::ReplayGame(int32_t coin) {
    const float flight = DataManager::Instance().ModifyCoinNum(coin, true);
    Minigame6GameManager::Instance().Panel().RefreshCoins();
    Tween::Sequence()
        .AppendInterval(flight + kLeaveDelay)
        .AppendCallback([this] {
            AudioManager::Instance().StopMusic(false);
            // The callback captures nothing, because it may be handed to the box's panel while
            // this one closes on the next statement.
            CheckBoxState([] {
                UIManager::Instance().ShowUI(UIPanelName::GamePanel);
                Minigame6GameManager::Instance().ReplayGame();
            });
            Close();
        })
        .SetTarget(this);
}

void GameOverPop::DefaultClose() {
    if (!TakeExit()) {
        return;
    }
    AudioManager::Instance().StopMusic(false);
    Minigame6GameManager::Instance().EndGame(true);
    // Worked out now and captured by value, so the callback does not have to read this panel after
    // it has closed.
    const bool askRating = DataManager::Instance().CanRateUs() && gameMode == GameMode::Classical && score > kRateScore;
    CheckBoxState([askRating] {
        UIManager& panels = UIManager::Instance();
        panels.ShowUI(UIPanelName::MainPanel);
        panels.CloseUI(UIPanelName::GamePanel);
        if (askRating) {
            panels.ShowUI(UIPanelName::RatePop);
        }
    });
    Close();
}

// BoxShare caps a reached target at exactly 1: 900 stored plus a score of 200 against a target of
// 1000 opens the box. The callback is then passed on to that panel and the game panel closes;
// otherwise the callback runs at once.
void GameOverPop::CheckBoxState(std::function<void()> callback) {
    UIManager& panels = UIManager::Instance();
    if (boxProgress >= 1.0f) {
        panels.ShowUI(UIPanelName::BoxBonusPop, std::vector<PanelArg>{std::move(callback)});
        panels.CloseUI(UIPanelName::GamePanel);
        return;
    }
    callback();
}

// Not an exit, so it skips TakeExit and also works during the entrance or after the coins are
// paid.
void GameOverPop::ClickCoins() {
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::GetCoinPop);
}

host::Transform* GameOverPop::GetCoinTarget() {
    return node_coins ? findChild(&node_coins->transform(), "img_icon") : nullptr;
}

// Counts from the balance stored at the time of the call, so it has to be called before the
// payment is stored: 1000 plus 14 runs to 1014, but from an already raised balance it would run
// from 1014 to 1028.
void GameOverPop::AddCoin(int32_t num, float duration) {
    const auto start = static_cast<float>(DataManager::Instance().GetCoinNum());
    ScrollValue([this](float value) { ShowBalance(value); }, start, start + static_cast<float>(num), duration);
}

// Makes the panel's result fields and actions reachable by name from scripts; the strings have to
// match the names used there.
void GameOverPop::Describe(host::script::Class<GameOverPop>& c) {
    c.Extends<UI_Common>();
    c.Field("score", &GameOverPop::score);
    c.Field("getCoins", &GameOverPop::getCoins);
    c.Field("multipleCoins", &GameOverPop::multipleCoins);
    c.Field("boxProgress", &GameOverPop::boxProgress);
    c.Field("canClick", &GameOverPop::canClick);
    c.Field("collected", &GameOverPop::collected);
    // Wrapped because the mode arrives as a plain integer and Init takes a GameMode.
    c.Method("Init", [](GameOverPop& pop, int32_t mode, int32_t reviveNum, int32_t currentScore, int32_t best) {
        pop.Init(static_cast<GameMode>(mode), reviveNum, currentScore, best);
    });
    c.Method("CaculateCoinNum", &GameOverPop::CaculateCoinNum);
    c.Method("ClickReplay", &GameOverPop::ClickReplay);
    c.Method("ClickVideo", &GameOverPop::ClickVideo);
    c.Method("ClickCoins", &GameOverPop::ClickCoins);
    c.Method("AddCoin", &GameOverPop::AddCoin);
}

}  // namespace minigame_6
