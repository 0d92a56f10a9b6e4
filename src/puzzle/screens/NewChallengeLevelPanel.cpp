/*
 * Runs the monthly challenge screen around one shared value, DataManager's SelectedChallengeDate:
 * paging changes that date and redraws. Show sets the button animation flag and calls UpdateMonth,
 * which stores the date and calls UpdateUI. That refreshes the countdown and the buttons, then
 * shows the month's map from monthMapDic, or loads its template and finishes in OnMapLoaded.
 * RefreshPanel sets currentLevel, which StartChallenge relies on before StartLevel opens GamePanel
 * and closes this panel. The static back-key methods work on whichever challenge screen is
 * visible, not just on this one.
 */
#include "puzzle/screens/NewChallengeLevelPanel.h"

#include "host/graph/GameObject.h"
#include "host/graph/Template.h"
#include "host/input/Input.h"
#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Image.h"
#include "host/widgets/InputField.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/ScrollRect.h"
#include "host/widgets/Text.h"
#include "puzzle/play/PlayLinks.h"
#include "puzzle/screens/BadgeArt.h"
#include "puzzle/screens/BadgeDetailPop.h"
#include "puzzle/screens/BadgePanel.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/screens/MonthMapItem.h"
#include "puzzle/screens/TipsPop.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/DateChecker.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/StoredValues.h"
#include "puzzle/services/UIManager.h"

#include <algorithm>

namespace minigame_6 {

namespace {

using host::tween::Ease;
using host::tween::Tween;

// The entrance of the buttons lasts 0.16 + 0.33 + 0.16 = 0.65 seconds: a wait, growth to 1.2, and
// a return to 1.
constexpr float kButtonWait = 0.16f;
constexpr float kButtonGrow = 0.33f;
constexpr float kButtonSettle = 0.16f;
constexpr float kButtonOvershoot = 1.2f;
// Where the current level's node comes to rest, as a share of the view's height from its bottom: between the
// play button and the month's header.
constexpr float kFocusHeight = 0.4f;

void Scale(host::GameObject* object, float scale) {
    if (object) {
        object->transform().setLocalScale(host::Vector3(scale));
    }
}

// What the test panel's number does: a level to play, a shift of the clock, or a stamp of the last check.
constexpr int32_t kTestShiftFirst = 901;
constexpr int32_t kTestShiftLast = 930;
constexpr int32_t kTestMonthFixed = 997;
constexpr int32_t kTestStampCheck = 998;
constexpr int32_t kTestDecember = 999;
// One key holds the whole shift range as well as the 997 and 999 values, so a newly entered number
// replaces the one before.
constexpr const char* kTestShiftKey = "TestChangeGameTime";
constexpr const char* kLastCheckKey = "LASTCHECKDATE";

}  // namespace

void NewChallengeLevelPanel::InitComponent() {
    img_light = findObject("img_light");
    node_map = findObject("node_map");
    if (node_map) {
        // Stays empty when node_map has no ScrollRect; FocusOn then still places the map but has
        // no scrolling to redirect.
        scroll_ = node_map->GetComponent<host::ScrollRect>();
    }
    img_gold = getChild<host::Image>("node_gold");
    node_countdown = findObject("node_gold/img_bg");
    txt_countdown = getChild<host::Text>("node_gold/img_bg/txt_countdown");
    txt_month = getChild<host::Text>("node_gold/txt_month");
    txt_des = findObject("node_gold/txt_des");
    txt_finish = findObject("node_gold/txt_finish");
    btn_claim = findObject("btn_claim");
    // The field is called btn_level but the object in the layout is btn_enter, so renaming either
    // means changing these paths.
    btn_level = findObject("btn_enter");
    txt_level = getChild<host::Text>("btn_enter/node_1/txt_btn");
    icon_ads = findObject("btn_enter/node_1/img_icon");
    btn_preMonth = findObject("node_gold/btn_pre");
    btn_nextMonth = findObject("node_gold/btn_next");
    AddClick(findChild("node_gold"), [this] { ClickBadgeItem(); });
    AddClick(findChild("btn_claim"), [this] { ClickClaim(); });
    AddClick(findChild("btn_enter"), [this] { StartChallenge(); });
    AddClick(findChild("node_gold/btn_pre"), [this] { UpdateMonth(-1); });
    AddClick(findChild("node_gold/btn_next"), [this] { UpdateMonth(1); });
    AddClick(findChild("node_top/btn_back"), [this] { ClickBack(); });
    AddClick(findChild("node_top/btn_tip"), [this] { ClickTips(); });
    AddClick(findChild("node_top/btn_gold"), [this] { ClickBadge(); });
    if (obj_Test) {
        AddClick(findChild(&obj_Test->transform(), "btn_ok"), [this] { TestBtnClick(); });
    }
}

// Read afresh on each call, since the date lives in DataManager and not in the panel. PausePop
// reads the same date to judge the month's progress.
YearMonth NewChallengeLevelPanel::Selected() const {
    return YearMonth::Of(DataManager::Instance().SelectedChallengeDate);
}

void NewChallengeLevelPanel::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    // A missing first argument counts as true. The flag has to be set before UpdateMonth, because
    // UpdateUI takes the buttons' starting scale from it.
    playBtnAnim = PanelArgAt<bool>(args, 0).value_or(true);
    SetActive(obj_Test.get(), UIManager::Instance().isTest);
    UpdateMonth(0);
}

