/*
 * Checks jigsaw pieces against a fake board with one slot. A press and drag reach DraggablePuzzle
 * through the event system. On release the piece calls CheckPuzzleState, and the board answers
 * with SetPos to snap it or MoveToStart to send it back. The sprite and tips links are replaced by
 * recorders, so a test can compare the names and pictures a piece asked for.
 */
#include "PlayFixture.h"

#include "host/clips/ClipData.h"
#include "host/clips/ClipGraphic.h"
#include "puzzle/play/DraggablePuzzle.h"

#include <fmt/format.h>

namespace minigame_6::testing {
namespace {

// A board with one slot at a canvas point: a piece released near it snaps there.
class BoardStandIn : public JigsawBoardCalls {
public:
    bool IsPuzzleInRightPos(DraggablePuzzle& piece) override { return placed.contains(&piece); }
    // Within 60 units of the slot a piece snaps even when it is the wrong one, but only the piece
    // with index slotPiece goes into placed. That happens before SetPos, so IsPuzzleInRightPos is
    // already true while the piece snaps.
    void CheckPuzzleState(DraggablePuzzle& piece) override {
        checks += 1;
        const glm::vec2 at(piece.transform().position());
        if (glm::length(at - slot) < 60.0f) {
            const bool right = piece.PuzzleIndex == slotPiece;
            if (right) {
                placed.insert(&piece);
            }
            piece.SetPos(glm::vec3(slot, 0.0f), nullptr, right);
        } else {
            piece.MoveToStart();
        }
    }
    void FingerCtrl(bool show) override { finger = show; }

    glm::vec2 slot{0.0f, 300.0f};
    int32_t slotPiece = 2;
    std::set<DraggablePuzzle*> placed;
    int32_t checks = 0;
    // Starts true, so that false proves a call to FingerCtrl.
    bool finger = true;
};

class JigsawPieceTest : public PlayTest {
protected:
    DraggablePuzzle& Piece(int32_t index, int32_t picture, glm::vec2 at) {
        host::GameObject& piece = Rect("piece", &canvas->transform(), at, {120, 120});
        Rect("img_icon", &piece.transform(), {0, 0}, {120, 120}).AddComponent<host::Image>();
        Rect("img_highlight", &piece.transform(), {0, 0}, {120, 120}).AddComponent<host::Image>();
        auto* puzzle = piece.AddComponent<DraggablePuzzle>();
        puzzle->Init(index, &board, dragLayer, picture);
        return *puzzle;
    }
    void SetUp() override {
        PlayTest::SetUp();
        dragLayer = &Rect("node_drag", &canvas->transform(), {0, 0}, {10, 10}).transform();
        // PlayTest::SetUp installs a whole new set of links, so these two must be set after it.
        // The reply comes at once and without a sprite, as only the requested names matter.
        PlayLinks::Get().loadSprite = [this](const std::string& atlas, const std::string& name,
                                             PlayLinks::SpriteReply reply) {
            sprites.push_back(atlas + ":" + name);
            reply(nullptr);
        };
        PlayLinks::Get().showJigsawTipsPop = [this](int32_t picture) { tips.push_back(picture); };
    }
    // Drags the piece from its place so that it comes to rest at a canvas point: it travels 1.15 times the
    // finger's way, lifted by 100.
    void DragPiece(glm::vec2 from, glm::vec2 to) {
        // Solves to = from + 1.15 * (finger - from) + [0, 100] for the finger. From [0, -300] to
        // [0, 300] the finger travels 500 / 1.15, about 435 units, and the lift adds the last 100.
        const glm::vec2 finger = Screen(from + (to - from - glm::vec2(0.0f, 100.0f)) / 1.15f);
        fingers.Drag(Screen(from), finger, 4);
        Frames(3);
        fingers.Up(finger);
        Seconds(0.5f);
    }

