/*
 * Pins down the 64-bit board the dealer works on: how a CubeGrid is reduced to bits, where pieces
 * fit and what a placement clears. Cell [x, y] is bit 8x + y, so one byte holds a board column.
 * The calls ending in 2 take an anchored cell of the piece as their position and the plain ones
 * its low corner, so a position meant for one kind does not suit the other.
 */
#include "Boards.h"

#include "puzzle/rules/AlgorithmsUtils1.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/rules/RandomSource.h"

#include <gtest/gtest.h>

namespace minigame_6 {
namespace {

using testing::BoardFromCells;
using testing::BoardFromRows;
using testing::GridOf;

constexpr uint64_t kFull = ~uint64_t{0};

TEST(CompactBoard, EmptyCellRuleAndBoardBuild) {
    CubeGrid grid = GridOf(BoardFromCells({{1, 1}, {2, 2}}));
    grid[1][1].isAssumeBroken = true;  // occupied but treated as cleared
    grid[4][4].isAssumeOccupy = true;  // free but treated as occupied
    grid[5][5].isAssumeOccupy = true;
    grid[5][5].isAssumeBroken = true;  // broken wins
    EXPECT_TRUE(AlgorithmsUtils1::IsCubeEmpty(grid[1][1]));
    EXPECT_FALSE(AlgorithmsUtils1::IsCubeEmpty(grid[4][4]));

    AlgorithmsUtils1 dealer;
    // UpdateParams applies the empty-cell rule to the whole grid: [1, 1] and [5, 5] drop out as
    // broken, while the free [4, 4] counts as occupied.
    dealer.UpdateParams(17, grid);
    EXPECT_EQ(dealer.playerStep, 17);
    EXPECT_EQ(dealer.mapData, BoardFromCells({{2, 2}, {4, 4}}));
}

TEST(CompactBoard, FootprintsAndFitRanges) {
    // Piece 33 is five cells along x. From x = 6 only two are on the board, bits 8 * 6 and 8 * 7;
    // the others are dropped, not wrapped.
    EXPECT_EQ(AlgorithmsUtils1::GetCubeMask(6, 0, 33), (uint64_t{1} << 48) | (uint64_t{1} << 56));
    EXPECT_EQ(AlgorithmsUtils1::GetCubeMask(1, 1, 19), BoardFromCells({{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_TRUE(AlgorithmsUtils1::CheckOverlapFast(AlgorithmsUtils1::GetCubeMask(0, 0, 20),
                                                   AlgorithmsUtils1::GetCubeMask(3, 0, 21)));
    for (int32_t v = 0; v < 8; ++v) {
        // Five cells from v end at v + 4, which stays on the board up to v = 3.
        EXPECT_EQ(AlgorithmsUtils1::CheckCanPlace(0, 2, v, 34), v <= 3) << v;
        EXPECT_EQ(AlgorithmsUtils1::CheckCanPlace(0, v, 2, 33), v <= 3) << v;
    }
    // Anchored fits: piece 9's anchored cell is its left arm, so the anchor may sit at x = 0 but not y = 0.
    EXPECT_TRUE(AlgorithmsUtils1::CheckCanPlace2(0, 0, 1, 9));
    EXPECT_FALSE(AlgorithmsUtils1::CheckCanPlace2(0, 0, 0, 9));
    EXPECT_FALSE(AlgorithmsUtils1::CheckCanPlace2(0, 6, 1, 9));
    // From (0, 1) piece 9 also covers [1, 0], so that one occupied cell is enough to refuse it.
    EXPECT_FALSE(AlgorithmsUtils1::CheckCanPlace2(board::Bit(1, 0), 0, 1, 9));

    EXPECT_TRUE(AlgorithmsUtils1::IsAllEmpty(0));
    EXPECT_FALSE(AlgorithmsUtils1::CheckCanPlace(kFull, 0));
    const uint64_t column3 = board::ColumnMask(3);
    EXPECT_TRUE(AlgorithmsUtils1::IsFullRow(column3, 3));  // the dealer's "row" is a board column
    EXPECT_FALSE(AlgorithmsUtils1::IsFullCol(column3, 3));
    EXPECT_TRUE(AlgorithmsUtils1::IsFullCol(board::RowMask(6), 6));
    EXPECT_EQ(AlgorithmsUtils1::GetRowCubeCount(0xA5), 4);
}

TEST(CompactBoard, ClearSimulation) {
    // Row 2 and column 5 both miss only [5, 2].
    const uint64_t crossing = (board::RowMask(2) | board::ColumnMask(5)) & ~board::Bit(5, 2);
    const uint64_t extra = board::Bit(0, 7);
    // Starts at -1 so that a call that left the count unwritten would show.
    int32_t cleared = -1;
    EXPECT_EQ(AlgorithmsUtils1::UpdateMapDataAfterPlaced(crossing | extra, 5, 2, 0, cleared), extra);
    EXPECT_EQ(cleared, 2);

    EXPECT_EQ(AlgorithmsUtils1::UpdateMapDataAfterPlaced(extra, 2, 2, 19, cleared),
              extra | AlgorithmsUtils1::GetCubeMask(2, 2, 19));
    EXPECT_EQ(cleared, 0);

    // The last hole completes 8 rows and 8 columns at once.
    EXPECT_EQ(AlgorithmsUtils1::UpdateMapDataAfterPlaced(kFull & ~board::Bit(3, 3), 3, 3, 0, cleared), 0u);
    EXPECT_EQ(cleared, 16);

    // The anchored placement puts piece 10's centre on the anchor.
    EXPECT_EQ(AlgorithmsUtils1::UpdateMapDataAfterPlaced2(0, 4, 4, 10, cleared),
              BoardFromCells({{4, 4}, {4, 3}, {4, 5}, {3, 4}}));
}

TEST(CompactBoard, PrecomputedPositionsListEveryFittingAnchorInScanOrder) {
    AlgorithmsUtils1 dealer;
    const uint64_t b =
        BoardFromRows({"########", "########", "########", "########", "########", "###..###", "###..###", "###..###"});
    // Piece 16 is listed twice to show that a repeated id yields one entry without doubled
    // anchors. The gap spans x = 3 to 4 and y = 0 to 2, as the last string is row 0.
    const std::array<int32_t, 3> pool{16, 19, 16};
    dealer.PrecomputeSinglePositions(pool, b);
    EXPECT_EQ(dealer.precomputedSinglePositions.List(16), (std::vector<Cell>{{3, 0}, {4, 0}}));
    EXPECT_EQ(dealer.precomputedSinglePositions.List(19), (std::vector<Cell>{{3, 0}, {3, 1}}));
    EXPECT_EQ(dealer.precomputedSinglePositions.Size(), 2);
    EXPECT_FALSE(dealer.precomputedSinglePositions.Contains(20));
}

TEST(CompactBoard, RandomFittingPickPrefersLargerPieces) {
    SeededRandom random(5);
    const std::array<int32_t, 4> pool{0, 2, 19, 20};
    for (int32_t i = 0; i < 200; ++i) {
        // Pieces 19 and 20 have four cells each, and the smaller ones must lose to them on each
        // draw.
        const int32_t id = AlgorithmsUtils1::GetRandomCanPlaceCubeId(0, pool, random);
        EXPECT_TRUE(id == 19 || id == 20) << id;
    }
    // Only isolated single cells free: nothing larger fits, so the single cell is dealt.
    const uint64_t holes = kFull & ~BoardFromCells({{0, 0}, {2, 2}, {7, 7}});
    EXPECT_EQ(AlgorithmsUtils1::GetRandomCanPlaceCubeId(holes, pool, random), 0);
    EXPECT_EQ(AlgorithmsUtils1::GetRandomCanPlaceCubeId(kFull, pool, random), -1);
    const std::array<int32_t, 2> large{19, 20};
    // -1 means that nothing in the pool fits, even though the board still has free cells.
    EXPECT_EQ(AlgorithmsUtils1::GetRandomCanPlaceCubeId(holes, large, random), -1);
}

}  // namespace
}  // namespace minigame_6
