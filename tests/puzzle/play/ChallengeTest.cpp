/*
 * Plays challenge levels from their text through to the win, loss, quit or refusal, on the board
 * and canvas of PlayTest. A level's text is stored in DataManager, the game loads it, and after
 * the introduction a piece dropped on a nearly full row triggers the clear. Game state, goals and
 * the saved run change at once, while counters, sounds and the result pop-up follow as seconds are
 * stepped. Many tests therefore check the same win at several moments, and their order matters.
 */
#include "PlayFixture.h"

#include "puzzle/play/ObstacleBox.h"
#include "puzzle/play/ObstacleIce.h"
#include "puzzle/play/TargetItem.h"
#include "puzzle/services/DataManager.h"

namespace minigame_6::testing {
namespace {

constexpr int32_t kYear = 2025;
constexpr int32_t kMonth = 3;
constexpr float kIntroAndStart = 3.0f;

// Row y = 0 filled but for [7, 0], two of its cells carrying gems of kind 1; two ice blocks out of the way.
constexpr const char* kGemLevel = "0_2_1#0,0_1_1=1,0_2_1=2,0_3_-1=3,0_4_-1=4,0_5_-1=5,0_6_-1=6,0_7_-1#1,5_0=2,5_0";
// Ice on [3, 0] and a one-hit firework on [5, 0] in an otherwise full row; goals: that ice and that box.
// A score level: 10 points, row y = 0 filled but for [7, 0].
constexpr const char* kScoreLevel = "3_10#0,0_1_-1=1,0_1_-1=2,0_1_-1=3,0_1_-1=4,0_1_-1=5,0_1_-1=6,0_1_-1#";
// The # splits goals, filled cells and obstacles, and = splits the entries of a section. Goal 4_1
// is one ice and 1_1 one box. The obstacle 3,0_0 is ice at [3, 0], and 5,0_1_1 is a box at [5, 0]
// whose last number is the hits it takes.
constexpr const char* kObstacleLevel = "4_1=1_1#0,0_1_-1=1,0_2_-1=2,0_3_-1=3,0_4_-1=4,0_5_-1=6,0_6_-1#3,0_0=5,0_1_1";

class ChallengeTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        host::Transform& root = canvas->transform();
        for (const char* layer : {"node_ice", "node_bubble", "node_firework", "node_drink"}) {
            Game().ObstacleTrans.emplace_back(&Rect(layer, &root, kBoardCentre, {672, 672}).transform());
        }
        Game().TargetParent = &Rect("node_goals", &root, {0, 560}, {600, 110}).transform();
        Template("Prefab/TargetItem",
                 {"spine_effect1", "img_icon", "img_highlight", "img_ice/", "spine_effect2", "spine_tick/"},
                 {"txt_num"})
            .AddComponent<TargetItem>();
        Template("Prefab/Obstacle_Ice", {}).AddComponent<ObstacleIce>();
        Template("Prefab/Obstacle_Firework", {"img_1", "img_2", "img_3"}).AddComponent<ObstacleFirework>();
        // Works on a copy of the installed links and replaces just two of them, so the other links
        // set up by PlayTest stay in force.
        auto links = PlayLinks::Get();
        links.showChallengeGameOverPop = [this](bool win) { challengeResults.push_back(win); };
        links.leaveChallenge = [this] { left += 1; };
        PlayLinks::Install(std::move(links));
        DataManager::Instance().SelectedChallengeDate = host::DateTime(kYear, kMonth, 1, 0, 0, 0);
    }

    // Starts level `level` of the selected month with the given text, as the monthly map does.
    void StartLevel(int32_t level, const std::string& text, std::vector<int32_t> tray = {}) {
        DataManager::Instance().SaveDownloadLevelData(kYear, kMonth, level, text);
        Resume(level, std::move(tray));
    }
    // Starts a level without storing its text, so a saved run is picked up if there is one. The
    // tray is set after the wait because the pieces dealt at the start would otherwise replace it.
    void Resume(int32_t level, std::vector<int32_t> tray = {}) {
        Game().StartGame(GameMode::Challange, false);
        Game().InitChallengeLevel(level);
        Seconds(kIntroAndStart);
        if (!tray.empty()) {
            SetTray(tray);
        }
    }
    int32_t Level() { return DataManager::Instance().GetCurrentLevel(kYear, kMonth); }
    // A run counts as saved when its goal list exists and is not empty.
    bool RunSaved() {
        const auto goals = DataManager::Instance().GetGoalAndMapData().GoalList;
        return goals && !goals->empty();
    }
    // Returns the number held by the counter on screen, which lags behind GoalList while gems fly.
    // -100 stands for a missing counter, since -1 is a value a counter can really reach.
    int32_t Shown(size_t goal) {
        const TargetItem* item = Game().GoalItems.at(goal).get();
        return item ? item->Num : -100;
    }

