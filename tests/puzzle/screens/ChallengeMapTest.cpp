// The monthly map, the badge wall and the badge detail over the packed content, in June 2025.

#include "ScreensFixture.h"

#include "host/graph/GameObject.h"
#include "host/input/Input.h"
#include "host/render/Sprite.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/InputField.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/BadgeArt.h"
#include "puzzle/screens/BadgeDetailPop.h"
#include "puzzle/screens/BadgeItem.h"
#include "puzzle/screens/BadgePanel.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/screens/MonthMapItem.h"
#include "puzzle/screens/NewChallengeLevelPanel.h"
#include "puzzle/screens/TipsPop.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/UIManager.h"
#include "ui/lists/Register.h"

namespace minigame_6::testing {
namespace {

constexpr int32_t kYear = 2025;
constexpr int32_t kMonth = 6;
// Stored for every seeded level, so the levels of a month differ only in number.
constexpr const char* kLevel = "0_2_1#0,0_1_1=1,0_2_1#1,5_0";

// Drives the real screens through taps and the back key, then reads their public parts. Tests that
// need a ready map call OpenMap; those that study a missing or late month build the scene
// themselves.
class ChallengeMapTest : public GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        ui::RegisterListClasses();
        // Marks challenge mode as already played. With 0 here, the how-to would open before a
        // level starts.
        Store().SetInt("FIRST_PLAYMODE_Challange", 1);
    }
    // Fills all levels of a month, because the home screen refuses to open the map while the
    // month's levels are missing.
    static void SeedMonth(int32_t year, int32_t month) {
        for (int32_t level = 1; level <= DataManager::LEVEL_MAX; ++level) {
            DataManager::Instance().SaveDownloadLevelData(year, month, level, kLevel);
        }
    }
    // The home screen, then the map as its challenge entry opens it.
    void OpenMap() {
        // Saved before the scene starts, so the tap on the challenge entry finds June complete and
        // opens the map instead of the error note.
        SeedMonth(kYear, kMonth);
        StartScene();
        Seconds(1.5f);
        Tap(Home()->transform().Find("btn_challenge"));
        Frames(20);
        ASSERT_NE(Map(), nullptr);
        ASSERT_TRUE(Map()->IsVisible());
    }
    MainPanel* Home() { return UIManager::Instance().GetUI<MainPanel>(UIPanelName::MainPanel); }
    NewChallengeLevelPanel* Map() {
        return UIManager::Instance().GetUI<NewChallengeLevelPanel>(UIPanelName::NewChallengeLevelPanel);
    }
    BadgeDetailPop* Detail() { return UIManager::Instance().GetUI<BadgeDetailPop>(UIPanelName::BadgeDetailPop); }
    BadgePanel* Wall() { return UIManager::Instance().GetUI<BadgePanel>(UIPanelName::BadgePanel); }
    TipsPop* Tips() { return UIManager::Instance().GetUI<TipsPop>(UIPanelName::TipsPop); }
    // An object is shown only if all its parents are active too. A null object counts as not
    // shown.
    static bool Shown(const host::GameObject* o) { return o && o->activeInHierarchy(); }
    static bool Interactable(const host::GameObject* o) {
        const auto* button = o ? o->GetComponent<host::Button>() : nullptr;
        return button && button->interactable();
    }
    // Gives an empty string when the image or its sprite is missing, so a comparison with a name
    // fails instead of crashing.
    static std::string SpriteOf(const host::Image* image) {
        return image && image->sprite() ? image->sprite()->name() : "";
    }
    // Holds the key down for one frame, which makes it a single press; the two frames after the
    // release let the screens settle.
    void Escape() {
        host::Input::KeyDown(host::KeyCode::Escape);
        Frames(1);
        host::Input::KeyUp(host::KeyCode::Escape);
        Frames(2);
    }
};

