/*
 * Runs the home screen: finds its nodes, plays the entrance, shows balance and red dots, and leads
 * on to the other panels. InitComponent wires the buttons and starts the animations, while Show
 * refreshes what depends on saved data. The ways into classic, challenge and jigsaw play open
 * their panel and then close this one; settings, help and coins open on top of it. Challenge mode
 * also depends on downloaded levels, so a tap may only start a download, whose completion event
 * clears the tip.
 */
#include "puzzle/screens/MainPanel.h"

#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/input/Input.h"
#include "host/platform/Application.h"
#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/GameOverPop.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/DateChecker.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/Tracker.h"
#include "puzzle/services/UIManager.h"
#include "puzzle/services/Utils.h"

namespace minigame_6 {

namespace {

using host::tween::Ease;
using host::tween::Tween;

constexpr double kCoinShownMax = 999999;
constexpr float kTitleStartY = 1000.0f;
constexpr float kTitleRestY = 297.0f;
constexpr float kStep = 0.16f;
constexpr float kTitleDelay = 0.33f;
constexpr float kTitleFall = 0.33f;
constexpr float kBreath = 1.0f;
constexpr float kFingerAngle = 10.0f;
constexpr float kFingerRest = 0.5f;
constexpr float kTipSettle = 0.08f;
constexpr const char* kChallengeLevelsEvent = "DownloadChallengeLvCompleted";
constexpr int32_t kTestCoins = 10000;
constexpr int32_t kForcedBoxPieces = 2;

std::string CoinText(double coins) {
    return Utils::NumberSpFormat(coins, kCoinShownMax);
}

}  // namespace

// Asks for the per-frame Update that drives the idle timer.
MainPanel::MainPanel() {
    UseHooks(host::kUpdate);
}

void MainPanel::Awake() {
    MyEventHandler::Register(kChallengeLevelsEvent, {this, &MainPanel::OnDownloadChallengeLvCompleted});
}

// Unregisters with the same event, object and method as Awake, so that the event cannot reach a
// destroyed panel.
void MainPanel::OnDestroy() {
    MyEventHandler::Unregister(kChallengeLevelsEvent, {this, &MainPanel::OnDownloadChallengeLvCompleted});
    UI_Common::OnDestroy();
}

void MainPanel::InitComponent() {
    const bool online = host::Application::internetReachability() != host::NetworkReachability::NotReachable;
    Tracker::Instance().LogClientEvent("open_lobby_page", EventData{{"Network", online ? "1" : "2"}});
    txt_coins = getChild<host::Text>("node_top/node_coins/txt_count");
    node_title = findObject("node_title");
    effect_title = findObject("node_title/effect_title");
    img_challenge_dot = findObject("btn_challenge/img_dot");
    img_jigsaw_dot = findObject("btn_jigsaw/img_dot");
    node_error = findObject("btn_challenge/node_tip");
    tuto_jigsaw = findObject("tuto_jigsaw");
    btn_jigsaw = findObject("btn_jigsaw");
    node_finger = findObject("node_finger");
    node_jigsawlock = findObject("node_jigsawlock");

    host::Transform* classic = findChild("btn_classic");
    host::Transform* challenge = findChild("btn_challenge");
    AddClick(classic, [this] { ClickClassical(); });
    AddClick(challenge, [this] { ClickChallenge(); });
    // The jigsaw button is held as an object that may be missing, hence the null check before its
    // transform is taken.
    AddClick(btn_jigsaw ? &btn_jigsaw->transform() : nullptr, [this] { ClickJigsaw(false); });
    AddClick(findChild("node_top/btn_setting"), [this] { ClickSet(); });
    AddClick(findChild("node_top/btn_tip"), [this] { ClickTip(); });
    AddClick(findChild("node_top/node_coins"), [this] { ClickCoins(); });
    SetActive(node_finger.get(), false);
    if (node_finger) {
        Wiggle(node_finger->transform());
    }
    // The entrance dereferences all five nodes. If one is missing it is skipped, and the others
    // keep the pose they were loaded with.
    if (classic && challenge && node_title && btn_jigsaw && node_jigsawlock) {
        PlayEntrance(*classic, *challenge);
    }
}

// Start poses are set at once, then one sequence plays: 0.33 s wait, 0.33 s fall, and two steps of
// 0.16 s for the title's bounce, so the title rests after 0.98 s. The effect comes on, the three
// pops grow and settle in 0.32 s, and the classic button appears at about 1.3 s.
void MainPanel::PlayEntrance(host::Transform& classic, host::Transform& challenge) {
    host::Transform& title = node_title->transform();
    auto position = title.localPosition();
    position.y = kTitleStartY;
    title.setLocalPosition(position);
    SetActive(effect_title.get(), false);
    host::Transform* pops[] = {&challenge, &btn_jigsaw->transform(), &node_jigsawlock->transform()};
    for (host::Transform* pop : pops) {
        pop->setLocalScale({0, 0, 0});
    }
    // The classic button stays hidden until the end, already at 1.1, so that it appears large and
    // shrinks into its breathing.
    classic.gameObject().SetActive(false);
    classic.setLocalScale({1.1f, 1.1f, 1.1f});

    Tween grow = Tween::Sequence();
    Tween settle = Tween::Sequence();
    // Join runs the three scales side by side, so growing takes one step in all and settling
    // another.
    for (host::Transform* pop : pops) {
        grow.Join(host::tween::Scale(*pop, 1.1f, kStep).SetEase(Ease::OutQuad));
        settle.Join(host::tween::Scale(*pop, 1.0f, kStep).SetEase(Ease::InQuad));
    }
    // The callbacks run much later and hold this reference, so they can check that the button
    // still exists before touching it.
    host::Ref<host::Transform> classicRef(&classic);
    Tween entrance = Tween::Sequence();
    entrance.AppendInterval(kTitleDelay)
        .Append(host::tween::LocalMoveY(title, kTitleRestY, kTitleFall).SetEase(Ease::InQuad))
        .Append(host::tween::Scale(title, 1.15f, kStep).SetEase(Ease::OutQuad))
        .Append(host::tween::Scale(title, 1.0f, kStep).SetEase(Ease::InQuad))
        .AppendCallback([this] { SetActive(effect_title.get(), true); })
        .Append(grow)
        .Append(settle)
        .AppendCallback([classicRef] {
            if (!classicRef) {
                return;
            }
            classicRef->gameObject().SetActive(true);
            Tween breathe = Tween::Sequence();
            breathe.Append(host::tween::Scale(*classicRef, 0.98f, kStep))
                .OnComplete([classicRef] {
                    if (!classicRef) {
                        return;
                    }
                    // The endless part is a sequence of its own, started when the first shrink to
                    // 0.98 is done; that shrink is therefore not repeated. From there the scale
                    // swings between 1.02 and 0.98, one second each way.
                    Tween loop = Tween::Sequence();
                    loop.Append(host::tween::Scale(*classicRef, 1.02f, kBreath))
                        .Append(host::tween::Scale(*classicRef, 0.98f, kBreath))
                        .SetLoops(-1)
                        .SetTarget(classicRef.get());
                })
                .SetTarget(classicRef.get());
        })
        .SetTarget(this);
}

// Tilts the finger twice and rests: four steps of 0.16 s and a 0.5 s pause make a round of 1.14 s.
// The tween is bound to the finger, and the callers here drop the returned handle.
Tween MainPanel::Wiggle(host::Transform& finger) {
    const glm::vec3 tilted{0, 0, kFingerAngle};
    const glm::vec3 upright{0, 0, 0};
    Tween loop = Tween::Sequence();
    loop.Append(host::tween::LocalRotate(finger, tilted, kStep))
        .Append(host::tween::LocalRotate(finger, upright, kStep))
        .Append(host::tween::LocalRotate(finger, tilted, kStep))
        .Append(host::tween::LocalRotate(finger, upright, kStep))
        .AppendInterval(kFingerRest)
        .SetLoops(-1)
        .SetTarget(&finger);
    return loop;
}

void MainPanel::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    RefreshCoins();
    calTime4Ad = true;
    timeForAd = 0.0f;
    auto& data = DataManager::Instance();
    SetActive(node_error.get(), false);
    // The dot stays until ClickChallenge has recorded a successful visit.
    SetActive(img_challenge_dot.get(), !data.GetChallengeRedClick());
    SetActive(img_jigsaw_dot.get(), data.GetJigsawRedDotState());
    SetActive(node_jigsawlock.get(), !data.IsJigsawPartUnlock());
    // The first argument asks for the box check. With it set, progress equal to the target is
    // already enough to open the box popup in place of this panel. Without arguments the check is
    // off.
    if (PanelArgAt<bool>(args, 0).value_or(false) && data.GetCurrentJigsawProgress() >= data.GetBoxTargetScore()) {
        // The way back passes no flag, so the reopened home screen does not run the box check
        // again.
        std::function<void()> comeBack = [] { UIManager::Instance().ShowUI(UIPanelName::MainPanel); };
        UIManager::Instance().ShowUI(UIPanelName::BoxBonusPop, std::vector<PanelArg>{std::move(comeBack)});
        Close();
    }
    // Back on the home screen the challenge month is always today's, whatever month was picked
    // before. ClickChallenge reads it when it has to download.
    data.SelectedChallengeDate = DateChecker::Instance().GetNowTime();
}