    std::vector<bool> challengeResults;
    int32_t left = 0;
};

TEST_F(ChallengeTest, TheLastGemDecidesTheWinAtOnceAndTheResultFollowsTheBanner) {
    StartLevel(4, kGemLevel, {0, 0, 0});
    ASSERT_EQ(Game().GameSate, GameState::Playing);
    ASSERT_EQ(Game().GoalList.size(), 1u);
    EXPECT_EQ(Shown(0), 2);
    EXPECT_EQ(CellAt(0, 0).gemIndex, 1);
    EXPECT_EQ(CellAt(1, 5).IceNum, 1);
    // Saves a run first, so that finding none after the win shows it was cleared and not that it
    // never existed.
    Game().SaveOnQuit();
    ASSERT_TRUE(RunSaved());

    DropOn(0, 7, 0);
    EXPECT_EQ(Game().GameSate, GameState::GameOver) << "no piece moves once the goals are met";
    EXPECT_EQ(Game().GoalList[0].Num, 0);
    // Winning level 4 moves the month's current level to 5 in the same call as the drop, while the
    // event waits for the animation.
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(Sent("finish_level_4"), 0) << "the event goes when the winning gem lands";
    EXPECT_FALSE(RunSaved()) << "the run ends with the win, before any effect lands";
    Game().EndGame(false);  // quitting from the pause pop-up now saves nothing
    EXPECT_FALSE(RunSaved());
    EXPECT_EQ(Level(), 5);
}

TEST_F(ChallengeTest, TheHoleFillingDealSaysWhatItChoseInTheLog) {
    // The first deals of a level fill holes; the corner gap at [7, 0] is the best-scored one.
    StartLevel(4, kGemLevel);
    // The row has one gap, so the position in the log line is known in advance although the rest
    // of the line is not.
    EXPECT_TRUE(std::ranges::any_of(lines(), [](const std::string& line) {
        return line.starts_with(">>>>>>>>>>>>>>>>>>>>>>>>>>>:[targetPos:(7, 0)]");
    }));
}

TEST_F(ChallengeTest, PiecesWaitForTheGoalIntroduction) {
    DataManager::Instance().SaveDownloadLevelData(kYear, kMonth, 2, kGemLevel);
    Game().StartGame(GameMode::Challange, false);
    Game().InitChallengeLevel(2);
    Seconds(1.4f);
    EXPECT_EQ(Game().GameSate, GameState::None);
    EXPECT_EQ(std::ranges::count(sounds, "begin"), 0);
    Seconds(0.3f);
    EXPECT_EQ(std::ranges::count(sounds, "begin"), 1) << "1 s, one copy's fade, hop and flight";
    Seconds(1.0f);
    EXPECT_EQ(Game().GameSate, GameState::Playing);
}

TEST_F(ChallengeTest, TheIntroductionWaitsForCountersThatLoadLate) {
    std::vector<PlayLinks::TemplateReply> waiting;
    auto links = PlayLinks::Get();
    auto load = links.load;
    // Keeps back the replies for the counter prefab and passes other names on to the former
    // loader. That loader is captured by value because links itself is moved away below.
    links.load = [&waiting, load](const std::string& name, PlayLinks::TemplateReply reply) {
        if (name == "Prefab/TargetItem") {
            waiting.push_back(std::move(reply));
        } else {
            load(name, std::move(reply));
        }
    };
    PlayLinks::Install(std::move(links));
    DataManager::Instance().SaveDownloadLevelData(kYear, kMonth, 2, kGemLevel);
    Game().StartGame(GameMode::Challange, false);
    Game().InitChallengeLevel(2);
    Seconds(0.5f);
    for (auto& reply : waiting) {
        reply(*templates.at("Prefab/TargetItem"));
    }
    // This is 1.9 s after the start, when "begin" would already have sounded with prompt loading.
    // The silence shows that the introduction is timed from the arrival of the counters.
    Seconds(1.4f);
    EXPECT_EQ(std::ranges::count(sounds, "begin"), 0) << "the copy is still on its way";
    Seconds(0.3f);
    EXPECT_EQ(std::ranges::count(sounds, "begin"), 1);
}