// Vertices the shown graphics under `root` draw.
size_t DrawnVertices(const host::GameObject& root) {
    size_t drawn = 0;
    // The argument true also collects graphics on inactive objects, so the filter below decides
    // what counts as drawn.
    for (const host::Graphic* g : root.GetComponentsInChildren<host::Graphic>(true)) {
        drawn += g->isActiveAndEnabled() ? g->mesh().size() : 0;
    }
    return drawn;
}

// Vertices that hidden graphics anywhere in the scene hold room for, in their meshes and their texts' layouts.
size_t HeldByHidden(const host::Transform& anywhere) {
    const host::Transform* root = &anywhere;
    // Climbs to the top of the scene, so hidden screens outside the one passed in are counted as
    // well.
    while (root->parent()) {
        root = root->parent();
    }
    size_t held = 0;
    for (const host::Graphic* g : root->gameObject().GetComponentsInChildren<host::Graphic>(true)) {
        if (!g->isActiveAndEnabled()) {
            const auto* text = dynamic_cast<const host::Text*>(g);
            // Capacity is measured instead of size: a vector that was merely cleared has size 0
            // but still keeps its memory. Texts hold a second buffer in their layout, which is
            // added.
            held += g->mesh().capacity() + (text ? text->cachedTextGenerator().verts().capacity() : 0);
        }
    }
    return held;
}

// Month maps and screens left behind stay made for reuse but hold no vertices; a map paged back to draws what it
// drew before.
TEST_F(ChallengeMapTest, ScreensLeftBehindHoldNoVerticesAndDrawTheSameWhenShownAgain) {
    OpenMap();
    NewChallengeLevelPanel& map = *Map();
    // The plain pointer is kept to prove later that paging back shows the same map object, not a
    // rebuilt one.
    MonthMapItem* june = map.monthMapDic.at("2025_6").get();
    ASSERT_NE(june, nullptr);
    const size_t drawn = DrawnVertices(june->gameObject());
    // Six vertices make a quad of two triangles, so a hundred nodes draw at least 600; this shows
    // the map is really filled before it is hidden.
    ASSERT_GT(drawn, 6u * 100u) << "a hundred level nodes";

    Tap(map.btn_preMonth->transform().Find("icon"));
    Frames(20);
    ASSERT_TRUE(map.monthMapDic.contains("2025_5"));
    EXPECT_FALSE(june->gameObject().activeInHierarchy());
    EXPECT_EQ(HeldByHidden(map.transform()), 0u);

    Tap(map.btn_nextMonth->transform().Find("icon"));
    Frames(10);
    EXPECT_EQ(map.monthMapDic.at("2025_6").get(), june) << "the month's map is kept";
    // The vertices were given up while hidden, so an equal count shows that the meshes were built
    // again in full.
    EXPECT_EQ(DrawnVertices(june->gameObject()), drawn);

    Tap(map.transform().Find("node_top/btn_back"));
    Frames(20);
    ASSERT_TRUE(Home()->IsVisible());
    EXPECT_FALSE(map.IsVisible());
    // Now June's map and the whole panel are hidden, so neither may hold vertices.
    EXPECT_EQ(HeldByHidden(map.transform()), 0u);
}

TEST_F(ChallengeMapTest, TheCurrentMonthCountsDownAndAPastOneShowsTheVideoMark) {
    OpenMap();
    NewChallengeLevelPanel& map = *Map();
    EXPECT_TRUE(Shown(map.node_countdown.get()));
    // Counts to midnight on July 1, so the fixture's clock stands in the hour up to 10:00 on June
    // 18.
    EXPECT_EQ(map.txt_countdown->text(), "12d 14h");
    EXPECT_EQ(map.txt_month->text(), "Jun");
    EXPECT_FALSE(Shown(map.icon_ads.get()));
    EXPECT_TRUE(Interactable(map.btn_preMonth.get()));
    EXPECT_FALSE(Interactable(map.btn_nextMonth.get())) << "July is later than the clock";
    // The gray sprite stands for a badge that is not owned yet.
    EXPECT_EQ(SpriteOf(map.img_gold.get()), "2025_6_gray");

    Tap(map.btn_preMonth->transform().Find("icon"));
    Frames(10);
    // Paging moves the selected date itself, which the panel and DataManager share, and not just
    // the picture.
    EXPECT_EQ(YearMonth::Of(DataManager::Instance().SelectedChallengeDate), (YearMonth{kYear, 5}));
    EXPECT_FALSE(Shown(map.node_countdown.get())) << "a past month has no countdown";
    EXPECT_TRUE(Shown(map.icon_ads.get()));
    EXPECT_TRUE(Interactable(map.btn_nextMonth.get()));
    EXPECT_EQ(map.txt_month->text(), "May");
}

