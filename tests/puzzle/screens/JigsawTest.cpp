// The jigsaw collection over the packed content: what a reward box grants and stores, how a dropped piece finds
// its slot, the tray and the cards, and the screens' ways in and out.

#include "ScreensFixture.h"

#include "host/clips/ClipData.h"
#include "host/graph/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "puzzle/play/DraggablePuzzle.h"
#include "puzzle/screens/BoxBonusPop.h"
#include "puzzle/screens/GameOverPop.h"
#include "puzzle/screens/JigsawDetailPanel.h"
#include "puzzle/screens/JigsawInfoPop.h"
#include "puzzle/screens/JigsawPanel.h"
#include "puzzle/screens/JigsawTipsPop.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/screens/ViewUnits.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/UIManager.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

namespace minigame_6::testing {
namespace {

using Grant = BoxBonusPop::GrantedPiece;
using Slot = JigsawDetailPanel::SlotView;

// The screens under test work on this same instance, so what a test stores through it is what they
// read, and what they grant can be checked through it.
DataManager& Data() {
    return DataManager::Instance();
}

// Works on a copy, so the caller's list keeps its order. It is used where the stored or granted
// order is shuffled and just the set of pieces can be compared.
std::vector<int32_t> Sorted(std::vector<int32_t> list) {
    std::ranges::sort(list);
    return list;
}

// Pieces are numbered from 0, so a picture with 7 pieces gives 0 to 6.
std::vector<int32_t> AllPieces(int32_t picture) {
    std::vector<int32_t> all(static_cast<size_t>(Data().GetJigsawPuzzleCount(picture)));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Picture `picture` is the one boxes fill, owning `owned`; the pictures before it are owned whole.
void OwnUpTo(int32_t picture, std::vector<int32_t> owned) {
    // Saving owned pieces takes no picture number: the list lands on whichever picture is current.
    // The index therefore has to be set before every save.
    for (int32_t p = 0; p < picture; ++p) {
        Data().SetCurrentJigsawIndex(p);
        Data().SaveOwnJigsawPuzzle(AllPieces(p));
    }
    // Done after the loop so that `picture` is left as the current one, which is where the next
    // box starts filling. For picture 0 the loop does nothing and this is all that happens.
    Data().SetCurrentJigsawIndex(picture);
    Data().SaveOwnJigsawPuzzle(std::move(owned));
}

// These tests call the screens' rules and the stored data directly and start no scene, so a
// failure here points at a rule or the packed content and not at a panel's state.
class JigsawRulesTest : public ScreensTest {};

TEST_F(JigsawRulesTest, TheFirstBoxGrantsTheWholeFirstPictureInAShuffledOrder) {
    // The first-box flag outweighs the count: three pieces are asked for, yet all six of picture 0
    // are granted.
    const std::vector<Grant> granted = BoxBonusPop::GrantPieces(true, 3);
    ASSERT_EQ(granted.size(), 6u);
    for (int32_t k = 0; k < 6; ++k) {
        EXPECT_EQ(granted[static_cast<size_t>(k)], (Grant{0, k}));
    }
    // The granted list above runs in order from 0 to 5, but the stored one is shuffled, so it is
    // sorted before comparing.
    EXPECT_EQ(Sorted(Data().GetOwnJigsawPuzzle(0)), AllPieces(0));
    EXPECT_EQ(Data().GetCurrentJigsawIndex(), 1);
}

TEST_F(JigsawRulesTest, ABoxTakesMissingPiecesAndOverflowsIntoTheNextPicture) {
    OwnUpTo(3, {0, 1, 2, 3, 4});  // picture 3 has 7 pieces: 5 and 6 are missing
    // Of the three pieces asked for, two fill picture 3 and the third goes to picture 4. Which of
    // 5 and 6 comes first is left open, hence the sorted comparison below.
    const std::vector<Grant> granted = BoxBonusPop::GrantPieces(false, 3);
    ASSERT_EQ(granted.size(), 3u);
    EXPECT_EQ(granted[0].picture, 3);
    EXPECT_EQ(granted[1].picture, 3);
    EXPECT_EQ(Sorted({granted[0].piece, granted[1].piece}), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(granted[2].picture, 4);
    EXPECT_EQ(Data().GetCurrentJigsawIndex(), 4);
    EXPECT_EQ(Sorted(Data().GetOwnJigsawPuzzle(3)), AllPieces(3));
    const std::vector<int32_t> next = Data().GetOwnJigsawPuzzle(4);
    // Which piece of the next picture is drawn is not fixed, so the stored list is compared with
    // what the grant reported.
    EXPECT_EQ(next, (std::vector<int32_t>{granted[2].piece}));

    // Exactly the last missing pieces move the current picture on as well.
    OwnUpTo(5, {0, 1, 2, 3, 4, 5});
    // Picture 5 has 8 pieces and owns 6, so a box of two fills it exactly. Nothing spills over,
    // but the current picture still has to move to 6.
    EXPECT_EQ(BoxBonusPop::GrantPieces(false, 2).size(), 2u);
    EXPECT_EQ(Data().GetCurrentJigsawIndex(), 6);
    EXPECT_EQ(Data().GetOwnJigsawPuzzle(5).size(), 8u);
}

TEST_F(JigsawRulesTest, ANextPictureStoredAlmostWholeTakesNoMoreThanItMisses) {
    OwnUpTo(3, {0, 1, 2, 3, 4, 5});  // one piece missing
    Data().SetCurrentJigsawIndex(4);
    Data().SaveOwnJigsawPuzzle(
        std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6});  // picture 4 has 8 pieces: a stored state no box makes
    // Saving for picture 4 made it the current one, so the index goes back to 3 before the box is
    // opened.
    Data().SetCurrentJigsawIndex(3);
    const std::vector<Grant> granted = BoxBonusPop::GrantPieces(false, 3);
    // Picture 3 takes its missing piece 6, which leaves two to give while picture 4 misses just
    // one. The expected result has no entry for picture 4, and its stored list stays at 7 pieces.
    EXPECT_EQ(granted, (std::vector<Grant>{{3, 6}}));
    EXPECT_EQ(Data().GetCurrentJigsawIndex(), 4);
    EXPECT_EQ(Data().GetOwnJigsawPuzzle(4).size(), 7u);
}

TEST_F(JigsawRulesTest, EveryShippedClipFileReads) {
    const std::filesystem::path folder = std::filesystem::path(VOSSEL_PACKED_CONTENT) / "clips";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Assets are loaded by a path without an extension, so the name is cut at its first dot,
        // which also drops a double extension.
        const std::string stem = name.substr(0, name.find('.'));
        EXPECT_NE(host::BuiltinAssets::Instance().Load<host::clips::ClipData>("clips/" + stem), nullptr) << name;
        ++files;
    }
    // Without this floor an empty folder would pass, as the loop would have nothing to check.
    EXPECT_GT(files, 10);
}

TEST_F(JigsawRulesTest, TheBoxAndCompletionClipsMoveTheirParts) {
    // Parts that never leave the origin are key frames whose place the clip reader did not take.
    const std::vector<std::pair<std::string, std::string>> clips{{"clips/jigsawbox", "baoxiang"},
                                                                 {"clips/jigsaweffect", "wancheng-2"},
                                                                 {"clips/jigsaweffect", "zaopian-lizi"},
                                                                 {"clips/youwin", "youwin"},
                                                                 {"clips/youwin", "sparkle"}};
    for (const auto& [file, name] : clips) {
        auto data = host::BuiltinAssets::Instance().Load<host::clips::ClipData>(file);
        ASSERT_NE(data, nullptr) << file;
        const host::clips::Clip* clip = data->Find(name);
        ASSERT_NE(clip, nullptr) << name;
        // One key frame away from the origin, or turned, in any part is enough. Single parts may
        // rest at the centre, but a clip where all of them do fails.
        bool moved = false;
        for (const host::clips::PartKeys& part : clip->parts) {
            for (const host::clips::KeyFrame& key : part.keys) {
                moved |= key.position != glm::vec2(0.0f) || key.rotation != 0.0f;
            }
        }
        EXPECT_TRUE(moved) << name << " piles every part at its centre";
    }
}

TEST_F(JigsawRulesTest, NothingIsGrantedOrStoredPastTheLastPicture) {
    // Picture 17 is the last one and has 14 pieces. Dropping the last leaves piece 13 as the
    // single piece still to be granted anywhere.
    std::vector<int32_t> owned = AllPieces(17);
    owned.pop_back();
    OwnUpTo(17, owned);
    const std::vector<Grant> granted = BoxBonusPop::GrantPieces(false, 3);
    EXPECT_EQ(granted, (std::vector<Grant>{{17, 13}}));
    // 18 is one past the last picture, and this index is how the data says that nothing is left to
    // fill.
    EXPECT_EQ(Data().GetCurrentJigsawIndex(), 18);
    EXPECT_TRUE(Data().GetAllJigsawPuzzle());
    // The default "none" comes back when the key does not exist, so this tells an absent entry
    // from one stored empty.
    EXPECT_EQ(Store().GetString("OWN_JIGSAW_PUZZLE_18", "none"), "none");
    // The second box starts with the index already past the end, a different path from running
    // over the end halfway through a grant.
    EXPECT_TRUE(BoxBonusPop::GrantPieces(false, 2).empty());
    EXPECT_EQ(Store().GetString("OWN_JIGSAW_PUZZLE_18", "none"), "none");
}

TEST_F(JigsawRulesTest, ADropTakesTheFirstSlotWithinReachThatDoesNotHoldItsOwnPiece) {
    const float unit = JigsawDetailPanel::kSnapDistance;
    // Each slot is a position and the piece lying there, with -1 for empty. Slot 0 holds its own
    // piece, slot 1 is free and slot 2 holds the wrong piece 1. Slots 0 and 1 stand 0.3 apart, so
    // one drop can be within reach of both.
    const std::vector<Slot> slots{{{0, 0, 0}, 0}, {{0.3f, 0, 0}, -1}, {{5, 0, 0}, 1}};
    struct Case {
        glm::vec3 at;
        int32_t piece;
        bool guide;
        std::optional<int32_t> slot;
    };
    // The reach is exclusive: a drop exactly kSnapDistance away misses, while 0.59 still counts.
    // Depth counts too: the drop at z 0.59 is about 0.66 from slot 1, the square root of 0.3² +
    // 0.59², and so finds nothing.
    const Case cases[] = {
        {{-unit, 0, 0}, 2, false, std::nullopt},        // exactly at the reach of slot 0, which is its own anyway
        {{0.3f + unit, 0, 0}, 2, false, std::nullopt},  // exactly at the reach of slot 1
        {{0.3f + 0.59f, 0, 0}, 2, false, 1},
        {{0.1f, 0, 0}, 2, false, 1},              // slot 0 holds its own piece: the next within reach
        {{5, 0.59f, 0}, 2, false, 2},             // a wrong piece lies there: it is taken
        {{0, 0, 0.59f}, 0, false, std::nullopt},  // nothing else within reach
        {{0.3f, 0, 0}, 2, true, std::nullopt},    // the tutorial accepts the piece's own slot only
        {{5, 0, 0}, 2, true, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JigsawDetailPanel::FindDropSlot(c.at, slots, c.piece, c.guide), c.slot)
            << c.at.x << "," << c.at.y << " piece " << c.piece;
    }
}

TEST_F(JigsawRulesTest, TrayCellsShareThePanelWidthByOneTwoOrThree) {
    // The column count is the number of items held between 1 and 3. An empty tray still gives 1,
    // so the width is not shared out among zero cells.
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {14, 3}};
    for (auto [items, columns] : cases) {
        EXPECT_EQ(JigsawDetailPanel::TrayColumns(items), columns) << items;
    }
}

TEST_F(JigsawRulesTest, CardsShowLockProgressAndFinish) {
    using S = JigsawPanel::CardState;
    // The picture size is fixed at 6 pieces, so the cases differ in position, the finished flag
    // and the number owned.
    auto card = [](int32_t i, int32_t cur, bool finished, int32_t owned) {
        return JigsawPanel::CardStateOf(i, cur, finished, owned, 6);
    };
    // Owning all pieces is not the same as having finished the picture: with the flag off, the
    // card keeps its progress at "6/6" and a full bar 226 wide.
    const S below = card(0, 2, false, 6);
    EXPECT_FALSE(below.locked);
    EXPECT_TRUE(below.unfinishedShown && below.progressShown && !below.finishShown);
    EXPECT_EQ(below.progress, "6/6");
    EXPECT_FLOAT_EQ(below.barWidth, 226.0f);
    const S current = card(2, 2, false, 3);
    EXPECT_EQ(current.progress, "3/6");
    // The bar grows in proportion to the pieces owned: 3 of 6 gives half of 226, which is 113.
    EXPECT_FLOAT_EQ(current.barWidth, 113.0f);
    // Picture 3 lies past the current picture 2, and that makes it locked. Its progress line still
    // shows, at zero.
    const S locked = card(3, 2, false, 0);
    EXPECT_TRUE(locked.locked && !locked.unfinishedShown && locked.progressShown);
    EXPECT_EQ(locked.progress, "0/6");
    EXPECT_FLOAT_EQ(locked.barWidth, 0.0f);
    const S finished = card(1, 2, true, 6);
    EXPECT_TRUE(finished.finishShown && !finished.progressShown && !finished.unfinishedShown);
}

// The screens themselves, in the puzzle's scene.
class JigsawScreensTest : public GameScreensTest {
protected:
    // The base set-up runs first, then both flags are stored before a test starts its scene. The
    // test of the first box sets JIGSAW_PART_UNLOCK back to 0 for itself.
    void SetUp() override {
        GameScreensTest::SetUp();
        Store().SetInt("DAILYSIGN_UNLOCK", 1);
        Store().SetInt("JIGSAW_PART_UNLOCK", 1);
    }
    template <typename T>
    T* Panel(UIPanelName id) {
        return UIManager::Instance().GetUI<T>(id);
    }
    MainPanel* Home() { return Panel<MainPanel>(UIPanelName::MainPanel); }
    JigsawDetailPanel* Board() { return Panel<JigsawDetailPanel>(UIPanelName::JigsawDetailPanel); }
    JigsawPanel* List() { return Panel<JigsawPanel>(UIPanelName::JigsawPanel); }
    BoxBonusPop* Box() { return Panel<BoxBonusPop>(UIPanelName::BoxBonusPop); }
    // A panel that was not created counts as not shown, so tests can ask about the quit pop-up
    // without opening it first.
    bool Shown(UIInterface* panel) { return panel && panel->IsVisible(); }