// Moves the selection by `add` months; zero keeps the month and just redraws, which is how Show
// uses it. A real page turn clears playBtnAnim, so the buttons stay at full size instead of
// popping in again.
void NewChallengeLevelPanel::UpdateMonth(int32_t add) {
    if (add != 0) {
        playBtnAnim = false;
    }
    auto& data = DataManager::Instance();
    const host::DateTime date = data.SelectedChallengeDate.AddMonths(add);
    const YearMonth shown = YearMonth::Of(date);
    const YearMonth now = YearMonth::Of(DateChecker::Instance().GetNowTime());
    const std::vector<int32_t> years = data.YEAR_LIST();
    SetEnabled(btn_preMonth.get(), CanPageBack(shown, years), false);
    SetEnabled(btn_nextMonth.get(), CanPageOn(shown, now), false);
    // The selection changes only for a listed year. Paging on from December 2024 gives January
    // 2025, and if 2025 is not in the list the stored date stays in December.
    if (std::ranges::find(years, shown.year) == years.end()) {
        return;
    }
    data.SelectedChallengeDate = date;
    AudioManager::Instance().BtnClick();
    UpdateUI();
    // HasChallengeData takes no month, so it is asked after the new date is stored. Fetching here
    // gives StartChallenge a chance to find the level data already present.
    if (!data.HasChallengeData()) {
        ResourceManager::Instance().DownloadLevelData(shown.year, shown.month);
    }
}

void NewChallengeLevelPanel::UpdateUI() {
    // With the animation due, the buttons start at scale zero and stay there until PlayBtnAnim
    // grows them, which for a month not yet loaded happens in OnMapLoaded.
    const float start = playBtnAnim ? 0.0f : 1.0f;
    Scale(btn_level.get(), start);
    Scale(btn_claim.get(), start);
    RefreshTime();
    RefreshPanel();
    if (node_map) {
        // The maps of all visited months are children of node_map, so the previous month has to be
        // hidden before another is shown.
        hideChildren(&node_map->transform());
    }
    if (MonthMapItem* map = MapOf(Selected())) {
        ShowMap(*map);
        PlayBtnAnim();
    } else {
        LoadMap();
    }
}

void NewChallengeLevelPanel::RefreshTime() {
    // The clock is read once, so the month check and the countdown text work from the same moment.
    const host::DateTime now = DateChecker::Instance().GetNowTime();
    const bool current = Selected() == YearMonth::Of(now);
    SetActive(node_countdown.get(), current);
    if (current && txt_countdown) {
        txt_countdown->setText(CountdownText(now));
    }
}