TEST_F(ChallengeMapTest, PagingStopsAtTheFirstListedMonth) {
    OpenMap();
    NewChallengeLevelPanel& map = *Map();
    // UpdateMonth steps from the selected date, so setting February here puts the panel one step
    // from the first listed month without paging through spring.
    DataManager::Instance().SelectedChallengeDate = host::DateTime(kYear, 2, 10);
    map.UpdateMonth(-1);
    EXPECT_EQ(YearMonth::Of(DataManager::Instance().SelectedChallengeDate), (YearMonth{kYear, 1}));
    EXPECT_FALSE(Interactable(map.btn_preMonth.get())) << "December 2024 is in no listed year";
    // Called directly because the button is disabled by now; the method has to refuse the step by
    // itself.
    map.UpdateMonth(-1);
    EXPECT_EQ(YearMonth::Of(DataManager::Instance().SelectedChallengeDate), (YearMonth{kYear, 1}))
        << "a month outside the listed years is never selected";
    EXPECT_EQ(map.txt_month->text(), "Jan");
}

TEST_F(ChallengeMapTest, AFinishedMonthIsClaimedForItsBadge) {
    auto& data = DataManager::Instance();
    // A current level one past LEVEL_MAX is how a finished month is stored; no level 101 exists.
    data.SetCurrentLevel(kYear, 5, DataManager::LEVEL_MAX + 1);
    OpenMap();
    NewChallengeLevelPanel& map = *Map();
    // The map opens on June, the clock's month, so one step back reaches the finished May.
    map.UpdateMonth(-1);
    Frames(10);
    EXPECT_TRUE(Shown(map.btn_claim.get()));
    EXPECT_FALSE(Shown(map.btn_level.get()));
    EXPECT_FALSE(Shown(map.txt_des.get()));
    EXPECT_FALSE(Shown(map.img_light.get()));
    // Finishing the levels is not enough: the badge stays gray until it is claimed.
    EXPECT_EQ(SpriteOf(map.img_gold.get()), "2025_5_gray");
    MonthMapItem* may = map.MapOf({kYear, 5});
    ASSERT_NE(may, nullptr);
    EXPECT_TRUE(Shown(may->node_finish.get())) << "the finished month's overlay";
    EXPECT_FALSE(Shown(may->node_point.get()));

    Tap(&map.btn_claim->transform());
    Frames(10);
    // One tap sets both the claim flag and the badge state, and the map and the detail popup then
    // show the badge as owned.
    EXPECT_TRUE(data.GetIsClaimGold(kYear, 5));
    EXPECT_TRUE(data.GetBadgeState(kYear, 5));
    EXPECT_FALSE(Shown(map.btn_claim.get()));
    EXPECT_TRUE(Shown(map.txt_finish.get()));
    EXPECT_TRUE(Shown(map.img_light.get()));
    EXPECT_EQ(SpriteOf(map.img_gold.get()), "2025_5");
    ASSERT_NE(Detail(), nullptr);
    EXPECT_TRUE(Detail()->IsVisible());
    EXPECT_TRUE(Shown(Detail()->img_light.get())) << "the congratulation form";
    // The popup has two icons and shows one: img_icon for an owned badge, img_ico2 for one that is
    // not.
    EXPECT_TRUE(Shown(&Detail()->img_icon->gameObject()));
    EXPECT_FALSE(Shown(&Detail()->img_ico2->gameObject()));
    EXPECT_EQ(Detail()->txt_date->text(), "May/2025");
}