    // Runs a second after showing, so that tests act on a settled panel. Rules that depend on the
    // time since opening, such as when a box may be closed, have to count this second in.
    void Open(UIPanelName id, PanelArgs args = std::nullopt) {
        UIManager::Instance().ShowUI(id, std::move(args));
        Seconds(1);
    }
    // The asserts end this helper and not the calling test, which goes on to its next statement.
    // The board's arguments are the picture, then the tutorial flag.
    void OpenBoard(int32_t picture, bool guide = false) {
        StartScene();
        Open(UIPanelName::JigsawDetailPanel, std::vector<PanelArg>{picture, guide});
        ASSERT_TRUE(Shown(Board()));
        ASSERT_FALSE(Board()->allPos.empty());
    }
    // Looks a piece up by its number, as its place in the list follows the owned order. It gives
    // null for a piece the board does not have, and most callers use the result unchecked, so they
    // ask for owned pieces.
    DraggablePuzzle* TrayPiece(int32_t piece) {
        for (const auto& item : Board()->allPuzzles) {
            if (item && item->PuzzleIndex == piece) {
                return item.get();
            }
        }
        return nullptr;
    }
    // Lets a piece go at slot `slot`'s centre, moved by `offset` view world units.
    void DropAt(DraggablePuzzle& piece, int32_t slot, glm::vec3 offset = glm::vec3(0.0f)) {
        piece.startPos = piece.transform().position();  // where the finger picked it up
        // No finger drags the piece here, so the values a drag would have recorded at its start
        // are filled in by hand before the drop is judged.
        piece.startScale = piece.transform().localScale();
        // The slot's position is in world units while the offset is in view units, so the offset
        // is converted before the two are added.
        piece.transform().setPosition(Board()->allPos[static_cast<size_t>(slot)]->position() + FromViewUnits(offset));
        Board()->CheckPuzzleState(piece);
        // Half a second lets the piece finish moving, so the next drop picks it up from where it
        // has come to rest.
        Seconds(0.5f);
    }
    void Back() {
        MyEventHandler::BrocastOnce(UI_Common::kBackKeyEvent);
        Frames(2);
    }
};

TEST_F(JigsawScreensTest, APushedOutPieceGoesBackToItsPlaceInTheTrayAndTheSaveHoldsEachPieceOnce) {
    // The order matters: the tray follows the owned list, so it starts as 3, 1, 0.
    OwnUpTo(1, {3, 1, 0});
    OpenBoard(1);
    DraggablePuzzle* three = TrayPiece(3);
    DraggablePuzzle* one = TrayPiece(1);
    ASSERT_TRUE(three && one);
    DropAt(*three, 0);  // a wrong slot
    DropAt(*three, 2);  // moved on: slot 0 is free again
    // The saved map goes from slot to piece. Piece 3 moved from slot 0 to slot 2, and a leftover
    // entry for slot 0 would mean the piece was saved twice.
    EXPECT_EQ(Data().GetPuzzlePlacedInfo(1), (PlacedPieces{{2, 3}}));
    DropAt(*one, 2);  // pushes piece 3 out
    EXPECT_EQ(Data().GetPuzzlePlacedInfo(1), (PlacedPieces{{2, 1}}));
    Seconds(0.5f);
    // Piece 3 is back first in the tray, piece 0 after it, as the owned list orders them.
    EXPECT_EQ(three->transform().parent(), Board()->allPuzzles[0]->transform().parent());
    // Tray pieces sit at the centre of their cells: the first at half an item width, the second at
    // one and a half. Piece 1 lies on the board and takes up no cell, so piece 0 comes second.
    EXPECT_NEAR(three->transform().localPosition().x, Board()->itemWidth * 0.5f, 0.5f);
    EXPECT_NEAR(TrayPiece(0)->transform().localPosition().x, Board()->itemWidth * 1.5f, 0.5f);
    // A placed piece let go far from every slot goes back to its slot.
    DropAt(*one, 2, {0, 3, 0});
    EXPECT_EQ(Data().GetPuzzlePlacedInfo(1), (PlacedPieces{{2, 1}}));
    EXPECT_NEAR(glm::distance(one->transform().position(), Board()->allPos[2]->position()), 0.0f, 0.01f);
}

TEST_F(JigsawScreensTest, APlaceholderBlocksCompletionAndAFinishedPictureIsCountedAmongTheFinished) {
    std::vector<int32_t> owned = AllPieces(5);
    // Picture 5 has 8 pieces, so piece 7 is the one not owned.
    owned.pop_back();
    OwnUpTo(5, owned);
    OpenBoard(5);
    for (int32_t piece : owned) {
        // Piece and slot share a number when the piece is in its right place, so this puts all
        // seven owned pieces where they belong.
        DropAt(*TrayPiece(piece), piece);
    }
    // Long enough for a completion to show itself if one had wrongly begun.
    Seconds(5);
    EXPECT_FALSE(Data().GetJigsawCompleted(5)) << "the placeholder is still in the tray";

    Data().SetJigsawCompleted(2);  // one picture finished before
    // The index moves to 6 to store an empty list there, then back to 5 so that the full list
    // lands on picture 5.
    Data().SetCurrentJigsawIndex(6);
    Data().SaveOwnJigsawPuzzle(std::vector<int32_t>{});
    Data().SetCurrentJigsawIndex(5);
    Data().SaveOwnJigsawPuzzle(AllPieces(5));
    // Showing the board again rebuilds it with the real piece 7. The other seven were saved as
    // placed, so a single drop completes the picture.
    Open(UIPanelName::JigsawDetailPanel, std::vector<PanelArg>{5, false});
    DropAt(*TrayPiece(7), 7);
    EXPECT_TRUE(Data().GetJigsawCompleted(5));
    // The number in the event counts the finished pictures, here picture 2 and this one. The
    // jigsaw id is the picture index plus one, so picture 5 is reported as 6.
    EXPECT_TRUE(Logged("LogClientEvent:jigsaw_number_2")) << "one finished before it";
    EXPECT_TRUE(Logged("LogClientEvent:jigsaw_number_2 data:[jigsaw id, 6]"));
}

TEST_F(JigsawScreensTest, LeavingDuringTheCompletionLeavesTheNextBoardAlone) {
    OwnUpTo(1, AllPieces(1));
    OpenBoard(0);
    for (int32_t piece = 0; piece < 6; ++piece) {
        DropAt(*TrayPiece(piece), piece);
    }
    ASSERT_TRUE(Data().GetJigsawCompleted(0));
    Seconds(1);  // the effect has started
    // Closing here cuts the completion short while its effect is still running.
    Board()->ClickClose();
    Seconds(0.5f);
    Open(UIPanelName::JigsawDetailPanel, std::vector<PanelArg>{1, false});
    // Four seconds give any step left over from the first board's completion time to run and
    // disturb the new board.
    Seconds(4);
    EXPECT_TRUE(Board()->findObject("node_jigsaw")->activeSelf());
    EXPECT_TRUE(Board()->findObject("node_drag")->activeSelf());
    EXPECT_FALSE(Board()->findObject("txt_title")->activeSelf());
    // One child of this name belongs to the board itself. A copy left behind by the effect would
    // raise the count to two.
    const auto children = Board()->transform().children();
    EXPECT_EQ(
        std::ranges::count_if(children, [](host::Transform* c) { return c->gameObject().name() == "spine_effect"; }), 1)
        << "the effect's copy is gone";
}

TEST_F(JigsawScreensTest, ACardShowsAPieceWhereItWasPutRightOrWrong) {
    OwnUpTo(1, {0, 1});
    // The placement is stored before the list opens, since the cards draw it from the saved data.
    Data().SavePuzzlePlacedInfo(1, {{0, 1}});  // piece 1 in slot 0
    StartScene();
    Open(UIPanelName::JigsawPanel);
    ASSERT_TRUE(Shown(List()));
    host::Transform* board = List()->all_items[1]->transform().Find("img_unfinish/JigsawItem");
    ASSERT_NE(board, nullptr);
    // Nodes are named from 1, so pos_2 shows piece 1. Its place is keyed by picture and slot, both
    // from 0: "1_0" is slot 0 of picture 1.
    host::Transform* shown = board->Find("pos_2");
    EXPECT_TRUE(shown->gameObject().activeSelf());
    EXPECT_EQ(shown->localPosition(), List()->origonalPos.at("1_0"));
    // Piece 0 is owned but has not been placed, so its node stays hidden.
    EXPECT_FALSE(board->Find("pos_1")->gameObject().activeSelf());
}

TEST_F(JigsawScreensTest, AForcedBoxChangesNeitherBoxNorProgressAndReportsBoxOne) {
    OwnUpTo(2, {0});
    Data().SetCurrentJigsawBoxIndex(4);
    Data().SetCurrentJigsawProgress(123);
    StartScene();
    bool closed = false;
    // The second argument forces a box of two pieces. The owned count goes from 1 to 3, while box
    // 4 and progress 123 stay untouched and the event gives box 1 instead of 4.
    Open(UIPanelName::BoxBonusPop, std::vector<PanelArg>{std::function<void()>([&closed] { closed = true; }), 2});
    EXPECT_EQ(Data().GetCurrentJigsawBoxIndex(), 4);
    EXPECT_EQ(Data().GetCurrentJigsawProgress(), 123);
    EXPECT_EQ(Data().GetOwnJigsawPuzzle(2).size(), 3u);
    EXPECT_TRUE(Logged("[boxCount, 1]"));
    Box()->ClickClose();
    EXPECT_FALSE(closed) << "no closing before the pieces have landed";
    // Closing is refused while the pieces are still flying. Just the second spent in Open had
    // passed at the first try, and these two more are enough.
    Seconds(2);
    Box()->ClickClose();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Shown(Box()));

