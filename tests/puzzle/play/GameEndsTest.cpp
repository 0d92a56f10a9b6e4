/*
 * Checks how a game's end and the next start affect each other: a resumed tray with no move left,
 * an empty tray in the store, a replay during the game-over sequence, and quitting inside the
 * tutorial.
 */
#include "PlayFixture.h"

#include "puzzle/services/DataManager.h"

namespace minigame_6::testing {
namespace {

// Every cell but [i, i] and [i, i + 1]: no line is full and no five-cell corner fits.
std::vector<std::pair<int32_t, int32_t>> Crowded() {
    std::vector<std::pair<int32_t, int32_t>> cells;
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            if (y != x && y != (x + 1) % 8) {
                cells.emplace_back(x, y);
            }
        }
    }
    return cells;
}

TEST_F(PlayTest, AResumedDeadTrayEndsTheGameOnceTheStartSequenceEnds) {
    DataManager::Instance().SaveBestScore(GameMode::Classical, 100);
    StartClassic({29, 29, -1});
    // The cells are written directly and no piece is dropped, so the dead end is first found when
    // the game is resumed.
    Fill(Crowded());
    Game().EndGame(false);
    Game().StartGame(GameMode::Classical, false);
    EXPECT_EQ(Game().GameSate, GameState::None);
    Seconds(1.0f);
    EXPECT_EQ(reviveOffers.size(), 1u) << "checked when play begins, with the score loaded";
}

TEST_F(PlayTest, ARestoredTrayWithEmptySlotsIsDealtAgain) {
    // Only the hold slot has a piece. It does not count as part of the tray, so three new pieces
    // are dealt, and it survives that deal.
    StartClassic({-1, -1, -1, 0});
    Game().EndGame(false);
    Game().StartGame(GameMode::Classical, false);
    Seconds(1.0f);
    for (int32_t slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(SlotEmpty(slot)) << slot;
    }
    EXPECT_FALSE(SlotEmpty(3));
}

TEST_F(PlayTest, EndingAGameCancelsItsPendingGameOverSequence) {
    StartClassic({0, 29, 29});
    Game().score = 40;  // a new best: the game-over sequence runs at once
    Fill(Crowded());
    DropOn(0, 0, 0);
    ASSERT_EQ(Game().GameSate, GameState::GameOver);
    Store().SetInt("CLASSIC_SPECIAL_MAP_PROBABILITY", 0);
    // The replay comes before the result pop-up is due. The 3 s that follow would be long enough
    // for it to open if the old sequence were still running.
    Game().ReplayGame();
    Seconds(3.0f);
    EXPECT_TRUE(results.empty()) << "the old game's result never opens over the new one";
    EXPECT_EQ(Game().GameSate, GameState::Playing);
}

TEST_F(PlayTest, QuittingDuringTheTutorialLeavesTheSavedGameAlone) {
    StartClassic({0, -1, -1});
    DropOn(0, 2, 2);
    Game().EndGame(false);
    const auto saved = DataManager::Instance().GetClassicMapData();
    ASSERT_TRUE(saved.has_value());
    Game().StartGuide(static_cast<int32_t>(GameMode::Classical));
    Seconds(0.3f);
    // The tutorial is running now, so a save here would overwrite the stored game with the
    // tutorial's board.
    Game().SaveOnQuit();
    EXPECT_EQ(DataManager::Instance().GetClassicMapData(), saved);
    EXPECT_EQ(DataManager::Instance().GetCurrentScore(GameMode::Classical), 1);
}

}  // namespace
}  // namespace minigame_6::testing
