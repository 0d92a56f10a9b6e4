#include "PlayFixture.h"

#include "puzzle/play/BackDrag.h"

namespace minigame_6::testing {
namespace {

TEST_F(PlayTest, InRotateModeATapTurnsThePieceAndFourTapsBringItBack) {
    StartClassic({8, -1, -1});
    std::vector<int32_t> turnable;
    Game().EnterRotateState(turnable);
    EXPECT_EQ(turnable, std::vector<int32_t>{0});
    const std::vector<int32_t> expected{9, 10, 7, 8};
    for (int32_t expect : expected) {
        fingers.Tap(SlotPoint(0));
        EXPECT_EQ(Slot(0).CubeType, expect);
    }
    EXPECT_FALSE(Slot(0).RotateSuccess());
    fingers.Tap(SlotPoint(0));
    EXPECT_TRUE(Slot(0).RotateSuccess());
    Game().ExitRotateState();
    EXPECT_EQ(Slot(0).CubeType, 8);
    EXPECT_FALSE(Game().InRotate);
}

TEST_F(PlayTest, ALongPressInRotateModeDragsInsteadOfTurning) {
    StartClassic({8, -1, -1});
    std::vector<int32_t> turnable;
    Game().EnterRotateState(turnable);
    const glm::vec2 at = SlotPoint(0);
    fingers.Down(at);
    Seconds(0.4f);
    EXPECT_TRUE(Slot(0).InDrag());
    EXPECT_EQ(std::ranges::count(sounds, "get_block"), 1);
    fingers.Up(at);  // where it went down: the lifted piece goes back, unturned
    EXPECT_EQ(Slot(0).CubeType, 8);
}

// Gem and ice cells of a two-member group follow the picture, and the undo restores the dealt cells. A gem
// piece spends a prop only once its gem is on another cell.
TEST_F(PlayTest, TurnsOfATwoCellBarKeepTheGemOnItsCell) {
    struct Case {
        int32_t dealt;
        int32_t taps;
        int32_t type;
        int32_t gem;
        bool spends;
    };
    const std::vector<Case> cases{
        {1, 1, 2, 0, false}, {1, 2, 1, 1, true}, {1, 4, 1, 0, false}, {2, 1, 1, 1, true}, {2, 2, 2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dealt " << c.dealt << " taps " << c.taps);
        StartClassic({c.dealt, -1, -1});
        Slot(0).AddGem(0, 2);
        Slot(0).AddIce(0);
        Game().InRotate = true;
        for (int32_t i = 0; i < c.taps; ++i) {
            Slot(0).PropSetRotate();
        }
        EXPECT_EQ(Slot(0).CubeType, c.type);
        EXPECT_EQ(Slot(0).GemPosIndex, c.gem);
        EXPECT_EQ(Slot(0).IceIndex, c.gem);
        EXPECT_EQ(Slot(0).RotateSuccess(), c.spends);
        Game().ExitRotateState();
        EXPECT_EQ(Slot(0).GemPosIndex, 0);
        EXPECT_EQ(Slot(0).IceIndex, 0);
        Game().EndGame(true);
    }
}

TEST_F(PlayTest, APressIgnoredOutsidePlayDropsNothingOnRelease) {
    StartClassic({0, -1, -1});
    Game().GameSate = GameState::None;
    fingers.Down(SlotPoint(0));
    Game().GameSate = GameState::Playing;
    fingers.Move(FingerFor(0, 3, 3));
    Frames(3);
    fingers.Up(FingerFor(0, 3, 3));
    EXPECT_TRUE(CellAt(3, 3).IsEmpty());
    EXPECT_FALSE(SlotEmpty(0));
}

TEST_F(PlayTest, APressBesideASmallPieceOnItsSlotAreaLiftsIt) {
    StartClassic({0, 0, -1});
    host::GameObject& area = Game().CubeBornPos[0]->parent()->gameObject();
    area.AddComponent<host::Image>();
    area.AddComponent<BackDrag>();
    host::GameObject& bare = Game().CubeBornPos[1]->parent()->gameObject();
    bare.AddComponent<host::Image>();
    Frames(1);
    // Near the slots' corners, well away from the one-cell pieces at their centres; the piece keeps its
    // offset from the finger.
    const glm::vec2 offset(80.0f, -80.0f);
    for (int32_t slot : {0, 1}) {
        const glm::vec2 to = FingerFor(slot, 3, 3 + slot) + offset;
        fingers.Down(Screen({SlotX(slot), kTrayY}) + offset);
        fingers.Move(to);
        Frames(4);
        fingers.Up(to);
    }
    EXPECT_FALSE(CellAt(3, 3).IsEmpty()) << "the area passes the press to its piece";
    EXPECT_TRUE(SlotEmpty(0));
    EXPECT_TRUE(CellAt(3, 4).IsEmpty()) << "without the area the press misses the piece";
    EXPECT_FALSE(SlotEmpty(1));
}

TEST_F(PlayTest, ADropMarksTheLinesOfItsOwnAnchor) {
    StartClassic({0, 0, -1});
    Fill({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    // A stale mark from an earlier preview must not clear anything.
    Game().breakRowList = {2};
    DropOn(0, 5, 5);
    EXPECT_FALSE(CellAt(5, 5).IsEmpty());
    EXPECT_FALSE(CellAt(0, 0).IsEmpty());
    EXPECT_EQ(Game().combo, -1);
}

TEST_F(PlayTest, TheHintPointsAtThePlacementThatCompletesMostLines) {
    StartClassic({0, 2, -1});
    Fill({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});  // a two-cell bar completes column 0
    Game().CheckPromptBlock();
    EXPECT_EQ(Game().curPromptDrag.get(), &Slot(1));
    EXPECT_TRUE(CellAt(6, 0).PromptImage()->gameObject().activeSelf());
    EXPECT_TRUE(CellAt(7, 0).PromptImage()->gameObject().activeSelf());
    Seconds(0.4f);
    EXPECT_GT(Game().CubeBornPos[1]->localPosition().y, 0.0f);

    // Picking a piece up stops the bobbing and puts the piece back.
    fingers.Down(SlotPoint(0));
    EXPECT_EQ(Game().CubeBornPos[1]->localPosition(), host::Vector3(0.0f));
    fingers.Up(SlotPoint(0));
    EXPECT_FALSE(CellAt(6, 0).gameObject().activeSelf());
}

TEST_F(PlayTest, ASecondHintTakesThePlaceOfTheFirst) {
    StartClassic({0, 2, -1});
    Fill({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    Game().CheckPromptBlock();  // the bar completes column 0
    EXPECT_EQ(Game().curPromptDrag.get(), &Slot(1));
    Seconds(0.2f);
    Fill({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
    Game().CheckPromptBlock();  // now the single cube, first in the tray, completes column 1
    EXPECT_EQ(Game().curPromptDrag.get(), &Slot(0));
    Seconds(0.5f);
    EXPECT_EQ(Game().CubeBornPos[1]->localPosition(), host::Vector3(0.0f)) << "the first hint still bobs";
    EXPECT_FALSE(CellAt(6, 0).gameObject().activeSelf()) << "the first hint's cells stay lit";
    EXPECT_FALSE(CellAt(7, 0).gameObject().activeSelf());
    EXPECT_TRUE(CellAt(7, 1).PromptImage()->gameObject().activeSelf());
}

TEST_F(PlayTest, NoHintWhenNoPieceCompletesALine) {
    StartClassic({0, -1, -1});
    Game().CheckPromptBlock();
    EXPECT_FALSE(Game().curPromptDrag);
}

TEST_F(PlayTest, ConsecutiveClearsRaiseTheComboAndItsLinePoints) {
    StartClassic({0, 0, 0});
    const std::vector<int32_t> linesAt{0, 1, 2};
    const std::vector<int32_t> expectedCombo{0, 1, 2};
    const std::vector<int32_t> expectedPoints{16, 26, 36};  // cell, extra 5, line points
    int32_t before = 0;
    for (size_t i = 0; i < linesAt.size(); ++i) {
        std::vector<std::pair<int32_t, int32_t>> line;
        for (int32_t x = 0; x < 7; ++x) {
            line.emplace_back(x, linesAt[i]);
        }
        Fill(line);
        DropOn(static_cast<int32_t>(i), 7, linesAt[i]);
        EXPECT_EQ(Game().combo, expectedCombo[i]);
        Game().SettlePendingScore();
        EXPECT_EQ(Game().score - before, expectedPoints[i]);
        before = Game().score;
    }
}

// A seed given at start-up decides the game: two controllers made after it draw the same colours, and forgetting
// it lets the next one draw its own.
TEST_F(PlayTest, ControllersMadeAfterASeedDrawTheSameColours) {
    auto colours = [] {
        auto& game = *host::GameObject::Create("Seeded")->AddComponent<Minigame6GameManager>();
        std::vector<int32_t> drawn;
        for (int32_t i = 0; i < 24; ++i) {
            drawn.push_back(game.GetCubeColor());
        }
        return drawn;
    };
    Minigame6GameManager::SeedNewControllers(99);
    const std::vector<int32_t> first = colours();
    EXPECT_EQ(colours(), first);
    Minigame6GameManager::SeedNewControllers(std::nullopt);
    EXPECT_NE(colours(), first);  // 24 draws of eight colours: a repeat by chance is out of reach
}

}  // namespace
}  // namespace minigame_6::testing