void MainPanel::Close() {
    UI_Common::Close();
}

// Leaves the panel open and asks through the quit popup instead.
void MainPanel::DefaultClose() {
    UIManager::Instance().ShowUI(UIPanelName::QuitPop);
}

// Counts the seconds without a touch. Any touch sets the count to zero and starts it again; once
// it passes TIME_AD_MAX it stops at zero until the next touch or Show.
void MainPanel::Update() {
    if (host::Input::touchCount() > 0) {
        timeForAd = 0.0f;
        calTime4Ad = true;
        return;
    }
    if (!calTime4Ad) {
        return;
    }
    timeForAd += host::Time::deltaTime();
    if (timeForAd > TIME_AD_MAX) {
        calTime4Ad = false;
        timeForAd = 0.0f;
    }
}

void MainPanel::RefreshCoins() {
    if (txt_coins) {
        txt_coins->setText(CoinText(DataManager::Instance().GetCoinNum()));
    }
}

// The end point is the node around the coin text, not the text itself; null when the text was not
// found.
host::Transform* MainPanel::GetCoinEffectEnd() {
    return txt_coins ? txt_coins->transform().parent() : nullptr;
}

// Only the shown text runs up; the stored balance is not changed. The start is the balance at the
// time of the call: with 200 stored and num 50 the text runs from 200 to 250, so calling it after
// the 50 were stored would show 250 to 300.
void MainPanel::AddCoin(int32_t num, float duration) {
    const auto start = static_cast<float>(DataManager::Instance().GetCoinNum());
    ScrollValue(
        [this](float value) {
            if (txt_coins) {
                txt_coins->setText(CoinText(value));
            }
        },
        start, start + static_cast<float>(num), duration);
}