// Sets the texts and buttons from the month's progress. A current level above LEVEL_MAX means that
// the last level is won: the month then offers the claim button, or the finished text and the
// light once claimed. Otherwise the play button is shown.
void NewChallengeLevelPanel::RefreshPanel() {
    auto& data = DataManager::Instance();
    const YearMonth month = Selected();
    const YearMonth now = YearMonth::Of(DateChecker::Instance().GetNowTime());
    currentLevel = data.GetCurrentLevel(month.year, month.month);
    if (txt_month) {
        txt_month->setText(MonthName(month.month));
    }
    // Every month except the current one carries the ads icon on its play button.
    SetActive(icon_ads.get(), month != now);
    bool gray = true;
    if (currentLevel > DataManager::LEVEL_MAX) {
        const bool claimed = data.GetIsClaimGold(month.year, month.month);
        SetActive(btn_claim.get(), !claimed);
        SetActive(txt_des.get(), false);
        SetActive(txt_finish.get(), claimed);
        SetActive(img_light.get(), claimed);
        SetActive(btn_level.get(), false);
        // The badge gets its colours only after the claim: an unfinished month and a finished but
        // unclaimed one both ask for the gray picture.
        gray = !claimed;
    } else {
        SetActive(btn_claim.get(), false);
        SetActive(txt_finish.get(), false);
        SetActive(img_light.get(), false);
        SetActive(txt_des.get(), true);
        SetActive(btn_level.get(), true);
    }
    // The callback holds its own reference to the image and checks it, since the sprite may come
    // after the image is gone. A failed load leaves the old sprite in place.
    host::Ref<host::Image> badge = img_gold;
    BadgeArt::Load(*this, month.year, month.month, gray, [badge](const std::shared_ptr<host::Sprite>& sprite) {
        if (badge && sprite) {
            badge->setSprite(sprite);
        }
    });
    // This has to follow the branches above, which may have switched a button on: a month that has
    // not begun can be neither played nor claimed.
    if (month > now) {
        SetActive(btn_claim.get(), false);
        SetActive(btn_level.get(), false);
    }
}

// Null tells the callers that no map has been made for the month yet; UpdateUI answers it by
// loading one.
MonthMapItem* NewChallengeLevelPanel::MapOf(YearMonth month) const {
    const auto found = monthMapDic.find(month.Key());
    return found != monthMapDic.end() ? found->second.get() : nullptr;
}

void NewChallengeLevelPanel::LoadMap() {
    // The month is fixed here and carried into the callback, because the player may page on before
    // the template arrives.
    const YearMonth month = Selected();
    if (!loading_.insert(month.Key()).second) {
        return;  // asked for already: it is shown when it arrives, if its month is still selected
    }
    ResourceManager::Instance().Load<host::Template>(
        BadgeArt::MapTemplate(month.year, month.month),
        host::Bind(this, [month](NewChallengeLevelPanel& self, const std::shared_ptr<host::Template>& map) {
            self.OnMapLoaded(month, map);
        }));
}

void NewChallengeLevelPanel::OnMapLoaded(YearMonth month, const std::shared_ptr<host::Template>& map) {
    // Cleared before any check, so that a month whose load failed can be asked for again on a
    // later visit.
    loading_.erase(month.Key());
    if (!map || !node_map || MapOf(month)) {
        return;
    }
    host::GameObject* instance = map->Instantiate(&node_map->transform());
    auto* item = instance ? instance->GetComponent<MonthMapItem>() : nullptr;
    if (!item) {
        return;
    }
    // Stored even if the player has moved on: the hidden instance is then ready for the next visit
    // and no second load is needed.
    monthMapDic[month.Key()] = item;
    if (month != Selected() || !IsVisible()) {
        instance->SetActive(false);
        return;
    }
    ShowMap(*item);
    PlayBtnAnim();
}

// Init comes before FocusOn, which reads the item's currentLv and the positions of its nodes.
void NewChallengeLevelPanel::ShowMap(MonthMapItem& map) {
    map.gameObject().SetActive(true);
    map.Init();
    FocusOn(map);
}

