// A challenge level over the packed content: won with a dragged piece, it ends in the result pop-up, whose
// buttons pay once and lead on.

#include "ScreensFixture.h"

#include "host/clips/ClipGraphic.h"
#include "host/graph/GameObject.h"
#include "host/widgets/Text.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/screens/ChallengeGameOverPop.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/screens/NewChallengeLevelPanel.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/UIManager.h"
#include "puzzle/services/Utils.h"

namespace minigame_6::testing {
namespace {

// Wins a challenge level of June 2025 by dragging one cube into the last gap of a row, then checks
// the pop-up that opens: its pay-out, its entrance, its event and where its button leads. The
// helper that wins leaves the month one level further on, so after level 4 the pop-up offers level
// 5. Whether level 5 can start depends on its text, which a test must save itself before it
// presses the button. The last test needs no scene and asks a bare pop-up for its coins.
constexpr int32_t kYear = 2025;
constexpr int32_t kMonth = 6;  // the clock's month: the buttons of the current month
// Row y = 0 full but for [7, 0], with the level's two gems in it.
constexpr const char* kGemLevel = "0_2_1#0,0_1_1=1,0_2_1=2,0_3_-1=3,0_4_-1=4,0_5_-1=5,0_6_-1=6,0_7_-1#1,5_0=2,5_0";

class ChallengeResultTest : public GameScreensTest {
protected:
    ChallengeGameOverPop* Result() {
        return UIManager::Instance().GetUI<ChallengeGameOverPop>(UIPanelName::ChallengeGameOverPop);
    }
    MainPanel* Home() { return UIManager::Instance().GetUI<MainPanel>(UIPanelName::MainPanel); }
    // The month's progress in the store: the level to play next, so a win of level 4 moves it to
    // 5.
    int32_t Level() { return DataManager::Instance().GetCurrentLevel(kYear, kMonth); }

