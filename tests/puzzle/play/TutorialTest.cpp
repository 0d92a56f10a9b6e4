#include "PlayFixture.h"

#include "puzzle/services/DataManager.h"

namespace minigame_6::testing {
namespace {

bool LineEmpty(Minigame6GameManager& game, bool isRow, int32_t index) {
    for (int32_t i = 0; i < 8; ++i) {
        const CubeItem* cell = isRow ? game.MapCube(index, i) : game.MapCube(i, index);
        if (!cell || !cell->IsEmpty()) {
            return false;
        }
    }
    return true;
}

TEST_F(PlayTest, TheThreeTutorialStepsLeadIntoAClassicGameThatKeepsTheirPoints) {
    Game().StartGuide(static_cast<int32_t>(GameMode::Classical));
    EXPECT_EQ(Game().GameSate, GameState::Playing);
    Seconds(0.3f);

    // Step 1: the bar at [3, 4] clears the two vertical lines x = 3 and x = 4.
    ASSERT_FALSE(SlotEmpty(2));
    EXPECT_TRUE(CellAt(3, 4).PromptImage()->gameObject().activeSelf());
    DropOn(2, 2, 4);  // anywhere else is refused
    EXPECT_FALSE(SlotEmpty(2));
    Seconds(0.2f);
    DropOn(2, 3, 4);
    EXPECT_TRUE(LineEmpty(Game(), true, 3));
    EXPECT_TRUE(LineEmpty(Game(), true, 4));
    EXPECT_EQ(Sent("tutorial_step1"), 1);
    EXPECT_EQ(Sent("tutorial_classic_recreate_block"), 0);
    Seconds(1.0f);

    // Step 2: the corner at [3, 3] clears the horizontal lines y = 3, 4 and 5.
    ASSERT_FALSE(SlotEmpty(1));
    EXPECT_EQ(Slot(1).CubeType, 29);
    DropOn(1, 3, 3);
    for (int32_t y : {3, 4, 5}) {
        EXPECT_TRUE(LineEmpty(Game(), false, y)) << y;
    }
    EXPECT_EQ(Sent("tutorial_step2"), 1);
    Seconds(1.5f);

    // Step 3: the zigzag moves only once it is turned upright with the rotate prop.
    ASSERT_FALSE(SlotEmpty(1));
    EXPECT_EQ(Slot(1).CubeType, 12);
    DropOn(1, 3, 3);
    EXPECT_TRUE(CellAt(3, 3).IsEmpty()) << "not before rotate mode";
    std::vector<int32_t> turnable;
    Game().EnterRotateState(turnable);
    fingers.Tap(SlotPoint(1));
    EXPECT_EQ(Slot(1).CubeType, 11);
    EXPECT_TRUE(CellAt(3, 3).PromptImage()->gameObject().activeSelf());
    Seconds(0.6f);
    DropOn(1, 3, 3);
    EXPECT_FALSE(Game().InRotate);
    EXPECT_EQ(Sent("tutorial_step3_2"), 1);
    EXPECT_EQ(Game().GuideStepIndex, 4);

    // After the last step a classic game starts on an empty board with the tutorial's 22 + 90 + 144 points.
    Seconds(1.5f);
    EXPECT_FALSE(DataManager::Instance().NeedGuide());
    ASSERT_EQ(panel.modes, std::vector<bool>{true});
    EXPECT_EQ(Game().GuideStepIndex, 0);
    EXPECT_TRUE(Game().isTutorialGame);
    EXPECT_EQ(Game().score, 256);
    EXPECT_EQ(Game().GameSate, GameState::Playing);
    EXPECT_EQ(Game().GetCubeCountInMap(), 0);
}

}  // namespace
}  // namespace minigame_6::testing
