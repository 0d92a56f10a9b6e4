/*
 * Checks the fixed piece tables of BlockHelpers: both shape catalogues, the rotation groups, the
 * start pairs, the pools and the tutorial boards. The tests recompute the expected geometry by
 * turning and shifting cell offsets, or by folding them into a 64-bit board mask that can be
 * compared and counted. A table edit that breaks a shape, its cell order or a tutorial step
 * therefore fails here without a running game. The tests share no state and can run in any order.
 */
#include "puzzle/rules/BlockHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace minigame_6 {
namespace {

using Offsets = BlockHelpers::Offsets;

// Takes the smallest x and the smallest y separately, so the result is the corner of the bounding
// box and need not be a cell of the piece: (1,0) and (0,1) give (0,0). The start value 99 only has
// to exceed every offset; an empty list returns it unchanged.
Cell Min(const Offsets& cells) {
    Cell m{99, 99};
    for (const Cell& c : cells) {
        m = {std::min(m.x, c.x), std::min(m.y, c.y)};
    }
    return m;
}

// The shape turned a quarter clockwise, (x, y) -> (y, -x), shifted back to non-negative offsets.
Offsets TurnClockwise(const Offsets& cells) {
    // Cell i of the result comes from cell i of the input, and the rotation test relies on that
    // order. The bar (0,0), (1,0) becomes (0,0), (0,-1); subtracting the minimum (0,-1) gives
    // (0,1), (0,0).
    Offsets turned;
    for (const Cell& c : cells) {
        turned.push_back({c.y, -c.x});
    }
    const Cell m = Min(turned);
    for (Cell& c : turned) {
        c = {c.x - m.x, c.y - m.y};
    }
    return turned;
}

// Cells listed twice fall on the same bit, so a bit count below the list size reveals a repeat.
// There is no range check: the anchor has to keep the piece on the board.
uint64_t Footprint(const Offsets& cells, Cell at) {
    uint64_t bits = 0;
    for (const Cell& c : cells) {
        bits |= board::Bit(at.x + c.x, at.y + c.y);
    }
    return bits;
}

// Places a piece on a tutorial board and reports which lines it completes (columns then rows).
std::pair<std::vector<int32_t>, std::vector<int32_t>> CompletedLines(const BlockHelpers::GuideMap& map, int32_t id,
                                                                     Cell at) {
    uint64_t bits = Footprint(BlockHelpers::CubeType.at(id), at);
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            // The first map index is x and -1 marks a free cell. Each map cell is visited once, so
            // a bit that is already set here can only come from the piece.
            if (map[x][y] != -1) {
                EXPECT_EQ(bits & board::Bit(x, y), 0u) << "piece " << id << " overlaps the board";
                bits |= board::Bit(x, y);
            }
        }
    }
    std::vector<int32_t> columns;
    std::vector<int32_t> rows;
    for (int32_t n = 0; n < 8; ++n) {
        // Comparing with the whole mask demands all eight cells; a plain non-zero test would
        // accept a single one.
        if ((bits & board::ColumnMask(n)) == board::ColumnMask(n)) {
            columns.push_back(n);
        }
        if ((bits & board::RowMask(n)) == board::RowMask(n)) {
            rows.push_back(n);
        }
    }
    return {columns, rows};
}

TEST(BlockHelpers, CatalogueShapesAreAnchoredAtTheirLowerLeftCorner) {
    ASSERT_EQ(BlockHelpers::CubeType.size(), 37u);
    // The groups hold 1 + 2 + 6 + 19 + 6 + 2 + 1 = 37 ids, as many as the catalogue, so an id
    // missing on either side is noticed. A cell count without an entry makes at() throw, which
    // fails the test too.
    const std::map<size_t, std::set<int32_t>> bySize{
        {1, {0}},
        {2, {1, 2}},
        {3, {3, 4, 5, 6, 15, 16}},
        {4, {7, 8, 9, 10, 11, 12, 13, 14, 19, 20, 21, 22, 23, 24, 25, 39, 40, 41, 42}},
        {5, {29, 30, 31, 32, 33, 34}},
        {6, {26, 27}},
        {9, {28}}};
    for (const auto& [id, cells] : BlockHelpers::CubeType) {
        EXPECT_EQ(Min(cells), (Cell{0, 0})) << id;
        EXPECT_TRUE(bySize.at(cells.size()).count(id)) << id;
        EXPECT_EQ(static_cast<size_t>(board::Count(Footprint(cells, {0, 0}))), cells.size())
            << "repeated cell in " << id;
    }
    // Ids run from 0 to 42 with these six gaps, which leaves 37.
    for (int32_t missing : {17, 18, 35, 36, 37, 38}) {
        EXPECT_FALSE(BlockHelpers::IsCatalogueId(missing));
    }
}