// Follows one win along its timeline: at 0.5 s the counter still shows 2, at 1.0 s it shows 0 with
// the sound and the event, and by 2.7 s the result has been reported exactly once.
TEST_F(ChallengeTest, CountersLandAndTheBannerLeadsToOneResult) {
    StartLevel(4, kGemLevel, {0, 0, 0});
    DropOn(0, 7, 0);
    Seconds(0.5f);
    EXPECT_EQ(Shown(0), 2) << "the counter changes when its gems land";
    EXPECT_EQ(Sent("finish_level_4"), 0);
    Seconds(0.5f);
    EXPECT_EQ(Shown(0), 0);
    EXPECT_EQ(std::ranges::count(sounds, "levelFinish"), 1);
    EXPECT_EQ(Sent("finish_level_4"), 1);
    EXPECT_TRUE(Game().GoalItems[0]->spine_effect1->gameObject().activeSelf()) << "the counter glows as its gems land";
    EXPECT_TRUE(challengeResults.empty());
    Seconds(1.7f);
    EXPECT_FALSE(Game().GoalItems[0]->spine_effect2->gameObject().activeSelf());
    EXPECT_EQ(challengeResults, std::vector<bool>{true});
    EXPECT_FALSE(RunSaved());
}

TEST_F(ChallengeTest, ADoneCounterKeepsItsTickWhenMoreOfItsKindLand) {
    // One gem wanted, two in the row: the second lands while the first one's tick still grows.
    StartLevel(4, "0_1_1#0,0_1_1=1,0_2_1=2,0_3_-1=3,0_4_-1=4,0_5_-1=5,0_6_-1=6,0_7_-1#", {0, 0, 0});
    DropOn(0, 7, 0);
    Seconds(1.0f);
    const TargetItem& counter = *Game().GoalItems.at(0);
    // One wanted minus two landed gives -1. The number is not held at zero, so the tick has to
    // stay on for values below zero as well, and the second landing must not count as another win.
    EXPECT_EQ(counter.Num, -1);
    EXPECT_TRUE(counter.spine_tick->activeSelf());
    EXPECT_FALSE(counter.txt_num->gameObject().activeSelf());
    EXPECT_EQ(Sent("finish_level_4"), 1) << "one win";
}

TEST_F(ChallengeTest, AScoreLevelsTargetAndPointsFlyToTheBar) {
    host::Transform& root = canvas->transform();
    host::Transform& pop = Rect("node_score", &root, {0, 0}, {100, 40}).transform();
    host::Transform& target = Rect("txt_target", &root, {200, 600}, {100, 40}).transform();
    host::Transform& label = Rect("txt_currentScore", &root, {-250, 580}, {100, 40}).transform();
    // The panel takes plain pointers to transforms made in this test, and they are set before the
    // level starts because the introduction moves them.
    panel.goalPopScore = &pop;
    panel.scoreTarget = &target;
    panel.scoreLabel = &label;
    Template("Prefab/AddChallengeScore", {}, {"txt"});
    DataManager::Instance().SaveDownloadLevelData(kYear, kMonth, 7, kScoreLevel);
    Game().StartGame(GameMode::Challange, false);
    Game().InitChallengeLevel(7);
    const glm::vec3 start = pop.position();
    // The text is looked at just before it arrives: at 1.45 s less than 5 percent of the way is
    // left, and 0.2 s later it is hidden and back at its resting place.
    Seconds(1.45f);
    EXPECT_LT(glm::distance(pop.position(), target.position()), 0.05f * glm::distance(start, target.position()))
        << "one second's wait, a hop and the flight to the bar's target";
    Seconds(0.2f);
    EXPECT_FALSE(pop.gameObject().activeSelf());
    EXPECT_EQ(pop.localPosition(), glm::vec3(0.0f, -31.0f, 0.0f)) << "back at rest for the next level";

    // Brings the total to 3.15 s, past the introduction, so that the tray can be set and the drop
    // is accepted.
    Seconds(1.5f);
    SetTray({0, 0, 0});
    DropOn(0, 7, 0);
    ASSERT_EQ(EffectsNamed("Prefab/AddChallengeScore"), 1);
    const host::Transform& points = **std::ranges::find_if(Game().ShowTransform->children(), [](host::Transform* t) {
        return t->gameObject().name() == "Prefab/AddChallengeScore";
    });
    const glm::vec3 from = points.position();
    // Outwards means away from the middle of the screen, so the sign follows the side on which the
    // points appear.
    const float aside = from.x < 0.0f ? -1.0f : 1.0f;
    float outwards = 0.0f;
    glm::vec3 last = from;
    // The position is read before each frame and only while the effect still exists, so last holds
    // the final place before it vanished. The limit of 120 frames ends the loop if it never does.
    for (int frame = 0; frame < 120 && EffectsNamed("Prefab/AddChallengeScore") == 1; ++frame) {
        last = points.position();
        outwards = std::max(outwards, (last.x - from.x) * aside);
        Frames(1);
    }
    EXPECT_EQ(EffectsNamed("Prefab/AddChallengeScore"), 0);
    EXPECT_GT(outwards, 0.25f) << "the points lean outwards before they turn to the label";
    EXPECT_LT(glm::distance(last, label.position()), 0.15f * glm::distance(from, label.position()));
}