TEST_F(ChallengeMapTest, TheDetailsCloseButtonWaitsForTheEntrance) {
    OpenMap();
    Tap(Map()->img_gold.get() ? &Map()->img_gold->transform() : nullptr);
    Frames(2);
    ASSERT_NE(Detail(), nullptr);
    BadgeDetailPop& detail = *Detail();
    EXPECT_FALSE(Shown(detail.img_light.get())) << "a badge not owned has no light";
    EXPECT_TRUE(Shown(&detail.img_ico2->gameObject()));
    // About 0.3 s after opening, still inside the 0.65 s in which the close button is ignored. The
    // next wait brings the total past 0.7 s, when the same tap works.
    Seconds(0.3f);
    Tap(&detail.btn_close->transform());
    EXPECT_TRUE(detail.IsVisible()) << "closed within the first 0.65 s";
    Seconds(0.4f);
    Tap(&detail.btn_close->transform());
    EXPECT_FALSE(detail.IsVisible());
    Tap(Map()->img_gold.get() ? &Map()->img_gold->transform() : nullptr);
    Frames(2);
    Tap(detail.btn_share ? &detail.btn_share->transform() : nullptr);
    EXPECT_TRUE(detail.IsVisible()) << "sharing does nothing";
}

// The parameter tells whether the device is a tablet; the body runs once for each value.
class BadgeWallTest : public ChallengeMapTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BadgeWallTest, RowsHoldThreeBadgesOnAPhoneAndFourOnATablet) {
    const bool tablet = GetParam();
    // Claimed before the wall is opened, so February is the owned badge to look for among the
    // twelve.
    DataManager::Instance().SetIsClaimGold(kYear, 2, true);
    OpenMap();
    // Set before the tap that opens the wall, since the row width depends on it.
    UIManager::Instance().IS_PAD_DEVICE = tablet;
    Tap(Map()->transform().Find("node_top/btn_gold"));
    Frames(10);
    ASSERT_NE(Wall(), nullptr);
    BadgePanel& wall = *Wall();
    EXPECT_TRUE(Map()->IsVisible()) << "the map stays open beneath";
    ASSERT_EQ(wall.allBadgeLists.size(), 12u);
    // A badge's parent is its row, so the child count of that parent is the number of badges in
    // the first row.
    host::Transform* first = wall.allBadgeLists.front()->transform().parent();
    EXPECT_EQ(first->childCount(), tablet ? 4 : 3);
    host::Transform* content = wall.transform().Find("node_main/Viewport/Content");
    int32_t rows = 0;
    for (host::Transform* child : content->children()) {
        // Content may hold other children, so only active ones with a node_layout count as rows:
        // 12 badges make 3 rows of 4 or 4 rows of 3.
        rows += child->Find("node_layout") && child->gameObject().activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(rows, tablet ? 3 : 4);
    // The list starts with January at index 0, so index 1 is February and index 2 is March, which
    // nobody claimed.
    BadgeItem& feb = *wall.allBadgeLists[1];
    EXPECT_EQ(feb.month, 2);
    EXPECT_TRUE(Shown(&feb.img_icon1->gameObject())) << "owned";
    EXPECT_FALSE(Shown(&wall.allBadgeLists[2]->img_icon1->gameObject()));

    Tap(&wall.transform().Find("node_top/btn_back")->gameObject().transform());
    Frames(5);
    EXPECT_FALSE(wall.IsVisible());
    EXPECT_TRUE(Map()->IsVisible());
}
INSTANTIATE_TEST_SUITE_P(Devices, BadgeWallTest, ::testing::Values(false, true));

TEST_F(ChallengeMapTest, TheWaveFromTheStartOfASeriesPopsEachLevelWonATenthApart) {
    OpenMap();
    NewChallengeLevelPanel& map = *Map();
    // Stands in for a series that began at level 7 and won three levels, so levels 8, 9 and 10
    // pop, starting at 0, 0.1 and 0.2 s.
    map.startLevel = 7;
    DataManager::Instance().SetCurrentLevel(kYear, kMonth, 10);
    map.Close();
    NewChallengeLevelPanel::ShowWithLevelUp(std::vector<PanelArg>{false});
    MonthMapItem& june = *map.MapOf({kYear, kMonth});
    // NodeOf takes a level counted from 1, unlike the node index in a WaveStep.
    auto scale = [&june](int32_t level) { return june.NodeOf(level)->localScale().x; };
    auto marker = [&june] { return june.node_point->transform().localScale().x; };
    EXPECT_EQ(june.node_point->transform().parent(), june.NodeOf(10)) << "the marker is on level 10";
    // Nodes waiting for their turn are shrunk to nothing at once; otherwise they would show at
    // full size before popping.
    EXPECT_FLOAT_EQ(scale(8), 0.0f);
    EXPECT_FLOAT_EQ(scale(10), 0.0f);
    EXPECT_FLOAT_EQ(scale(7), 1.0f) << "the level the series began with does not pop";
    Frames(4);  // past 0.05 s
    // A pop grows beyond full size before it settles at 1, so a scale above 1 means it is under
    // way.
    EXPECT_GT(scale(8), 1.0f);
    EXPECT_FLOAT_EQ(scale(9), 0.0f);
    Frames(6);  // past 0.15 s
    EXPECT_FLOAT_EQ(scale(8), 1.0f);
    EXPECT_GT(scale(9), 0.0f);
    EXPECT_FLOAT_EQ(scale(10), 0.0f);
    // The marker sits on level 10 and has to stay hidden until that level's turn.
    EXPECT_FLOAT_EQ(marker(), 0.0f);
    Frames(5);  // past 0.25 s
    EXPECT_GT(scale(10), 0.0f);
    EXPECT_GT(marker(), 0.0f) << "the marker pops with the last level";
    Frames(10);
    EXPECT_FLOAT_EQ(scale(10), 1.0f);
    EXPECT_FLOAT_EQ(marker(), 1.0f);
}

TEST_F(ChallengeMapTest, AMonthArrivingAfterThePlayerPagedOnIsKeptUnderItsOwnMonth) {
    SeedMonth(kYear, kMonth);
    StartScene();
    Seconds(1.5f);
    // Opens the panel directly, so the test can act in the few frames before June's map has
    // arrived.
    UIManager::Instance().ShowUI(UIPanelName::NewChallengeLevelPanel);
    Frames(3);  // the panel is made; June's map is on its way
    NewChallengeLevelPanel& map = *Map();
    // Guards the setup: if June were already loaded here, the late arrival would not be tested.
    ASSERT_EQ(map.MapOf({kYear, kMonth}), nullptr);
    map.UpdateMonth(-1);
    map.UpdateMonth(1);
    // The steps go to May, June and May again, so May is the selected month when the loads finish.
    map.UpdateMonth(-1);  // June asked twice, May shown
    Frames(10);
    MonthMapItem* june = map.MapOf({kYear, kMonth});
    MonthMapItem* may = map.MapOf({kYear, 5});
    ASSERT_NE(june, nullptr);
    ASSERT_NE(may, nullptr);
    EXPECT_FALSE(june->gameObject().activeSelf()) << "June came late: kept, not shown over May";
    EXPECT_TRUE(may->gameObject().activeSelf());
    // June was requested twice, yet a second map under node_map would raise the count to 3.
    EXPECT_EQ(map.node_map->transform().childCount(), 2) << "each month's map is made once";
    // Going back to June now shows the kept map without waiting for a load, and the count stays at
    // 2.
    map.UpdateMonth(1);
    Frames(2);
    EXPECT_TRUE(june->gameObject().activeSelf());
    EXPECT_FALSE(may->gameObject().activeSelf());
    EXPECT_EQ(map.node_map->transform().childCount(), 2);
}

TEST_F(ChallengeMapTest, ALaterYearUsesTheFirstYearsArt) {
    // The template for 2025 uses its own year, while 2031 falls back to the 2025 prefab of the
    // same month.
    EXPECT_EQ(BadgeArt::MapTemplate(2025, 3), "Prefab/MonthMap/MonthMap_2025_3");
    EXPECT_EQ(BadgeArt::MapTemplate(2031, 3), "Prefab/MonthMap/MonthMap_2025_3");
    // The clock is moved before the scene starts, so the map opens on January 2027, and that month
    // is the one seeded.
    SetNow(host::DateTime(2027, 1, 1, 0, 0, 0));
    SeedMonth(2027, 1);
    StartScene();
    Seconds(1.5f);
    Tap(Home()->transform().Find("btn_challenge"));
    Frames(20);
    ASSERT_NE(Map(), nullptr);
    NewChallengeLevelPanel& map = *Map();
    EXPECT_EQ(map.txt_countdown->text(), "31d 0h");
    // The badge sprite falls back to the first year's art as well, while the map stays filed under
    // 2027.
    EXPECT_EQ(SpriteOf(map.img_gold.get()), "2025_1_gray");
    MonthMapItem* january = map.MapOf({2027, 1});
    ASSERT_NE(january, nullptr);
    EXPECT_TRUE(january->gameObject().activeSelf());
    EXPECT_TRUE(Shown(map.btn_level.get()));
    // Paging back crosses the year, and the selected date keeps the real year 2026, not the year
    // of the art.
    map.UpdateMonth(-1);
    EXPECT_EQ(YearMonth::Of(DataManager::Instance().SelectedChallengeDate), (YearMonth{2026, 12}));
}

TEST_F(ChallengeMapTest, OnePressOfTheBackKeyActsOnTheTopmostScreenOnly) {
    OpenMap();
    Tap(Map()->transform().Find("node_top/btn_tip"));
    Frames(10);
    ASSERT_NE(Tips(), nullptr);
    ASSERT_TRUE(Tips()->IsVisible());
    // Two screens are open here, the how-to above the map. A press handled by both would close the
    // map too.
    Escape();
    EXPECT_FALSE(Tips()->IsVisible());
    EXPECT_TRUE(Map()->IsVisible()) << "the how-to closed, and only it";

    Tap(Map()->transform().Find("node_top/btn_gold"));
    Frames(10);
    ASSERT_TRUE(Wall()->IsVisible());
    Tap(&Wall()->allBadgeLists.front()->transform());
    Frames(10);
    ASSERT_TRUE(Detail()->IsVisible());
    // From here three presses undo detail, wall and map one at a time; the home screen appears
    // only after the third.
    Escape();
    EXPECT_FALSE(Detail()->IsVisible());
    EXPECT_TRUE(Wall()->IsVisible());
    Escape();
    EXPECT_FALSE(Wall()->IsVisible());
    EXPECT_TRUE(Map()->IsVisible());
    EXPECT_FALSE(Home()->IsVisible());
    Escape();
    EXPECT_FALSE(Map()->IsVisible());
    EXPECT_TRUE(Home()->IsVisible());
    // The home screen becomes visible during the press that closes the map. Had it seen that press
    // as well, the quit popup would be open; a null pointer means the popup was never made.
    UIInterface* quit = UIManager::Instance().GetUI(UIPanelName::QuitPop);
    EXPECT_TRUE(quit == nullptr || !quit->IsVisible()) << "the same press did not reach the home screen";
}

TEST_F(ChallengeMapTest, TheFirstChallengeEverShowsTheHowToBeforeItsLevel) {
    // Overrides the 1 written by SetUp, so this counts as the first challenge ever played.
    Store().SetInt("FIRST_PLAYMODE_Challange", 0);
    OpenMap();
    Seconds(1.0f);
    Tap(&Map()->btn_level->transform());
    Frames(20);
    EXPECT_FALSE(Map()->IsVisible());
    ASSERT_NE(Tips(), nullptr);
    EXPECT_TRUE(Tips()->IsVisible());
    EXPECT_NE(Game().GameSate, GameState::Playing) << "the level waits for the how-to";
    // The starting level of the series is recorded at the tap, before the how-to is closed.
    EXPECT_EQ(Map()->startLevel, 1);
    // The first-play mark is used up as soon as the how-to shows, not when it is closed.
    EXPECT_FALSE(DataManager::Instance().GetIsFirstPlayMode(GameMode::Challange));
    // Closing the how-to is what starts the waiting level; the three seconds cover the change of
    // screens.
    Tips()->ClickClose();
    Seconds(3.0f);
    EXPECT_EQ(Game().GameSate, GameState::Playing);
    EXPECT_EQ(Game().GameMode, GameMode::Challange);
}

TEST_F(ChallengeMapTest, TheHomeScreenWaitsForAMonthStillDownloading) {
    // OpenMap is not used, as it would seed June and the home screen would let the player through.
    StartScene();
    Seconds(1.5f);
    MainPanel& home = *Home();
    home.ClickChallenge();
    EXPECT_TRUE(home.IsVisible());
    EXPECT_TRUE(Shown(home.node_error.get()));
    EXPECT_TRUE(Logged("levels are not downloaded")) << "the month's download was asked for";
    // A second tap while the download is pending must change nothing: the note stays and the map
    // stays shut.
    home.ClickChallenge();
    EXPECT_TRUE(Shown(home.node_error.get()));
    EXPECT_TRUE(Shown(home.img_challenge_dot.get())) << "the red dot is not dismissed";
    // The levels are saved before the event is sent, so they are complete by the time its handlers
    // run.
    SeedMonth(kYear, kMonth);
    MyEventHandler::Brocast("DownloadChallengeLvCompleted", MyEventHandler::kEveryHandler,
                            std::vector<MyEventHandler::Value>{kYear, kMonth});
    // The event takes the note away but does not open the map by itself.
    EXPECT_FALSE(Shown(home.node_error.get()));
    EXPECT_TRUE(home.IsVisible()) << "the map waits for the next tap";
}

}  // namespace
}  // namespace minigame_6::testing