void MainPanel::ClickClassical() {
    SetActive(node_finger.get(), false);
    AudioManager::Instance().BtnClick();
    // The mode is chosen in the callback, where the game panel can be looked up. A player who
    // still needs the guide gets it in place of the normal start.
    UIManager::Instance().ShowUI(UIPanelName::GamePanel, std::nullopt, [] {
        auto* bar = UIManager::Instance().GetUI<GamePanel>(UIPanelName::GamePanel);
        if (!bar) {
            return;
        }
        if (DataManager::Instance().NeedGuide()) {
            bar->StartGuide(GameMode::Classical);
        } else {
            bar->SetMode(GameMode::Classical, false);
        }
    });
    Close();
}

// With level data present, this opens the challenge panel and marks the red dot as seen. Otherwise
// the player stays here, sees the tip, and the month's download is requested.
void MainPanel::ClickChallenge() {
    AudioManager::Instance().BtnClick();
    auto& data = DataManager::Instance();
    if (data.HasChallengeData()) {
        ResourceManager::Instance().UpdateLevelData();
        SetActive(node_finger.get(), false);
        data.SetChallengeRedClick(true);
        UIManager::Instance().ShowUI(UIPanelName::NewChallengeLevelPanel);
        Close();
        return;
    }
    // A tip already showing is left alone, so repeated taps do not restart its pop. The download
    // below is requested on each such tap all the same.
    if (node_error && !node_error->activeSelf()) {
        node_error->SetActive(true);
        host::Transform& tip = node_error->transform();
        tip.setLocalScale(host::Vector3(0.0f));
        Tween::Sequence()
            .Append(host::tween::Scale(tip, 1.1f, kStep))
            .Append(host::tween::Scale(tip, 1.0f, kTipSettle))
            .SetTarget(&tip);
    }
    const host::DateTime& month = data.SelectedChallengeDate;
    ResourceManager::Instance().DownloadLevelData(month.Year(), month.Month());
}