TEST_F(ChallengeTest, IceAndABoxCountAndALevelLeftMidwayResumesExactly) {
    StartLevel(9, kObstacleLevel, {0, 0, 0});
    ASSERT_EQ(Game().GoalList.size(), 2u);
    // Two counters are placed at opposite x values around the middle of their parent.
    EXPECT_EQ(Game().GoalItems[0]->transform().localPosition().x, -Game().GoalItems[1]->transform().localPosition().x);
    EXPECT_LT(Game().GoalItems[0]->transform().localPosition().x, 0.0f) << "the counters stand side by side";
    EXPECT_EQ(CellAt(3, 0).IceNum, 1);
    EXPECT_EQ(CellAt(5, 0).FireworkNum, 1);
    EXPECT_FALSE(CellAt(5, 0).IsEmpty());

    DropOn(0, 7, 0);  // the row clears: the ice melts (its cell stays), the box breaks
    EXPECT_EQ(Game().GoalList[0].Num, 0);
    EXPECT_EQ(Game().GoalList[1].Num, 0);
    EXPECT_EQ(Shown(0), 0) << "ice counts at once";
    EXPECT_FALSE(Game().GoalItems[0]->isPlayingGoAnim) << "and without the arrival bounce of a flown item";
    // GoalList already has 0 for the box while its counter still shows 1. The game is decided by
    // the list and not by what is on screen.
    EXPECT_EQ(Shown(1), 1) << "the box flies first";
    EXPECT_EQ(Game().GameSate, GameState::GameOver);
    EXPECT_EQ(Level(), 10);
    Seconds(3.0f);
    EXPECT_EQ(challengeResults, std::vector<bool>{true});
}