    // Level `level` of June 2025 started on the in-game bar, as the monthly map does, and won with a drop.
    void WinLevel(int32_t level) {
        // The level's text and the month's progress have to be stored before the level is started,
        // since both are kept by year, month and level.
        auto& data = DataManager::Instance();
        data.SaveDownloadLevelData(kYear, kMonth, level, kGemLevel);
        data.SetCurrentLevel(kYear, kMonth, level);
        StartScene();
        Seconds(2);
        Tap(Home()->GetClassicBtn());
        Seconds(3);
        ASSERT_NE(Bar(), nullptr);
        // The Classic button was only the way to get the bar on screen. Its classic game is ended
        // before the bar changes to challenge mode.
        Game().EndGame(true);
        data.SelectedChallengeDate = host::DateTime(kYear, kMonth, 1, 0, 0, 0);
        Bar()->SetMode(GameMode::Challange, false);
        Bar()->InitChallengeLv(level);
        Seconds(3);
        ASSERT_EQ(Game().GameSate, GameState::Playing);
        // The dealt piece of slot 0 gives way to a single cube, so that the one-cell gap can be
        // filled whatever was dealt.
        host::Transform& holder = *Game().CubeBornPos[0];
        Game().DestroyAllChildren(&holder);
        holder.DetachChildren();
        Game().CreateCube(0, 0, 3, false, false);
        Frames(1);
        // Cell centres lie 84 units apart from -294 on, so x = -294 + 84 * 7 = 294 and y = -294:
        // the free cell [7, 0]. The cube fills the row and takes both gems with it.
        Drop(Bar()->node_map->TransformPoint({-294.0f + 84.0f * 7.0f, -294.0f, 0.0f}));
        ASSERT_EQ(Game().GameSate, GameState::GameOver);
        Seconds(3);
        ASSERT_NE(Result(), nullptr);
        ASSERT_TRUE(Result()->IsVisible());
    }
    // The single cube of slot 0 dragged so that it lands on a world point.
    void Drop(glm::vec3 target) {
        host::Transform& holder = *Game().CubeBornPos[0];
        host::Transform& parent = *holder.parent();
        const glm::vec3 rest = holder.position();
        const glm::vec3 lift = parent.TransformPoint({0.0f, DraggableBlock::OffsetY(), 0.0f}) - parent.position();
        // The piece sits at rest + lift + rate * (finger - rest). This solves that for the finger:
        // at a rate of 1.15, a target 230 units beyond the lifted piece needs a finger path of
        // 200.
        const glm::vec3 finger = rest + (target - rest - lift) / DraggableBlock::OFFSET_RATE;
        const glm::vec2 to = host::RectTransform::WorldToScreenPoint(nullptr, finger);
        fingers.Drag(host::RectTransform::WorldToScreenPoint(nullptr, rest), to, 6);
        // The finger stays down for these frames, so the piece has followed it before the release
        // drops it.
        Frames(6);
        fingers.Up(to);
    }
    host::Transform* Button(const std::string& path) { return Result()->transform().Find(path); }
};

// Two taps and a back key follow each other without waiting for the next level. Only the first tap
// may count, which the balance (5 coins more, not 10) and the still visible pop-up show.
TEST_F(ChallengeResultTest, NextPaysOnceAndTheBackKeyThenWaitsForTheNextLevel) {
    DataManager::Instance().SaveDownloadLevelData(kYear, kMonth, 5, kGemLevel);
    WinLevel(4);
    EXPECT_FALSE(Bar()->IsVisible()) << "the result closes the bar";
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(Result()->getCoins, 5);
    Seconds(2);  // the buttons grow in
    // Read after the win and before the tap, so the difference is what the button alone pays.
    const int32_t coins = DataManager::Instance().GetCoinNum();
    Tap(Button("btn_continue"));
    Tap(Button("btn_continue"));
    MyEventHandler::BrocastOnce(UI_Common::kBackKeyEvent);
    Frames(2);
    EXPECT_EQ(DataManager::Instance().GetCoinNum(), coins + 5) << "paid once";
    EXPECT_TRUE(Result()->IsVisible()) << "the back key does nothing once the player chose";
    EXPECT_FALSE(Home()->IsVisible());
    std::string counted;  // the coin label as last shown before the next level
    // The label is read only while the pop-up is up, so what remains after the loop is the last
    // text the player saw.
    for (int frame = 0; frame < 180; ++frame) {
        if (Result()->IsVisible()) {
            counted = Button("node_success/node_coins/txt_count")->gameObject().GetComponent<host::Text>()->text();
        }
        Frames(1);
    }
    EXPECT_EQ(counted, Utils::NumberSpFormat(coins + 5, 999999)) << "the label counts up to the new balance";
    EXPECT_FALSE(Result()->IsVisible());
    EXPECT_TRUE(Bar()->IsVisible());
    EXPECT_EQ(Game().currentLevel, 5);
    // The closed pop-up still exists and keeps its texts, so the label can be read again behind
    // the new level.
    auto* balance = Button("node_success/node_coins/txt_count")->gameObject().GetComponent<host::Text>();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->text(), Utils::NumberSpFormat(coins + 5, 999999)) << "the balance counts up to the new one";
}

TEST_F(ChallengeResultTest, TheWinEntrancePlaysTheTitleAndGrowsTheButtonsPastTheDial) {
    WinLevel(4);
    Seconds(3);
    ChallengeGameOverPop& pop = *Result();
    pop.Init(Game().GoalList, true);  // the entrance again, watched from its start
    auto* title = Button("node_success/spine_title")->gameObject().GetComponent<host::clips::ClipGraphic>();
    auto* sparkle = Button("node_success/effect_deco/effect_1")->gameObject().GetComponent<host::clips::ClipGraphic>();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(sparkle, nullptr);
    host::Transform& dial = *Button("node_multiple");
    host::Transform& next = *Button("btn_continue");
    host::GameObject& rays = Button("spine_light")->gameObject();
    bool titled = false;
    bool raysBeforeTitleEnded = false;
    // Stays at -1 until the dial has settled, so the sample is taken once, and a dial that never
    // overshoots fails the check below.
    float nextAsDialSettles = -1;
    float dialPeak = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        if (!titled && title->IsPlaying()) {
            titled = true;
            EXPECT_EQ(title->ClipName(), "youwin");
            EXPECT_EQ(sparkle->ClipName(), "sparkle");
        }
        // Frames before the title is first seen playing do not count. From then on the rays must
        // stay off as long as its clip runs.
        raysBeforeTitleEnded |= titled && title->IsPlaying() && rays.activeSelf();
        dialPeak = std::max(dialPeak, dial.localScale().x);
        // The dial has to pass 1.05 first, or its small scale at the start would already count as
        // settled. The 1.0001 leaves room for rounding.
        if (nextAsDialSettles < 0 && dialPeak > 1.05f && dial.localScale().x <= 1.0001f) {
            nextAsDialSettles = next.localScale().x;
        }
    }
    EXPECT_TRUE(titled) << "the win title's clip plays";
    EXPECT_FALSE(raysBeforeTitleEnded) << "the rays wait for the title's clip";
    EXPECT_TRUE(rays.activeSelf());
    EXPECT_NEAR(nextAsDialSettles, 1.1f, 0.01f) << "the buttons overshoot while the dial settles";
    EXPECT_FLOAT_EQ(next.localScale().x, 1.0f);
}