    // An earned box moves the box on and drops the surplus progress.
    Data().SetCurrentJigsawProgress(20000);
    // Without a count the box is an earned one. It moves the index from 4 to 5, and the progress
    // goes to 0 instead of carrying a remainder to the next box.
    Open(UIPanelName::BoxBonusPop, std::vector<PanelArg>{std::function<void()>{}});
    EXPECT_EQ(Data().GetCurrentJigsawBoxIndex(), 5);
    EXPECT_EQ(Data().GetCurrentJigsawProgress(), 0);
}

TEST_F(JigsawScreensTest, TheFirstBoxGoesHomeWithTheJigsawTutorialWhateverItsCloseAction) {
    // Undoes the fixture's unlock before the scene starts, which makes the box opened below the
    // first one.
    Store().SetInt("JIGSAW_PART_UNLOCK", 0);
    StartScene();
    bool ran = false;
    Open(UIPanelName::BoxBonusPop, std::vector<PanelArg>{std::function<void()>([&ran] { ran = true; })});
    EXPECT_TRUE(Data().IsJigsawPartUnlock());
    EXPECT_EQ(Data().GetOwnJigsawPuzzle(0).size(), 6u);
    Seconds(3);
    Back();  // the box holds the back key: it closes as its tap does
    EXPECT_FALSE(ran);
    EXPECT_FALSE(Shown(Box()));
    ASSERT_TRUE(Shown(Home()));
    EXPECT_TRUE(Home()->tuto_jigsaw->activeSelf());
    EXPECT_FALSE(Shown(Panel<UI_Common>(UIPanelName::QuitPop))) << "one press, one thing";
    // The tap goes through the tutorial's own button, and that is what opens the list in its
    // guided form.
    Tap(Home()->tuto_jigsaw->transform().Find("btn_jigsaw"));
    Seconds(1);
    ASSERT_TRUE(Shown(List()));
    EXPECT_TRUE(List()->isGuide);
    EXPECT_TRUE(List()->findObject("node_guide")->activeSelf());
}