TEST_F(ChallengeTest, AQuitRunComesBackWithItsBoardGoalsAndObstacles) {
    // Two filled cells leave the row far from full and the box needs two hits, so the drop at [7,
    // 7] clears nothing and both goals stay at 1.
    StartLevel(9, "4_1=1_1#0,0_1_-1=1,0_2_-1#3,0_0=5,0_1_2", {0, 0, 0});
    DropOn(0, 7, 7);
    Game().EndGame(false);
    ASSERT_TRUE(RunSaved());
    Resume(9);
    // The level text has no cube at [7, 7], so finding one proves that the board came from the
    // saved run.
    EXPECT_FALSE(CellAt(7, 7).IsEmpty());
    EXPECT_FALSE(CellAt(1, 0).IsEmpty());
    EXPECT_EQ(CellAt(3, 0).IceNum, 1);
    EXPECT_EQ(CellAt(5, 0).FireworkNum, 2);
    EXPECT_EQ((std::vector<int32_t>{Game().GoalList[0].Num, Game().GoalList[1].Num}), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(Game().GameSate, GameState::Playing);
    EXPECT_EQ(left, 0);
}

TEST_F(ChallengeTest, ALostLevelClearsItsRunAndKeepsTheLevel) {
    StartLevel(3, kGemLevel, {0, 0, 0});
    Game().SaveOnQuit();
    ASSERT_TRUE(RunSaved());
    Game().reviveNum = 0;
    Game().PlayGameOverAnim();
    EXPECT_FALSE(RunSaved());
    // Level 3 was lost, so the month stays at level 1. A win would have moved it to 4.
    EXPECT_EQ(Level(), 1);
    Seconds(3.0f);
    EXPECT_EQ(challengeResults, std::vector<bool>{false});
    Game().EndGame(false);
    EXPECT_FALSE(RunSaved()) << "a lost game is never saved";
}

TEST_F(ChallengeTest, AnUnplayableLevelIsRefusedAndLeavesForTheMap) {
    const std::vector<std::string> texts{
        "",                          // no text
        "0_2_1#0,0_1",               // not three sections
        "0_0_1=4_0#0,0_1_-1#",       // nothing to do
        "0_2_1#9,0_1_-1=1,0_1_-1#",  // a cube off the board
        "0_2#0,0_1_-1=1,0_1_-1#",    // gems of no kind
    };
    // Each text gets its own level number, so no case reads what an earlier one stored.
    int32_t level = 20;
    ExpectError("is not playable");
    for (const auto& text : texts) {
        StartLevel(level++, text);
        EXPECT_EQ(Game().GameSate, GameState::GameOver) << text;
        EXPECT_TRUE(Game().GoalList.empty()) << text;
    }
    // One leave call per refused text, and none of the five moves the month's current level.
    EXPECT_EQ(left, static_cast<int32_t>(texts.size()));
    EXPECT_EQ(Level(), 1);
}

TEST_F(ChallengeTest, AnUnplayableSaveIsDroppedForAFreshStart) {
    StartLevel(5, kGemLevel);
    Game().EndGame(false);
    // Overwrites the saved run with goals but no board. Such a half save must not be resumed, and
    // it must not send the player back to the map either.
    DataManager::Instance().SaveGoalAndMapData(std::vector<LevelGoal>{{GoalType::Gem, 0, 1}}, std::nullopt);
    Resume(5);
    EXPECT_EQ(left, 0);
    ASSERT_EQ(Game().GoalList.size(), 1u);
    EXPECT_EQ(Game().GoalList[0].Num, 2) << "the level's own goals";
}

TEST_F(ChallengeTest, FreshPiecesCarryOnlyTheGemsTheGoalsStillLack) {
    // Five gems of kind 1 wanted, four already on the board: one seeded gem, never on the hold slot.
    StartLevel(6, "0_5_1#0,0_1_1=1,0_1_1=2,0_1_1=3,0_1_1#");
    // Counts the pieces with a gem over all four slots, the hold slot included. A GemPosIndex of
    // -1 means that the piece has none.
    auto gems = [this] {
        int32_t n = 0;
        for (int32_t slot = 0; slot < 4; ++slot) {
            n += !SlotEmpty(slot) && Slot(slot).GemPosIndex != -1 ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(gems(), 1);
    for (int32_t slot = 0; slot < 3; ++slot) {
        if (!SlotEmpty(slot) && Slot(slot).GemPosIndex != -1) {
            EXPECT_EQ(Slot(slot).GemIdIndex, 1);
        }
    }
    // Puts the fifth gem on the board by hand, so the goal lacks none. The tray is then reset so
    // that the gem from the first deal is not counted again.
    CellAt(0, 1).SetOccupy(2, nullptr, false, false);
    CellAt(0, 1).AddGem(1);
    SetTray({-1, -1, -1});
    Game().CreateGemInDragableCube();
    EXPECT_EQ(gems(), 0) << "five on the board: none dealt";
}

// A score goal counts upwards, unlike gems and obstacles. The state changes with the drop, but the
// current level moves from 1 to 8 after the points have landed.
TEST_F(ChallengeTest, AScoreLevelEndsAtItsTarget) {
    StartLevel(7, kScoreLevel, {0, 0, 0});
    ASSERT_EQ(Game().TargetScore, 10);
    DropOn(0, 7, 0);
    EXPECT_EQ(Game().GameSate, GameState::GameOver) << "no drop once the winning points are earned";
    EXPECT_EQ(Level(), 1) << "the points count when their text lands";
    Seconds(1.5f);
    // The goal's count stops at 10 while the game's own score runs past it.
    EXPECT_EQ(Game().GoalList[0].Num, 10) << "held at the target";
    EXPECT_GT(Game().score, 10);
    EXPECT_EQ(Level(), 8);
    Seconds(3.0f);
    EXPECT_EQ(challengeResults, std::vector<bool>{true});
}

}  // namespace
}  // namespace minigame_6::testing