TEST(BlockHelpers, AnchoredCatalogueIsTheSameShapeWithAnOwnCellOnTheAnchor) {
    ASSERT_EQ(BlockHelpers::CubeType2.size(), BlockHelpers::CubeType.size());
    for (const auto& [id, cells] : BlockHelpers::CubeType) {
        const Offsets& anchored = BlockHelpers::CubeType2.at(id);
        ASSERT_EQ(anchored.size(), cells.size());
        EXPECT_NE(std::find(anchored.begin(), anchored.end(), Cell{0, 0}), anchored.end()) << id;
        // The shift is taken from cell 0 and must then fit every other cell, so both catalogues
        // have to list their cells in the same order.
        const Cell shift{cells[0].x - anchored[0].x, cells[0].y - anchored[0].y};
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ((Cell{anchored[i].x + shift.x, anchored[i].y + shift.y}), cells[i]) << id;
        }
    }
    // Both shapes leave the lower left corner of their box free, so they show the difference
    // between the catalogues. For piece 9 the smallest offsets are (0,-1), so the plain catalogue
    // has every cell one higher.
    EXPECT_EQ(BlockHelpers::CubeType2.at(9), (Offsets{{1, 0}, {2, 0}, {0, 0}, {1, -1}}));
    EXPECT_EQ(BlockHelpers::CubeType2.at(40), (Offsets{{-1, 2}, {0, 2}, {0, 1}, {0, 0}}));
}

// A quarter turn carries cell i onto cell i of the next member; in a pair the turn back reverses the order.
TEST(BlockHelpers, RotationGroupsTurnClockwiseWithMatchedCellOrder) {
    std::set<int32_t> seen;
    for (const auto& group : BlockHelpers::RotateCubeIds) {
        // Groups that do not start with a catalogue id have no shape to turn and are skipped.
        if (!BlockHelpers::IsCatalogueId(group[0])) {
            continue;
        }
        for (size_t i = 0; i < group.size(); ++i) {
            EXPECT_TRUE(seen.insert(group[i]).second) << group[i];
            const Offsets turned = TurnClockwise(BlockHelpers::CubeType.at(group[i]));
            Offsets next = BlockHelpers::CubeType.at(group[(i + 1) % group.size()]);
            // Two quarter turns make a half turn, which swaps the ends: the bar (0,0), (1,0) comes
            // back as (1,0), (0,0). The second member of a pair is therefore compared with the
            // reversed list.
            if (group.size() == 2 && i == 1) {
                std::reverse(next.begin(), next.end());
            }
            // A shape that is alone in its group looks the same after a turn, but its cells trade
            // places, so only the masks can be equal.
            if (group.size() == 1) {
                EXPECT_EQ(Footprint(turned, {0, 0}), Footprint(next, {0, 0})) << group[i];
            } else {
                EXPECT_EQ(turned, next) << "turning " << group[i];
            }
        }
    }
    // Together with the insert check above, this puts every catalogue id in exactly one group.
    EXPECT_EQ(seen.size(), 37u);
    EXPECT_EQ(TurnClockwise(BlockHelpers::CubeType.at(5)), BlockHelpers::CubeType.at(3));
}