TEST_F(JigsawScreensTest, OneBackPressClosesOnlyTheTopmostOfHowToAndList) {
    StartScene();
    Seconds(1);
    Home()->ClickJigsaw(false);
    Seconds(1);
    ASSERT_TRUE(Shown(List()));
    List()->ClickInfo();
    Seconds(1);
    auto* info = Panel<JigsawInfoPop>(UIPanelName::JigsawInfoPop);
    ASSERT_TRUE(Shown(info));
    // Both the how-to and the list are open, and the press may reach only the one on top. The next
    // press closes the list and must not go on to the home screen, where it would bring up the
    // quit pop-up.
    Back();
    EXPECT_FALSE(Shown(info));
    EXPECT_TRUE(Shown(List()));
    Back();
    EXPECT_FALSE(Shown(List()));
    EXPECT_TRUE(Shown(Home()));
    EXPECT_FALSE(Shown(Panel<UI_Common>(UIPanelName::QuitPop)));
}

TEST_F(JigsawScreensTest, TheFreeBoxWorksOnceADayAndNotOnceEverythingIsOwned) {
    OwnUpTo(4, {0, 1});
    OpenBoard(4);
    Board()->ClickInfo();
    Seconds(1);
    auto* tips = Panel<JigsawTipsPop>(UIPanelName::JigsawTipsPop);
    ASSERT_TRUE(Shown(tips));
    tips->ClickVideo();
    // Covers the opening of the box and the landing of its pieces, since the box refuses to close
    // before that.
    Seconds(3);
    EXPECT_EQ(Data().GetOwnJigsawPuzzle(4).size(), 4u);
    EXPECT_TRUE(Data().GetJigsawPuzzleToday());
    Box()->ClickClose();
    Seconds(1);
    ASSERT_TRUE(Shown(Board())) << "the box leads back to the board";
    EXPECT_EQ(Board()->jigsawIndex, 4);
    Board()->ClickInfo();
    Seconds(1);
    tips->ClickVideo();
    Seconds(1);
    EXPECT_EQ(Data().GetOwnJigsawPuzzle(4).size(), 4u) << "taken today already";
    tips->ClickClose();

    // Lifts the daily limit again, so that the refusal below can come only from there being
    // nothing left to grant.
    Store().SetInt("GET_JIGSAW_PUZZLE_BY_ADS", 0);
    Data().SetCurrentJigsawIndex(DataManager::JIGSAW_COUNT);
    Board()->ClickInfo();
    Seconds(1);
    tips->ClickVideo();
    Seconds(1);
    EXPECT_FALSE(Shown(Box())) << "nothing is left to grant";
    // A refused tap must not use up the day's free box.
    EXPECT_FALSE(Data().GetJigsawPuzzleToday());
}

TEST_F(JigsawScreensTest, TheHomeScreensBoxCheckOpensAFullBox) {
    StartScene();
    Data().SetCurrentJigsawBoxIndex(1);
    // Progress equal to the target is already enough for a box. The target is read after the box
    // index is set, so that it is the one for box 1.
    Data().SetCurrentJigsawProgress(Data().GetBoxTargetScore());
    // The argument asks the home screen to check for a full box as it shows, and the box then
    // takes its place.
    Home()->Show(std::vector<PanelArg>{true});
    Seconds(1);
    EXPECT_TRUE(Shown(Box()));
    EXPECT_FALSE(Shown(Home()));
    Seconds(2);
    Box()->ClickClose();
    Seconds(1);
    EXPECT_TRUE(Shown(Home())) << "its close action shows the home screen again";
}

}  // namespace
}  // namespace minigame_6::testing