void NewChallengeLevelPanel::FocusOn(MonthMapItem& map) {
    auto* content = dynamic_cast<host::RectTransform*>(&map.transform());
    auto* view = node_map ? dynamic_cast<host::RectTransform*>(&node_map->transform()) : nullptr;
    // A finished month stands at LEVEL_MAX + 1, so the number is capped before a node is looked
    // up. The check below lets such a month pass without a node, since its top is shown instead.
    host::Transform* node = map.NodeOf(std::min(map.currentLv, DataManager::LEVEL_MAX));
    if (!content || !view || (!node && map.currentLv <= DataManager::LEVEL_MAX)) {
        return;
    }
    if (scroll_) {
        // The one ScrollRect serves all months, so it is pointed at the map now shown. Stopping it
        // keeps leftover momentum from carrying the new map away from the position set below.
        scroll_->content = content;
        scroll_->StopMovement();
    }
    const float viewHeight = view->rect().height;
    const float contentHeight = content->rect().height;
    // Zero shows the bottom of the path and `lowest` its top. A view of 1000 over a path of 3000
    // gives -2000; a path shorter than the view gives 0, which also keeps the clamp's bounds in
    // order.
    const float lowest = std::min(0.0f, viewHeight - contentHeight);
    glm::vec2 at = content->anchoredPosition();
    if (map.currentLv > DataManager::LEVEL_MAX) {
        at.y = lowest;  // a finished month shows its top, with the trophy
    } else {
        // Measures the node from the bottom edge of the content. In a view of 1000, a node at 1500
        // gives 400 - 1500 = -1100; one at 200 would give 200 and is held at 0, so no gap opens
        // below the path.
        const float nodeY = content->InverseTransformPoint(node->position()).y - content->rect().y;
        at.y = std::clamp(viewHeight * kFocusHeight - nodeY, lowest, 0.0f);
    }
    content->setAnchoredPosition(at);
}

void NewChallengeLevelPanel::PlayBtnAnim() {
    // Without the flag UpdateUI has already put both buttons at full size, so there is nothing to
    // play.
    if (!playBtnAnim || !btn_level || !btn_claim) {
        return;
    }
    host::Transform& play = btn_level->transform();
    host::Transform& claim = btn_claim->transform();
    // Both buttons are scaled together although RefreshPanel shows at most one of them, so the
    // animation need not know which.
    Tween::Sequence()
        .AppendInterval(kButtonWait)
        .Append(host::tween::Scale(play, kButtonOvershoot, kButtonGrow).SetEase(Ease::OutQuad))
        .Join(host::tween::Scale(claim, kButtonOvershoot, kButtonGrow).SetEase(Ease::OutQuad))
        .Append(host::tween::Scale(play, 1.0f, kButtonSettle).SetEase(Ease::InQuad))
        .Join(host::tween::Scale(claim, 1.0f, kButtonSettle).SetEase(Ease::InQuad))
        .SetTarget(this);
}

void NewChallengeLevelPanel::LevelupAnim() {
    if (MonthMapItem* map = MapOf(Selected())) {
        // startLevel is the level StartChallenge last opened, so the wave begins there. A map
        // still loading has nothing to animate.
        map->PlayAnim(startLevel);
    }
}

void NewChallengeLevelPanel::StartChallenge() {
    if (currentLevel > DataManager::LEVEL_MAX) {
        return;
    }
    AudioManager::Instance().BtnClick();
    auto& data = DataManager::Instance();
    const YearMonth month = Selected();
    // Without the level's data the press only starts the download: the panel stays open and the
    // player has to press again.
    if (!data.HasChallengeLevelData(month.year, month.month, currentLevel)) {
        ResourceManager::Instance().DownloadLevelData(month.year, month.month);
        return;
    }
    startLevel = currentLevel;
    StartLevel(currentLevel, true);
    if (!data.IsCurrentMonth()) {
        PlayLinks::LogClientEvent("ad_rv_challenge_nextlevel_home");
    }
}