// The event must not be sent at the click, when the next level is still to come. Two frames after
// it the count is 0, and once the bar is back it is exactly 1.
TEST_F(ChallengeResultTest, TheNextLevelEventGoesWithTheNextLevel) {
    DataManager::Instance().SaveDownloadLevelData(kYear, kMonth, 5, kGemLevel);
    WinLevel(4);
    Seconds(2);
    Result()->ClickNext(true);
    Frames(2);
    EXPECT_EQ(std::ranges::count(Events(), std::string("ad_rv_challenge_nextlevel_gameover")), 0);
    Seconds(3);
    EXPECT_TRUE(Bar()->IsVisible());
    EXPECT_EQ(std::ranges::count(Events(), std::string("ad_rv_challenge_nextlevel_gameover")), 1);
}

TEST_F(ChallengeResultTest, NextWithoutTheLevelsTextLeavesInsteadOfStartingAnEmptyBoard) {
    WinLevel(4);
    Seconds(2);
    // The case depends on level 5 having no text, so the test stops here if one is stored.
    ASSERT_FALSE(DataManager::Instance().HasChallengeLevelData(kYear, kMonth, 5));
    Tap(Button("btn_continue"));
    Frames(2);
    EXPECT_FALSE(Result()->IsVisible());
    EXPECT_FALSE(Bar()->IsVisible());
    Frames(10);
    auto* map = UIManager::Instance().GetUI<NewChallengeLevelPanel>(UIPanelName::NewChallengeLevelPanel);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsVisible()) << "the month waits on its map";
    // A start that was merely delayed would show the bar within this time.
    Seconds(2);
    EXPECT_FALSE(Bar()->IsVisible()) << "no level starts later either";
}

// The level set here is already the one after the win: winning level 30 sets 31 and pays 5,
// winning level 31 sets 32 and pays 10. The pairs hold both edges of the bands, so a limit moved
// by one level fails.
TEST_F(ChallengeResultTest, TheRewardRisesWithTheLevel) {
    ChallengeGameOverPop pop;
    // The next level after the win, and its coins.
    const std::vector<std::pair<int32_t, int32_t>> bands{{2, 5},   {31, 5},  {32, 10}, {51, 10}, {52, 20},
                                                         {76, 20}, {77, 30}, {91, 30}, {92, 50}, {101, 50}};
    for (auto [next, coins] : bands) {
        pop.currentLevel = next;
        EXPECT_EQ(pop.CaculateCoinNum(), coins) << next;
    }
}

}  // namespace
}  // namespace minigame_6::testing