TEST(BlockHelpers, StartPairsTileTheirRectangle) {
    for (const auto& [first, second] : BlockHelpers::START_RANDOM_DIC) {
        const Offsets& a = BlockHelpers::CubeType.at(first);
        const Offsets& b = BlockHelpers::CubeType.at(second);
        bool tiled = false;
        // Testing tiled in both loops stops the search at the first fit; another round would
        // overwrite the result. With the first piece at (3,3), moving the second by up to -3 never
        // gives a negative coordinate.
        for (int32_t dx = -3; dx <= 3 && !tiled; ++dx) {
            for (int32_t dy = -3; dy <= 3 && !tiled; ++dy) {
                const uint64_t fa = Footprint(a, {3, 3});
                const uint64_t fb = Footprint(b, {3 + dx, 3 + dy});
                const uint64_t both = fa | fb;
                int32_t minX = 8, maxX = -1, minY = 8, maxY = -1;
                // Clearing the lowest set bit each round visits every covered cell once.
                for (uint64_t m = both; m != 0; m &= m - 1) {
                    const Cell c = board::CellOf(board::LowestBit(m));
                    minX = std::min(minX, c.x);
                    maxX = std::max(maxX, c.x);
                    minY = std::min(minY, c.y);
                    maxY = std::max(maxY, c.y);
                }
                const int32_t area = (maxX - minX + 1) * (maxY - minY + 1);
                // The pieces must not overlap, and the bounding box must hold exactly their cells.
                // Two four-cell pieces need a box of 8; a box of 9 would have a hole.
                tiled =
                    (fa & fb) == 0 && area == board::Count(both) && area == static_cast<int32_t>(a.size() + b.size());
            }
        }
        EXPECT_TRUE(tiled) << first << " and " << second;
    }
}

TEST(BlockHelpers, PoolsAndStrips) {
    for (int32_t id : {1, 2, 15, 16, 20, 21, 33, 34}) {
        EXPECT_TRUE(BlockHelpers::IsLongStrip(id)) << id;
    }
    // The ids -1 and 99 are in no catalogue and must give false rather than an error.
    for (int32_t id : {0, 19, 26, -1, 99}) {
        EXPECT_FALSE(BlockHelpers::IsLongStrip(id)) << id;
    }
    // The end pool must equal the puzzle pool with one 28 taken out, in the same order. The erase
    // needs a 28 to be present.
    std::vector<int32_t> puzzleWithout28(BlockHelpers::PUZZLE_POOL.begin(), BlockHelpers::PUZZLE_POOL.end());
    puzzleWithout28.erase(std::find(puzzleWithout28.begin(), puzzleWithout28.end(), 28));
    EXPECT_EQ(puzzleWithout28, std::vector<int32_t>(BlockHelpers::END_POOL.begin(), BlockHelpers::END_POOL.end()));
    EXPECT_TRUE(BlockHelpers::SizePool(4).empty());
    for (int32_t p = 0; p < BlockHelpers::kSizePoolCount; ++p) {
        for (int32_t id : BlockHelpers::SizePool(p)) {
            EXPECT_TRUE(BlockHelpers::IsCatalogueId(id)) << id;
        }
    }
    EXPECT_EQ(BlockHelpers::MultipleName.at(8), "crazy");
}

TEST(BlockHelpers, TutorialBoardsFitTheirTrays) {
    // The index is the tray slot and -1 is an empty slot.
    EXPECT_EQ(BlockHelpers::GuideBlocks1[2].Id, 2);
    EXPECT_EQ(BlockHelpers::GuideBlocks2[1].Id, 29);
    EXPECT_EQ(BlockHelpers::GuideBlocks3[1].Id, 12);
    EXPECT_EQ(BlockHelpers::GuideBlocks1[0].Id, -1);

    EXPECT_EQ(CompletedLines(BlockHelpers::GuideMap1, 2, {3, 4}).first, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(CompletedLines(BlockHelpers::GuideMap2, 29, {3, 3}).second, (std::vector<int32_t>{3, 4, 5}));
    // Step 3 deals piece 12, but the board is checked with 11, the shape it has after one turn.
    // Its four cells complete two columns and two rows at once.
    const auto turned = CompletedLines(BlockHelpers::GuideMap3, 11, {3, 3});
    EXPECT_EQ(turned.first, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(turned.second, (std::vector<int32_t>{3, 4}));
}

}  // namespace
}  // namespace minigame_6