// The callback captures plain values and not the panel, which is closed right after the request to
// show GamePanel.
void NewChallengeLevelPanel::StartLevel(int32_t level, bool howToFirst) {
    UIManager::Instance().ShowUI(UIPanelName::GamePanel, std::nullopt, [level, howToFirst] {
        auto* bar = UIManager::Instance().GetUI<GamePanel>(UIPanelName::GamePanel);
        if (!bar) {
            return;
        }
        // The mode is set before InitChallengeLv on both paths, with and without the how-to.
        bar->SetMode(GameMode::Challange, false);
        auto& data = DataManager::Instance();
        if (!howToFirst || !data.GetIsFirstPlayMode(GameMode::Challange)) {
            bar->InitChallengeLv(level);
            return;
        }
        host::Ref<GamePanel> target(bar);
        // Handed to TipsPop as its second argument, so the level waits for the pop-up. The
        // reference is checked because GamePanel may be gone by then.
        std::function<void()> start = [target, level] {
            if (target) {
                target->InitChallengeLv(level);
            }
        };
        UIManager::Instance().ShowUI(UIPanelName::TipsPop, std::vector<PanelArg>{false, std::move(start)});
        // Marked as soon as the pop-up is requested, so the next challenge game goes straight to
        // its level.
        data.SetNotFirstPlayMode(GameMode::Challange);
    });
    Close();
}

void NewChallengeLevelPanel::ClickClaim() {
    AudioManager::Instance().BtnClick();
    const YearMonth month = Selected();
    // The claim is stored before RefreshPanel runs below, as that reads it back to swap the button
    // for the finished text and load the coloured badge.
    DataManager::Instance().SetIsClaimGold(month.year, month.month, true);
    UIManager::Instance().ShowUI(UIPanelName::BadgeDetailPop, std::nullopt, [month] {
        if (auto* pop = UIManager::Instance().GetUI<BadgeDetailPop>(UIPanelName::BadgeDetailPop)) {
            pop->Init(true, month.year, month.month);
        }
    });
    SetActive(btn_claim.get(), false);
    RefreshPanel();
}

void NewChallengeLevelPanel::ClickBadgeItem() {
    AudioManager::Instance().BtnClick();
    const YearMonth month = Selected();
    UIManager::Instance().ShowUI(UIPanelName::BadgeDetailPop, std::nullopt, [month] {
        if (auto* pop = UIManager::Instance().GetUI<BadgeDetailPop>(UIPanelName::BadgeDetailPop)) {
            // Unlike ClickClaim, which passes true, this asks for the badge's state, because the
            // badge can be tapped in any month.
            pop->Init(DataManager::Instance().GetBadgeState(month.year, month.month), month.year, month.month);
        }
    });
}

void NewChallengeLevelPanel::ClickBadge() {
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::BadgePanel);
}

void NewChallengeLevelPanel::ClickTips() {
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::TipsPop, std::vector<PanelArg>{false});
}

void NewChallengeLevelPanel::ClickBack() {
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::MainPanel);
    Close();
}

void NewChallengeLevelPanel::DefaultClose() {
    BackOnChallengeScreens();
}

void NewChallengeLevelPanel::Update() {
    PollBack(*this);
}

// Called every frame. TakeBackPress stands last in the condition, so it is reached only for an
// Escape press that no event handler will answer.
void NewChallengeLevelPanel::PollBack(const UI_Common& panel) {
    // Escape is polled besides the back-key event: when a panel holds the key, the event answers the press.
    if (!panel.IsVisible() || !host::Input::GetKeyDown(host::KeyCode::Escape) ||
        MyEventHandler::IsEventRegistered(kBackKeyEvent) || !TakeBackPress()) {
        return;
    }
    BackOnChallengeScreens();
}

void NewChallengeLevelPanel::BackOnChallengeScreens() {
    UIManager& panels = UIManager::Instance();
    // A panel that was never made and one that is hidden both count as absent.
    auto visible = [&panels](UIPanelName id) {
        UIInterface* panel = panels.GetUI(id);
        return panel && panel->IsVisible() ? panel : nullptr;
    };
    // The order of the branches is the stacking order, topmost first, and exactly one acts: with
    // the tips over the map, the first press closes the tips and the next one leaves the map.
    if (UIInterface* tips = visible(UIPanelName::TipsPop)) {
        tips->Close();
    } else if (UIInterface* detail = visible(UIPanelName::BadgeDetailPop)) {
        detail->Close();
    } else if (visible(UIPanelName::BadgePanel)) {
        if (auto* wall = panels.GetUI<BadgePanel>(UIPanelName::BadgePanel)) {
            wall->GoBack();
        }
    } else if (UIInterface* map = visible(UIPanelName::NewChallengeLevelPanel)) {
        // The main panel is requested before the map closes, as in ClickBack.
        panels.ShowUI(UIPanelName::MainPanel);
        map->Close();
    }
}