    BoardStandIn board;
    host::Transform* dragLayer = nullptr;
    std::vector<std::string> sprites;
    std::vector<int32_t> tips;
};

TEST_F(JigsawPieceTest, PiecesTakeTheirPictureFromTheAtlasOfTheirPicture) {
    Piece(3, 9, {0, -300});
    Piece(0, 10, {0, -300});
    Piece(-1, 4, {0, -300});
    // Sprite names count from 1, so index 3 of picture 9 is 10_4. Pictures 9 and 10 come from
    // different atlases, and index -1 asks for the placeholder image.
    EXPECT_EQ(sprites, (std::vector<std::string>{"tjigsaw1:10_4", "tjigsaw2:11_1", "tjigsaw:img_none"}));
}

TEST_F(JigsawPieceTest, APieceDroppedOnItsOwnSlotStaysThereForGood) {
    DraggablePuzzle& piece = Piece(2, 0, {0, -300});
    DragPiece({0, -300}, board.slot);
    EXPECT_EQ(board.checks, 1);
    EXPECT_FALSE(board.finger);
    EXPECT_NEAR(piece.transform().position().y, 300.0f, 1.0f);
    // canDrag is true for a placed piece too, so it does not tell whether the piece is fixed; the
    // board's placed set does.
    EXPECT_TRUE(piece.canDrag);
    EXPECT_EQ(std::ranges::count(sounds, "jigsaw_placed_right"), 1);

    // A placed piece ignores presses and releases.
    DragPiece(board.slot, {0, -300});
    EXPECT_NEAR(piece.transform().position().y, 300.0f, 1.0f);
    EXPECT_EQ(board.checks, 1);
}

TEST_F(JigsawPieceTest, APieceFollowsTheFingerFromWhereItWasPickedUpInAMovedAndScaledLayer) {
    dragLayer->setLocalPosition({200.0f, 150.0f, 0.0f});
    dragLayer->setLocalScale({2.0f, 2.0f, 1.0f});
    DraggablePuzzle& piece = Piece(1, 0, {0, -300});
    const glm::vec2 from = Screen({0, -300});
    fingers.Drag(from, from + glm::vec2(40.0f, 0.0f), 4);
    Frames(2);
    // 40 canvas units right are 46 in the piece's travel (less the last smoothing step's lag); the lift of 100 is
    // in the layer's units, 200 on the canvas.
    const glm::vec3 at = piece.transform().position();
    EXPECT_NEAR(at.x, 46.0f, 5.0f);
    EXPECT_NEAR(at.y, -300.0f + 200.0f, 5.0f);
    fingers.Up(from + glm::vec2(40.0f, 0.0f));
}

TEST_F(JigsawPieceTest, APieceDroppedFarFromAnySlotGoesBack) {
    DraggablePuzzle& piece = Piece(1, 0, {0, -300});
    // [250, 0] is about 390 units from the slot, well outside the 60 within which a piece snaps.
    DragPiece({0, -300}, {250, 0});
    EXPECT_EQ(board.checks, 1);
    EXPECT_NEAR(piece.transform().position().y, -300.0f, 1.0f);
    EXPECT_TRUE(piece.canDrag);
}

TEST_F(JigsawPieceTest, ThePlaceholderOpensTheMorePiecesPopUpAndNeverMoves) {
    DraggablePuzzle& piece = Piece(-1, 4, {0, -300});
    fingers.Tap(Screen({0, -300}));
    EXPECT_EQ(tips, std::vector<int32_t>{4});
    DragPiece({0, -300}, board.slot);
    EXPECT_NEAR(piece.transform().position().y, -300.0f, 1.0f);
    // The release of a placeholder, index -1, never reaches the board.
    EXPECT_EQ(board.checks, 0);
}

TEST_F(JigsawPieceTest, ARightSnapPlaysTheEffectsSnapClipWhenItHasOne) {
    DraggablePuzzle& piece = Piece(2, 0, {0, -300});
    for (const char* clipName : {"fang", "other"}) {
        host::GameObject& effect = Rect(std::string("effect_") + clipName, &canvas->transform(), {0, 0}, {40, 40});
        auto* clip = effect.AddComponent<host::clips::ClipGraphic>();
        // Doubled braces are fmt's escape for single ones, so the one {} left takes the clip name,
        // and the data holds a single clip of 0.3 s.
        clip->setData(host::clips::ClipData::FromJson("snap", fmt::format(R"({{"parts": ["a"], "bounds": [0, 0, 10, 10],
                                    "clips": {{"{}": {{"duration": 0.3, "keys": {{"a": [{{"t": 0}}]}}}}}}}})",
                                                                          clipName)));
        effect.SetActive(false);
        piece.SetPos({0, 300, 0}, &effect, true);
        Frames(2);
        // The effect is switched on in both rounds, but only a clip named fang is started; with
        // the other name ClipName stays empty.
        EXPECT_TRUE(effect.activeSelf());
        EXPECT_EQ(clip->ClipName(), clipName == std::string("fang") ? "fang" : "") << clipName;
        Seconds(0.5f);
    }
}

}  // namespace
}  // namespace minigame_6::testing