namespace minigame_6::testing {
namespace {

TEST_F(ChallengeMapTest, TheTestPanelStartsALevelOrShiftsTheClock) {
    OpenMap();
    NewChallengeLevelPanel& map = *Map();
    EXPECT_FALSE(Shown(map.obj_Test.get()));
    SetTestMode(true);
    // The test panel is hidden until the map is shown again with test mode on.
    map.Show(std::nullopt);
    ASSERT_TRUE(Shown(map.obj_Test.get()));
    ASSERT_TRUE(map.inputField_Test);
    auto& data = DataManager::Instance();
    // Leaves a saved run behind, so that the start of level 12 has something to clear.
    data.SaveGoalAndMapData(std::vector<LevelGoal>{{GoalType::Gem, 3, 1}}, std::nullopt);
    map.inputField_Test->setText("x12");
    map.TestBtnClick();
    EXPECT_EQ(data.GetCurrentLevel(kYear, kMonth), 1) << "not a number: nothing";
    // A number too high to be a level is stored as a clock shift: 905 is above LEVEL_MAX, 12 is
    // not.
    map.inputField_Test->setText("905");
    map.TestBtnClick();
    EXPECT_EQ(Store().GetInt("TestChangeGameTime"), 905);
    map.inputField_Test->setText("12");
    map.TestBtnClick();
    // A valid level becomes the month's current one, then the map closes and the level starts.
    EXPECT_EQ(data.GetCurrentLevel(kYear, kMonth), 12);
    EXPECT_FALSE(map.IsVisible());
    Seconds(3.0f);
    EXPECT_EQ(Game().GameMode, GameMode::Challange);
    EXPECT_EQ(Game().currentLevel, 12) << "the saved run was cleared: level 12 starts afresh";
}

}  // namespace
}  // namespace minigame_6::testing
