/*
 * Plays classic games on the PlayTest scene, from the first deal through drops, clears, holds and
 * revives to saving and replay. A test usually starts a game with chosen piece types, writes cells
 * with Fill, which needs a started board, and then drops a piece with finger movement, so that the
 * controller itself decides what the drop does. Much of what follows a drop is timed, so tests let
 * seconds pass before they read scores, revive offers or results.
 */
#include "PlayFixture.h"

#include "host/script/Class.h"
#include "puzzle/services/DataManager.h"

namespace minigame_6::testing {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// An in-game bar that lives in the scene, as the real one does.
class SceneBar : public host::Component, public GamePanelCalls {
public:
    static void Describe(host::script::Class<SceneBar>& c) { c.Extends<host::Component>(); }
};

// Both ends are included: Line(0, 0, 6) gives seven cells at y = 0 and leaves [7, 0] as the gap
// that a drop can fill.
Cells Line(int32_t y, int32_t fromX, int32_t toX) {
    Cells cells;
    for (int32_t x = fromX; x <= toX; ++x) {
        cells.emplace_back(x, y);
    }
    return cells;
}

// Every cell but [i, i] and [i, i + 1]: no line is full, no two holes side by side along x... except where
// the diagonal steps; a single cell fits, a five-cell corner nowhere.
Cells AllButTwoDiagonals() {
    Cells cells;
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            // The modulo wraps the second diagonal, so x = 7 leaves y = 7 and y = 0 open. That
            // makes exactly two holes in each line of either direction, and filling one of them
            // never completes a line.
            if (y != x && y != (x + 1) % 8) {
                cells.emplace_back(x, y);
            }
        }
    }
    return cells;
}

TEST_F(PlayTest, ABarDestroyedWithItsSceneReadsAsAbsent) {
    static bool described = false;
    if (!std::exchange(described, true)) {
        host::script::Describe<SceneBar>("Tests.SceneBar", &SceneBar::Describe);
    }
    auto* bar = host::GameObject::Create("bar")->AddComponent<SceneBar>();
    // The locator goes on returning this raw pointer after the bar has been destroyed, so Panel()
    // has to notice by itself that the component is gone. Without that, SaveOnQuit would call into
    // a dead object.
    GamePanelCalls::Locator() = [bar] { return bar; };
    StartClassic();
    EXPECT_EQ(&Game().Panel(), bar);
    host::World::Instance().Destroy(&bar->gameObject());  // the puzzle's scene is left
    Frames(1);
    EXPECT_NE(&Game().Panel(), bar);
    Game().SaveOnQuit();  // reaches the bar, which is no longer there
}

TEST_F(PlayTest, AFreshClassicGameDealsThreePiecesAndPlays) {
    StartClassic();
    EXPECT_EQ(Game().GameSate, GameState::Playing);
    for (int32_t slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(SlotEmpty(slot)) << slot;
    }
    EXPECT_TRUE(SlotEmpty(3));
    EXPECT_EQ(Sent("classic_start_game"), 1);
    EXPECT_EQ(Sent("tutorial_classic_recreate_block"), 1);
    EXPECT_EQ(eventData["classic_start_game"]["game id"].size(), 32u);
}

TEST_F(PlayTest, DraggingOverTheBoardPreviewsAndMarksTheLineItWouldComplete) {
    StartClassic({0, -1, -1});
    Fill(Line(0, 0, 6));
    fingers.Drag(SlotPoint(0), FingerFor(0, 7, 0), 4);
    Frames(4);
    EXPECT_TRUE(CellAt(7, 0).IsPreShow());
    // The horizontal line y = 0 is recorded in breakColumnList by its y; breakRowList stays empty
    // for it.
    EXPECT_EQ(Game().breakColumnList, std::vector<int32_t>{0});
    EXPECT_TRUE(Game().breakRowList.empty());

    // One cell further the old preview goes and the mark with it.
    fingers.Move(FingerFor(0, 7, 1));
    Frames(4);
    EXPECT_FALSE(CellAt(7, 0).IsPreShow());
    EXPECT_TRUE(CellAt(7, 1).IsPreShow());
    EXPECT_TRUE(Game().breakColumnList.empty());
    fingers.Up(FingerFor(0, 7, 1));
    EXPECT_FALSE(CellAt(7, 1).IsEmpty());
}