// Completion only removes the tip, and only if the data is really there; the player has to tap
// challenge again to enter.
void MainPanel::OnDownloadChallengeLvCompleted(const MyEventHandler::Data&) {
    if (DataManager::Instance().HasChallengeData()) {
        SetActive(node_error.get(), false);
    }
}

void MainPanel::ClickSet() {
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::SettingPop);
    // In test mode each opening of the settings also adds 10000 coins.
    if (UIManager::Instance().isTest) {
        DataManager::Instance().ModifyCoinNum(kTestCoins, true);
    }
}

void MainPanel::ClickTip() {
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::TipsPop, std::vector<PanelArg>{true});
}

void MainPanel::ClickCoins() {
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::GetCoinPop);
}

// Only shows the finger, whose wiggle has been looping since InitComponent. The classic, challenge
// and jigsaw clicks hide it again.
void MainPanel::TutorialClassic() {
    SetActive(node_finger.get(), true);
}

// While the jigsaw part is locked a tap does nothing at all, not even a sound. `guide` is handed
// on to the jigsaw panel: false from the normal button, true from the tutorial's.
void MainPanel::ClickJigsaw(bool guide) {
    if (!DataManager::Instance().IsJigsawPartUnlock()) {
        return;
    }
    SetActive(node_finger.get(), false);
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::JigsawPanel, std::vector<PanelArg>{guide});
    Close();
}

void MainPanel::TutorialJigsaw() {
    if (!tuto_jigsaw) {
        return;
    }
    tuto_jigsaw->SetActive(true);
    // The overlay has a button of its own with the same name as the normal one, so the search
    // starts at the overlay.
    host::Transform* entry = findChild(&tuto_jigsaw->transform(), "btn_jigsaw");
    RemoveClick(entry);  // a second call must not open the list twice
    AddClick(entry, [this] {
        // The overlay goes first, so it is gone even if ClickJigsaw returns early because the part
        // is locked.
        SetActive(tuto_jigsaw.get(), false);
        ClickJigsaw(true);
    });
    if (host::Transform* finger = findChild(&tuto_jigsaw->transform(), "node_finger")) {
        Wiggle(*finger);
    }
}

void MainPanel::TestShowPrivacy() {
    UIManager::Instance().ShowUI(UIPanelName::PrivacyPop);
}

void MainPanel::TestShowRate() {
    UIManager::Instance().ShowUI(UIPanelName::RatePop);
}

void MainPanel::TestShowBoxBonus() {
    // The arguments go by position: an empty way back first, then the forced number of pieces.
    UIManager::Instance().ShowUI(UIPanelName::BoxBonusPop,
                                 std::vector<PanelArg>{std::function<void()>{}, kForcedBoxPieces});
}

void MainPanel::CaculateCoinNum() {
    // Only logs the result for the `score` field; no coins are given.
    host::LogError("score {} coins {}", score, GameOverPop::CoinsForScore(score));
}

void MainPanel::Describe(host::script::Class<MainPanel>& c) {
    c.Extends<UI_Common>();
    // The one saved field; the node references are looked up again by path in InitComponent.
    c.Saved("score", &MainPanel::score);
    c.Method("RefreshCoins", &MainPanel::RefreshCoins);
    c.Method("AddCoin", &MainPanel::AddCoin);
    c.Method("ClickClassical", &MainPanel::ClickClassical);
    c.Method("ClickChallenge", &MainPanel::ClickChallenge);
    c.Method("ClickJigsaw", &MainPanel::ClickJigsaw);
    c.Method("ClickSet", &MainPanel::ClickSet);
    c.Method("ClickTip", &MainPanel::ClickTip);
    c.Method("ClickCoins", &MainPanel::ClickCoins);
    c.Method("TutorialClassic", &MainPanel::TutorialClassic);
    c.Method("TutorialJigsaw", &MainPanel::TutorialJigsaw);
    c.Method("TestShowPrivacy", &MainPanel::TestShowPrivacy);
    c.Method("TestShowRate", &MainPanel::TestShowRate);
    c.Method("TestShowBoxBonus", &MainPanel::TestShowBoxBonus);
    c.Method("CaculateCoinNum", &MainPanel::CaculateCoinNum);
}

}  // namespace minigame_6