void NewChallengeLevelPanel::ShowWithLevelUp(const PanelArgs& args) {
    UIManager::Instance().ShowUI(UIPanelName::NewChallengeLevelPanel, args, [] {
        if (auto* map = UIManager::Instance().GetUI<NewChallengeLevelPanel>(UIPanelName::NewChallengeLevelPanel)) {
            map->LevelupAnim();
        }
    });
}

// The test starts call this before StartLevel, so that the data of an earlier challenge game is
// not left stored for the new level.
void NewChallengeLevelPanel::ClearChallengeRun() {
    auto& data = DataManager::Instance();
    data.SaveGoalAndMapData(std::nullopt, std::nullopt);
    data.SaveObstacleChallenge(std::nullopt);
    data.SaveBlockDataChallenge(std::nullopt);
}

void NewChallengeLevelPanel::TestBtnClick() {
    if (!inputField_Test) {
        return;
    }
    int32_t value = 0;
    try {
        size_t used = 0;
        value = std::stoi(inputField_Test->text(), &used);
        // stoi stops at the first character that does not fit: "12abc" yields 12 with 2 characters
        // used out of 5, and is refused. Empty text and numbers too large for an int throw and end
        // in the catch.
        if (used != inputField_Test->text().size()) {
            return;
        }
    } catch (const std::exception&) {
        return;  // not a number: nothing to do
    }
    auto& data = DataManager::Instance();
    const YearMonth month = Selected();
    if (value >= 1 && value <= DataManager::LEVEL_MAX) {
        // Overwrites the selected month's stored progress, so the map will show this level as the
        // current one.
        data.SetCurrentLevel(month.year, month.month, value);
        ClearChallengeRun();
        StartLevel(value, false);
    } else if ((value >= kTestShiftFirst && value <= kTestShiftLast) || value == kTestMonthFixed ||
               value == kTestDecember) {
        StoredValues::SetInt(kTestShiftKey, value);
    } else if (value == kTestStampCheck) {
        StoredValues::SetDate(kLastCheckKey, DateChecker::Instance().GetNowTime());
    }
    // Reached for every whole number, even one that matched no branch and stored nothing.
    DateChecker::Instance().Update4Test();
}

// Opens the level held in the Level field without touching the month's stored progress or
// startLevel.
void NewChallengeLevelPanel::TestStartChallenge() {
    ClearChallengeRun();
    StartLevel(Level, false);
}

void NewChallengeLevelPanel::Describe(host::script::Class<NewChallengeLevelPanel>& c) {
    c.Extends<UI_Common>();
    c.Saved("Level", &NewChallengeLevelPanel::Level);
    // InitComponent finds the other objects by path but not these two test objects, which are
    // registered as Saved instead.
    c.Saved("obj_Test", &NewChallengeLevelPanel::obj_Test);
    c.Saved("inputField_Test", &NewChallengeLevelPanel::inputField_Test);
    c.Field("currentLevel", &NewChallengeLevelPanel::currentLevel);
    c.Field("startLevel", &NewChallengeLevelPanel::startLevel);
    c.Field("playBtnAnim", &NewChallengeLevelPanel::playBtnAnim);
    c.Method("UpdateMonth", &NewChallengeLevelPanel::UpdateMonth);
    c.Method("LevelupAnim", &NewChallengeLevelPanel::LevelupAnim);
    c.Method("StartChallenge", &NewChallengeLevelPanel::StartChallenge);
    c.Method("ClickClaim", &NewChallengeLevelPanel::ClickClaim);
    c.Method("ClickBadgeItem", &NewChallengeLevelPanel::ClickBadgeItem);
    c.Method("ClickBadge", &NewChallengeLevelPanel::ClickBadge);
    c.Method("ClickTips", &NewChallengeLevelPanel::ClickTips);
    c.Method("ClickBack", &NewChallengeLevelPanel::ClickBack);
    c.Method("TestBtnClick", &NewChallengeLevelPanel::TestBtnClick);
    c.Method("TestStartChallenge", &NewChallengeLevelPanel::TestStartChallenge);
}

}  // namespace minigame_6