TEST_F(PlayTest, TheLineLightsOfAGameGoWithIt) {
    Template("Prefab/Prebreak_Column_8", {"spine_1"});
    host::Transform& board = *Game().MapTransform->parent();
    auto lights = [&board] {
        int32_t count = 0;
        for (host::Transform* child : board.children()) {
            count += child->gameObject().name().find("Prebreak") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    // Three games in a row make leftovers visible: if a light outlived its game, the count would
    // be 2 in the second round and 3 in the third.
    for (int32_t game = 0; game < 3; ++game) {
        StartClassic();
        Seconds(1.0f);  // a game after another one starts with its board's wave
        SetTray({0, -1, -1});
        Fill(Line(0, 0, 6));
        fingers.Drag(SlotPoint(0), FingerFor(0, 7, 0), 4);
        Frames(4);
        fingers.Up(FingerFor(0, 7, 0));
        Frames(1);
        EXPECT_EQ(lights(), 1) << "game " << game;  // one light for the line, kept while the game runs
        Game().EndGame(false);
        Frames(1);
    }
}

TEST_F(PlayTest, AStartAnimationThatEndsAfterItsGameWasLeftBuildsNothing) {
    // With holdStart the fake bar keeps the callback instead of running it, which lets the test
    // choose when the start animation ends.
    panel.holdStart = true;
    auto start = [this] {
        Store().SetInt("CLASSIC_SPECIAL_MAP_PROBABILITY", 0);  // a game on an empty board
        Game().StartGame(GameMode::Classical, false);
    };
    auto startLeft = [this, &start](bool startAgain) {
        start();
        Frames(1);
        // The callback is moved out first, because a second start stores its own callback in the
        // same field.
        auto late = std::move(panel.startCallback);
        Game().EndGame(true);  // left while the bar's start animation still plays
        if (startAgain) {
            start();
            panel.startCallback();
        }
        Frames(1);
        late();
        Frames(1);
    };
    startLeft(false);
    EXPECT_EQ(Game().GameSate, GameState::GameOver);
    EXPECT_EQ(Game().MapTransform->childCount(), 0);
    EXPECT_TRUE(SlotEmpty(0));

    startLeft(true);  // the next game is built once: one board, one piece a slot
    EXPECT_EQ(Game().GameSate, GameState::Playing);
    // A second build would show here as 128 cells on the board, and below as two cells named "0"
    // in a slot.
    EXPECT_EQ(Game().MapTransform->childCount(), 64);
    for (int32_t slot = 0; slot < 3; ++slot) {
        const auto& cells = Game().CubeBornPos[slot]->children();
        EXPECT_EQ(std::ranges::count_if(cells, [](auto* c) { return c->gameObject().name() == "0"; }), 1) << slot;
    }
}

TEST_F(PlayTest, ADropThatCompletesALineClearsItAndScoresWhenTheTextEnds) {
    StartClassic({0, 2, -1});
    Fill(Line(0, 0, 6));
    DropOn(0, 7, 0);
    EXPECT_TRUE(SlotEmpty(0));
    for (int32_t x = 0; x < 8; ++x) {
        EXPECT_TRUE(CellAt(x, 0).IsEmpty()) << x;
    }
    EXPECT_EQ(Game().score, 0) << "the points land with the end of their text";
    EXPECT_EQ(Game().PendingScore(), 16);
    Seconds(1.0f);
    // One cell, 5 for a cell lying wholly in the completed line, 10 for the line (no combo at the first clear).
    EXPECT_EQ(Game().score, 16);
    EXPECT_EQ(panel.shownScore, 16);
    EXPECT_EQ(Game().placeNum, 0);
    EXPECT_EQ(Game().combo, 0);
    EXPECT_FALSE(SlotEmpty(1)) << "a piece is left: no new deal";
}

TEST_F(PlayTest, TheLastPieceOfTheTrayBringsThreeNewOnes) {
    StartClassic({0, -1, -1});
    DropOn(0, 2, 5);
    EXPECT_FALSE(CellAt(2, 5).IsEmpty());
    EXPECT_EQ(Game().score, 1);
    EXPECT_EQ(Game().playerStep, 1);
    for (int32_t slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(SlotEmpty(slot)) << slot;
    }
    // StartClassic made the first deal and this drop the second; the tray set by hand in between
    // is not counted.
    EXPECT_EQ(Game().createCubeCount, 2);
}

TEST_F(PlayTest, ADropWhereThePieceDoesNotFitSendsItBack) {
    StartClassic({0, 2, -1});
    Fill({{4, 4}});
    DropOn(0, 4, 4);
    Seconds(0.3f);
    EXPECT_FALSE(SlotEmpty(0));
    // The way back takes time, so the holder is checked after 0.3 s; local position zero is its
    // place in the slot.
    EXPECT_EQ(Game().CubeBornPos[0]->localPosition(), host::Vector3(0.0f));
    EXPECT_EQ(Game().playerStep, 0);

    // Off the board altogether.
    DragTo(1, Screen({-360, 640}));
    Seconds(0.3f);
    EXPECT_FALSE(SlotEmpty(1));
    EXPECT_EQ(Game().GetCubeCountInMap(), 1);
}

TEST_F(PlayTest, APressWithoutADragLiftsThePieceAndPutsItBack) {
    StartClassic({0, -1, -1});
    fingers.Tap(SlotPoint(0));
    Seconds(0.3f);
    EXPECT_EQ(Game().CubeBornPos[0]->localPosition(), host::Vector3(0.0f));
    EXPECT_NEAR(Game().CubeBornPos[0]->localScale().x, Slot(0).origonalScale.x, 1e-4);
    EXPECT_EQ(Game().playerStep, 0);
    EXPECT_FALSE(SlotEmpty(0));
}

TEST_F(PlayTest, PiecesStayPutWhileTheStartSequenceRuns) {
    panel.holdStart = true;
    Game().StartGame(GameMode::Classical, false);
    EXPECT_EQ(Game().GameSate, GameState::None);
    panel.startCallback();
    SetTray({0, -1, -1});
    panel.holdStart = false;
    Game().GameSate = GameState::None;  // as during a start wave
    DropOn(0, 3, 3);
    EXPECT_TRUE(CellAt(3, 3).IsEmpty());
    EXPECT_FALSE(SlotEmpty(0));
}

TEST_F(PlayTest, ADeadEndOffersOneReviveAndADeclineEndsTheGame) {
    // A stored best of 100 keeps the score of 1 from being a new best; with a new best the game
    // ends without an offer.
    DataManager::Instance().SaveBestScore(GameMode::Classical, 100);
    StartClassic({0, 29, 29});
    // Type 29 has no place on this board, but the single cell has. The drop on [0, 0] completes no
    // line, as [0, 1] and [7, 0] stay open, so the two pieces left over make a dead end.
    Fill(AllButTwoDiagonals());
    DropOn(0, 0, 0);
    EXPECT_FALSE(CellAt(0, 0).IsEmpty());
    Seconds(0.4f);
    ASSERT_EQ(reviveOffers.size(), 1u);
    EXPECT_EQ(Game().reviveNum, 0);
    SetNow(host::DateTime(2025, 6, 18, 10, 0, 12).AddMilliseconds(500));  // the game lasted 12.5 s
    // The recorded function is the decline of the revive pop-up, so calling it plays the part of a
    // player who refuses.
    reviveOffers[0]();
    EXPECT_EQ(Game().GameSate, GameState::GameOver);
    Seconds(3.0f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], 1);
    EXPECT_EQ(Sent("classic_game_finished"), 1);
    EXPECT_EQ(eventData["classic_game_finished"]["score"], "1");
    EXPECT_EQ(eventData["classic_game_finished"]["time"], "12.5s");

    // The lost game takes no further drop.
    reviveOffers[0]();
    EXPECT_EQ(Sent("classic_game_finished"), 1);
}

TEST_F(PlayTest, ATakenReviveDealsSmallPiecesThatFitAndLosesTheHeldOne) {
    DataManager::Instance().SaveBestScore(GameMode::Classical, 100);
    StartClassic({0, 29, 29, 29});
    Fill(AllButTwoDiagonals());
    DropOn(0, 0, 0);
    Seconds(0.4f);
    ASSERT_EQ(reviveOffers.size(), 1u);
    // An accepted revive takes both calls, in this order; together they leave a new tray and an
    // empty hold slot.
    Game().ReviveShow();
    Game().PropResetBlocks();
    Frames(1);
    EXPECT_TRUE(SlotEmpty(3));
    for (int32_t slot = 0; slot < 3; ++slot) {
        ASSERT_FALSE(SlotEmpty(slot));
        const int32_t type = Slot(slot).CubeType;
        EXPECT_TRUE(type == 0 || type == 1) << type;
    }
    EXPECT_EQ(Game().GameSate, GameState::Playing);
}

TEST_F(PlayTest, ANewBestEndsWithoutARevive) {
    StartClassic({0, 29, 29});
    Game().score = 40;  // above the stored best of 0
    Fill(AllButTwoDiagonals());
    DropOn(0, 0, 0);
    EXPECT_EQ(Game().GameSate, GameState::GameOver);
    Seconds(0.5f);
    EXPECT_TRUE(reviveOffers.empty());
}

TEST_F(PlayTest, OneDeadPieceWithAnEmptyHoldSlotShowsTheHoldHint) {
    // Slot 3 is empty, so the one dead piece can still be put there, which empties the tray and
    // brings a new deal. The game therefore goes on and shows the hint instead of a revive.
    StartClassic({29, 0, -1});
    Fill(AllButTwoDiagonals());
    DropOn(1, 0, 0);
    EXPECT_TRUE(panel.holdFinger);
    EXPECT_EQ(Game().GameSate, GameState::Playing);
    Seconds(0.5f);
    EXPECT_TRUE(reviveOffers.empty());
}

TEST_F(PlayTest, TheHoldSlotTakesAPieceAndAnEmptiedTrayIsDealtAgain) {
    StartClassic({29, -1, -1});
    // The other two slots are empty, so moving this piece to the hold area empties the tray and
    // triggers the deal checked below.
    DragTo(0, FingerForWorld(0, kHoldCentre));
    ASSERT_FALSE(SlotEmpty(3));
    EXPECT_EQ(Slot(3).CubeType, 29);
    EXPECT_EQ(Sent("tutorial_classic_use_hold"), 1);
    for (int32_t slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(SlotEmpty(slot)) << "dealt anew " << slot;
    }
    EXPECT_EQ(Game().GetCubeCountInMap(), 0);
}

TEST_F(PlayTest, AnUnfinishedGameRoundTripsThroughTheStore) {
    StartClassic({0, 2, -1, 29});
    DropOn(0, 5, 6);
    ASSERT_EQ(Game().score, 1);
    // EndGame(false) keeps the game in the store and takes the board down, so MapCube has no cell
    // to return. EndGame(true), used further down, drops the saved game.
    Game().EndGame(false);
    EXPECT_TRUE(Game().MapCube(5, 6) == nullptr);

    Game().StartGame(GameMode::Classical, false);
    Seconds(1.0f);
    EXPECT_EQ(Game().GameSate, GameState::Playing);
    EXPECT_FALSE(CellAt(5, 6).IsEmpty());
    EXPECT_EQ(Game().GetCubeCountInMap(), 1);
    EXPECT_EQ(Game().score, 1);
    EXPECT_EQ(Game().playerStep, 1);
    // The slot stays empty because slot 1 still has a piece; only a tray with no pieces at all is
    // dealt again.
    EXPECT_TRUE(SlotEmpty(0));
    ASSERT_FALSE(SlotEmpty(1));
    EXPECT_EQ(Slot(1).CubeType, 2);
    EXPECT_EQ(Slot(1).ColorIndex, 3);
    ASSERT_FALSE(SlotEmpty(3));
    EXPECT_EQ(Slot(3).CubeType, 29);

    // A finished game leaves nothing to resume.
    Game().EndGame(true);
    EXPECT_FALSE(DataManager::Instance().GetClassicMapData().has_value());
    EXPECT_EQ(DataManager::Instance().GetCurrentCubeColorIndex(GameMode::Classical), -2);
}

TEST_F(PlayTest, QuittingSavesPendingPointsAndNothingAfterTheEnd) {
    StartClassic({0, 2, -1});
    Fill(Line(0, 0, 6));
    DropOn(0, 7, 0);
    // The text has not ended yet, so the 16 points exist only in PendingScore. Saving score alone
    // would lose them.
    ASSERT_EQ(Game().PendingScore(), 16);
    Game().SaveOnQuit();
    EXPECT_EQ(DataManager::Instance().GetCurrentScore(GameMode::Classical), 16);

    Game().GameSate = GameState::GameOver;
    Game().score = 99;
    Game().SaveOnQuit();
    EXPECT_EQ(DataManager::Instance().GetCurrentScore(GameMode::Classical), 16);
}

TEST_F(PlayTest, ReplayClearsTheSaveAndStartsTheModeAgain) {
    StartClassic({0, -1, -1});
    DropOn(0, 1, 1);
    Game().EndGame(false);
    // The game is resumed first, so that there is a score of 1 and a cell on [1, 1] for the replay
    // to throw away.
    Game().StartGame(GameMode::Classical, false);
    Seconds(1.0f);
    Store().SetInt("CLASSIC_SPECIAL_MAP_PROBABILITY", 0);
    Game().ReplayGame();
    Frames(2);
    // ReplayGame restarts through SetMode of the bar, and the fake bar answers by calling
    // StartGame. One entry means one restart.
    EXPECT_EQ(panel.modes.size(), 1u);
    EXPECT_EQ(Game().score, 0);
    EXPECT_EQ(Game().GetCubeCountInMap(), 0);
    EXPECT_NE(DataManager::Instance().GetCurrentCubeColorIndex(GameMode::Classical), -2);
}

}  // namespace
}  // namespace minigame_6::testing
