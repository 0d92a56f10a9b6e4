#include "DealFixture.h"

#include "puzzle/rules/BlockHelpers.h"

namespace minigame_6 {
namespace {

using testing::BoardFromCells;

class ClearAllSearch : public testing::DealFixture {
protected:
    std::optional<std::vector<int32_t>> Search(uint64_t b) {
        SetBoard(b);
        DealContext ctx = Context();
        return generator.GetCreateCubeIds_F(ctx, false, true);
    }
};

TEST_F(ClearAllSearch, NothingToClear) {
    EXPECT_FALSE(Search(0).has_value());
    // One row of five: three holes, and one line is not enough.
    EXPECT_FALSE(Search(BoardFromCells({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}})).has_value());
    EXPECT_TRUE(labels.empty());
}

TEST_F(ClearAllSearch, OnePieceThatCompletesEveryOccupiedLine) {
    const auto list =
        Search(BoardFromCells({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0], 28);  // the 3 x 3 square at [5, 0], three of its cells above the cleared rows
    EXPECT_EQ(labels, (std::vector<std::string>{"F"}));
    for (int32_t id : *list) {
        EXPECT_TRUE(BlockHelpers::IsCatalogueId(id));
    }
}

TEST_F(ClearAllSearch, TwoPiecesThatTogetherClearTheBoard) {
    const auto list = Search(BoardFromCells({{5, 4}, {6, 4}, {7, 4}, {0, 5}, {6, 5}, {7, 5}}));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ((std::vector<int32_t>(list->begin(), list->begin() + 2)), (std::vector<int32_t>{33, 33}));
}

TEST_F(ClearAllSearch, LeavesTheLiveBoardAndKeepsItsCaches) {
    const uint64_t b = BoardFromCells({{5, 4}, {6, 4}, {7, 4}, {0, 5}, {6, 5}, {7, 5}});
    Search(b);
    for (const auto& column : state.mapCubes) {
        for (const CellState& cell : column) {
            EXPECT_FALSE(cell.isAssumeBroken);
        }
    }
    const int32_t cached = generator.maskDic.Size();
    EXPECT_GT(cached, 0);
    EXPECT_EQ(generator.precomputedSinglePositions.List(33).size(),
              32u - 3 - 3);  // three anchors blocked in row 4, three in row 5
    EXPECT_FALSE(generator.precomputedSinglePositions.Contains(0));

    // A fuller board lists fewer anchors but keeps every cached footprint.
    Search(b | (board::RowMask(0) & ~board::Bit(7, 0)));
    EXPECT_GE(generator.maskDic.Size(), cached);
    EXPECT_EQ(generator.precomputedSinglePositions.List(33).size(), 32u - 3 - 3 - 4);
    EXPECT_TRUE(generator.maskDic.Contains(0, 0, 33));
}

TEST_F(ClearAllSearch, FillCountersAndCandidates) {
    const uint64_t b = BoardFromCells({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 3}, {0, 4}, {0, 5}});
    SetBoard(b);
    generator.GetDefaultMapData(state.mapCubes);
    generator.UpdateFillCounters();
    EXPECT_EQ(generator.rowFills[0], 4);
    EXPECT_EQ(generator.colFills[0], 4);
    // The lying bar of five could complete row 0 only from an anchor in row 0, where it does not fit.
    EXPECT_EQ(generator.GetCandidatePositions(state.mapCubes, 33), (std::vector<Cell>{}));
    EXPECT_EQ(generator.GetCandidatePositions(state.mapCubes, 20), (std::vector<Cell>{{4, 0}}));
    generator.UpdateFillCounters1(4, 0, 20, true);
    EXPECT_EQ(generator.rowFills[0], 8);
    generator.UpdateFillCounters1(6, 0, 20, false);  // cells off the board are not counted
    EXPECT_EQ(generator.rowFills[0], 6);
}

TEST_F(ClearAllSearch, MarksFollowTheLines) {
    CubeGrid grid = testing::GridOf(BoardFromCells({{2, 3}, {5, 1}}));
    const std::array<int32_t, 1> rows{3};
    const std::array<int32_t, 1> cols{5};
    EXPECT_FALSE(ChallengeGenerator::IsAllClear(grid));
    ChallengeGenerator::MarkForClear(grid, rows, cols);
    EXPECT_TRUE(ChallengeGenerator::IsAllClear(grid));
    EXPECT_TRUE(grid[7][3].isAssumeBroken);
    EXPECT_TRUE(grid[5][7].isAssumeBroken);
    ChallengeGenerator::UnmarkForClear(grid, rows, cols);
    EXPECT_FALSE(grid[2][3].isAssumeBroken);
    EXPECT_FALSE(ChallengeGenerator::IsAllClear(grid));
    EXPECT_TRUE(ChallengeGenerator::IsFullCol(board::ColumnMask(4), 4));  // here a "col" is a board column
    EXPECT_TRUE(ChallengeGenerator::IsFullRow(board::RowMask(4), 4));
    EXPECT_FALSE(ChallengeGenerator::IsEmptyRow(board::ColumnMask(4), 0));
    EXPECT_TRUE(ChallengeGenerator::IsEmptyCol(board::ColumnMask(4), 3));
}

}  // namespace
}  // namespace minigame_6
