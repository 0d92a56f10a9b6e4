#include "Boards.h"

#include "puzzle/rules/AlgorithmsUtils1.h"
#include "puzzle/rules/GoLibertyCalculator.h"

#include <gtest/gtest.h>

namespace minigame_6 {
namespace {

using testing::BoardFromCells;
using testing::BoardFromRows;

struct Recorder : DealListener {
    std::vector<std::string> lines;
    void UpdateLogicTxt(std::string_view) override {}
    bool WantsDiagnostics() const override { return true; }
    void Diagnostic(std::string_view line) override { lines.emplace_back(line); }
};

std::vector<int32_t> Fill(uint64_t b, Recorder* log = nullptr) {
    AlgorithmsUtils1 dealer;
    dealer.mapData = b;
    std::vector<int32_t> list;
    dealer.GetCreateCubeIds_FillRect(list, log);
    return list;
}

int32_t Score(uint64_t b, Cell c) {
    AlgorithmsUtils1 dealer;
    return dealer.CalEmptyBlockScore(b)[board::BitIndex(c.x, c.y)];
}

TEST(HoleFilling, ScoresRewardEnclosedEdgeAndCornerCells) {
    struct Case {
        uint64_t board;
        Cell cell;
        int32_t score;
    };
    const Case cases[] = {
        {BoardFromCells({{1, 0}}), {0, 0}, 10 + 50},             // corner, one occupied cell, one open side
        {BoardFromCells({{1, 0}, {0, 1}}), {0, 0}, 20},          // corner without an open side: no bonus
        {BoardFromCells({{0, 2}, {1, 3}}), {0, 3}, 20 + 30},     // edge, two occupied cells, one open side
        {BoardFromCells({{0, 2}}), {0, 3}, 10},                  // edge, one occupied cell: not enclosed
        {BoardFromCells({{2, 3}, {4, 3}, {3, 2}}), {3, 3}, 30},  // inside the board the bonus is 0
        {BoardFromCells({{3, 3}}), {3, 3}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Score(c.board, c.cell), c.score) << c.cell.x << "," << c.cell.y;
    }
}

TEST(HoleFilling, ClosedPocketIsFilledByItsExactShapeFirst) {
    // An L pocket of four cells at the bottom left, and one open region of fifteen cells along the top
    // and right edges, which is too large to count as closed.
    const uint64_t b =
        BoardFromRows({"........", "#######.", "#######.", "#######.", "#######.", ".######.", ".######.", "..#####."});
    Recorder log;
    const std::vector<int32_t> list = Fill(b, &log);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], 42);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[0], ">>>>>>>>>>>>>>>>>>>>>>>>>>>FillClosedArea: pos:(0, 0) cubeId:42");

    const auto regions = GoLibertyCalculator::CalculateLiberties(b);
    ASSERT_EQ(regions.count, 2);
    EXPECT_EQ(board::Count(regions.items[0].cells), 4);
    EXPECT_EQ(regions.items[0].liberty, 4 + 1);                                // four occupied neighbours and the edge
    EXPECT_EQ(regions.items[1].liberty, 0);                                    // fifteen cells
    EXPECT_EQ(AlgorithmsUtils1::FillClosedArea(b & ~board::Bit(1, 1)).id, 0);  // five cells, no such shape
}

TEST(HoleFilling, ThreeEqualPiecesComeBackAsTwo) {
    const uint64_t b =
        BoardFromRows({".####.##", "##.##.#.", "#.###..#", "####.###", "###.#.##", ".###.##.", ".###.#.#", "..##..#."});
    EXPECT_EQ(Fill(b), (std::vector<int32_t>{42, 42}));
}

TEST(HoleFilling, MultiLineClearMustUseUpThePiece) {
    // Rows 0 and 1 miss [0, 0] and [0, 1]; no pool piece is a bar of two, and the bar of three leaves a
    // cell above the cleared rows.
    const uint64_t twoGaps = board::RowMask(0) | board::RowMask(1);
    EXPECT_EQ(AlgorithmsUtils1::GetSingleCubeMultiClear(twoGaps & ~BoardFromCells({{0, 0}, {0, 1}})).id, 0);
    const AlgorithmsUtils1::StepResult square =
        AlgorithmsUtils1::GetSingleCubeMultiClear(twoGaps & ~BoardFromCells({{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(square.id, 19);
    EXPECT_EQ(square.pos, (Cell{0, 0}));
    // More lines win: a column and two rows beat two rows.
    const uint64_t three = (twoGaps | board::ColumnMask(0)) & ~BoardFromCells({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    int32_t lines = 0;
    const auto best = AlgorithmsUtils1::GetSingleCubeMultiClear(three);
    AlgorithmsUtils1::UpdateMapDataAfterPlaced(three, best.pos.x, best.pos.y, best.id, lines);
    EXPECT_EQ(lines, 3);
}

TEST(HoleFilling, LowScoresAndLargeRegionsAddNothing) {
    EXPECT_TRUE(Fill(BoardFromCells({{3, 3}})).empty());  // best score 10
    // A region of ten cells has liberty 0 and is never treated as closed.
    const uint64_t tenHole = ~BoardFromRows(
        {"........", "........", "........", "........", "........", "........", "#####...", "#####..."});
    const auto regions = GoLibertyCalculator::CalculateLiberties(tenHole);
    ASSERT_EQ(regions.count, 1);
    EXPECT_EQ(regions.items[0].liberty, 0);
    EXPECT_EQ(AlgorithmsUtils1::FillClosedArea(tenHole).id, 0);
}

}  // namespace
}  // namespace minigame_6
