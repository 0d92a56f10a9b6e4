// The month a challenge run is played under stays selected for as long as the run lasts, whatever the clock
// answers meanwhile.

#include "ScreensFixture.h"

#include "puzzle/services/DataManager.h"
#include "puzzle/services/DateChecker.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6::testing {
namespace {

using host::DateTime;

constexpr const char* kLevel = "0_2_1#0,0_1_1=1,0_2_1#1,5_0";

std::string Header(const DateTime& utc) {
    return DateTime::FromTicks(utc.ticks(), DateTime::Kind::Utc).ToRfc1123();
}

class ChallengeMonthTest : public GameScreensTest {
protected:
    // Level 1 of May 2025 on the in-game bar, as the monthly map starts it, while the clock still waits for the
    // time source.
    void PlayMayLevel() {
        auto& data = DataManager::Instance();
        data.SaveDownloadLevelData(2025, 5, 1, kLevel);
        StartScene();
        Seconds(2);
        ASSERT_EQ(pendingReplies.size(), 1u) << "the scene's clock asked for the time once";
        data.SelectedChallengeDate = DateTime(2025, 5, 1);
        UIManager::Instance().ShowUI(UIPanelName::GamePanel, std::nullopt, [this] {
            Bar()->SetMode(GameMode::Challange, false);
            Bar()->InitChallengeLv(1);
        });
        Seconds(3);
        ASSERT_EQ(Game().GameMode, GameMode::Challange);
        ASSERT_EQ(Game().GameSate, GameState::Playing);
    }
    int32_t SelectedMonth() { return DataManager::Instance().SelectedChallengeDate.Month(); }
};

TEST_F(ChallengeMonthTest, ALateTimeAnswerLeavesARunningLevelsMonthAlone) {
    PlayMayLevel();
    Answer(Header(DateTime(2025, 6, 18, 10, 0, 0)));
    EXPECT_TRUE(DateChecker::Instance().hasServerTime);
    EXPECT_EQ(SelectedMonth(), 5) << "the run's save and win stay under May";

    // Once the player has left the run, the next answer selects the current month again.
    Game().EndGame(true);
    UIManager::Instance().CloseUI(UIPanelName::GamePanel);
    UIManager::Instance().ShowUI(UIPanelName::MainPanel);
    Frames(2);
    DateChecker::Instance().Update4Test();
    Answer(Header(DateTime(2025, 6, 18, 10, 0, 5)));
    EXPECT_EQ(SelectedMonth(), 6);
}

}  // namespace
}  // namespace minigame_6::testing
