// The fast searches against the plain cell-by-cell reference, on boards met in seeded self-play and on
// seeded random boards of every density.

#include "Boards.h"
#include "Reference.h"
#include "SelfPlay.h"

#include "puzzle/rules/AlgorithmsUtils1.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/rules/ChallengeGenerator.h"
#include "puzzle/rules/PuzzleSearch.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

namespace minigame_6 {
namespace {

using testing::BoardFromCells;
using testing::GridOf;
using testing::RandomBoards;
using testing::SelfPlay;

#if defined(__SANITIZE_ADDRESS__)
// PlayedBoards returns exactly this many boards, so a larger number lengthens the self-play as
// well as each comparison that follows.
constexpr int32_t kPlayedBoards = 400;  // the instrumented build is many times slower
constexpr int32_t kRandomBoards = 200;
#else
constexpr int32_t kPlayedBoards = 3000;
constexpr int32_t kRandomBoards = 1500;
#endif

// Distinct boards seen at deal time in both modes, challenge levels spread over the tables.
std::vector<uint64_t> PlayedBoards(int32_t count) {
    std::vector<uint64_t> boards;
    std::set<uint64_t> seen;
    // Only the number of distinct boards ends this loop, so seeds are used up until enough are
    // found. Both loops test the count, because the target can be reached in the middle of a game.
    for (uint64_t seed = 1; static_cast<int32_t>(boards.size()) < count; ++seed) {
        const GameMode mode = seed % 2 == 0 ? GameMode::Classical : GameMode::Challange;
        // 13 shares no factor with 120, so 120 successive seeds give each value from 1 to 120
        // once: seed 1 gives 14, seed 10 gives 11. Odd seeds play the challenge mode and always
        // get an even level.
        SelfPlay play(seed, mode, static_cast<int32_t>(seed * 13 % 120) + 1);
        for (int32_t deal = 0; deal < 400 && static_cast<int32_t>(boards.size()) < count; ++deal) {
            // The board is read before Deal, as a dealer would meet it. The set only filters
            // repeats; the vector keeps the order of discovery.
            if (seen.insert(play.Board()).second) {
                boards.push_back(play.Board());
            }
            play.Deal();
            // When the tray cannot be played out, a new game starts under the same seed, so one
            // seed can cover several games within its 400 deals.
            if (!play.PlayTray()) {
                play.NewGame();
            }
        }
    }
    return boards;
}

// Two or three nearly full lines, with a stray cell now and then: the boards a clear-all needs.
std::vector<uint64_t> NearlyClearBoards(int32_t count) {
    SeededRandom random(4242);
    std::vector<uint64_t> boards;
    for (int32_t i = 0; i < count; ++i) {
        uint64_t b = 0;
        const int32_t lines = random.Range(2, 4);
        for (int32_t l = 0; l < lines; ++l) {
            const bool row = random.Range(0, 2) == 0;
            const int32_t index = random.Range(0, 8);
            const int32_t gap = random.Range(1, 5);
            // The upper bound is exclusive, so the gap always lies inside the line: a gap of 4
            // starts at 0 to 4 and ends at cell 7 at the latest.
            const int32_t gapStart = random.Range(0, 9 - gap);
            for (int32_t along = 0; along < 8; ++along) {
                if (along < gapStart || along >= gapStart + gap) {
                    b |= row ? board::Bit(along, index) : board::Bit(index, along);
                }
            }
        }
        if (random.Range(0, 3) == 0) {
            // The cell may already be filled, in which case the board stays as it was.
            b |= uint64_t{1} << random.Range(0, 64);
        }
        // Each line has a gap of its own, but a crossing line, a second pick of the same line or
        // the stray cell can fill it. Lines completed that way are cleared here.
        boards.push_back(board::ClearFullLines(b).board);
    }
    return boards;
}

// Built on the first call and then shared by all the tests, since the self-play is costly. The
// order is fixed too, and the marked-cells test relies on it when it takes every fourth board.
const std::vector<uint64_t>& Boards() {
    static const std::vector<uint64_t> boards = [] {
        std::vector<uint64_t> all = PlayedBoards(kPlayedBoards);
        const std::vector<uint64_t> random = RandomBoards(kRandomBoards);
        all.insert(all.end(), random.begin(), random.end());
        const std::vector<uint64_t> nearlyClear = NearlyClearBoards(kRandomBoards);
        all.insert(all.end(), nearlyClear.begin(), nearlyClear.end());
        // The worst known board for the puzzle set, and a few hand-made corners.
        all.push_back(BoardFromCells({{2, 2}, {2, 5}, {5, 2}, {5, 5}}));
        all.push_back(0);
        // Full except for the single hole at [3, 3].
        all.push_back(~uint64_t{0} & ~board::Bit(3, 3));
        return all;
    }();
    return boards;
}

std::string Describe(uint64_t b) {
    return fmt::format("board 0x{:016x}", b);
}

// Keeps the dealer's diagnostic lines in order for comparison with the reference log. Each view is
// copied into a string of its own, so nothing depends on the caller's buffer after the call.
struct Recorder : DealListener {
    std::vector<std::string> lines;
    void UpdateLogicTxt(std::string_view) override {}
    bool WantsDiagnostics() const override { return true; }
    void Diagnostic(std::string_view line) override { lines.emplace_back(line); }
};

TEST(ReferenceAgreement, BoardPrimitives) {
    for (uint64_t b : Boards()) {
        const reference::Map map = reference::FromBits(b);
        for (int32_t id : BlockHelpers::CatalogueIds()) {
            ASSERT_EQ(AlgorithmsUtils1::CheckCanPlace(b, id), reference::CheckCanPlace(map, id)) << Describe(b) << id;
            for (int32_t x = 0; x < 8; ++x) {
                for (int32_t y = 0; y < 8; ++y) {
                    ASSERT_EQ(AlgorithmsUtils1::CheckCanPlace(b, x, y, id), reference::CheckCanPlace(map, x, y, id));
                    ASSERT_EQ(AlgorithmsUtils1::CheckCanPlace2(b, x, y, id), reference::CheckCanPlace2(map, x, y, id));
                    ASSERT_EQ(AlgorithmsUtils1::GetCubeMask(x, y, id), reference::GetCubeMask(x, y, id));
                    // Placements are compared only where the shape fits. The count of cleared
                    // lines comes back through the last argument and has to agree as well as the
                    // board.
                    if (AlgorithmsUtils1::CheckCanPlace(b, x, y, id)) {
                        int32_t fast = 0;
                        int32_t slow = 0;
                        ASSERT_EQ(AlgorithmsUtils1::UpdateMapDataAfterPlaced(b, x, y, id, fast),
                                  reference::ToBits(reference::UpdateMapDataAfterPlaced(map, x, y, id, slow)));
                        ASSERT_EQ(fast, slow);
                    }
                }
            }
        }
    }
}

TEST(ReferenceAgreement, PuzzleAndEndSets) {
    int32_t puzzles = 0;
    int32_t ends = 0;
    for (uint64_t b : Boards()) {
        const auto puzzle = FindPuzzleSet(b);
        // Compares the optionals whole: both searches must find nothing, or both must find the
        // same set.
        ASSERT_EQ(puzzle, reference::FindPuzzleSet(b)) << Describe(b);
        const auto end = FindEndSet(b);
        ASSERT_EQ(end, reference::FindEndSet(b)) << Describe(b);
        puzzles += puzzle ? 1 : 0;
        ends += end ? 1 : 0;
    }
    // The boards must exercise both outcomes of both searches.
    EXPECT_GT(puzzles, 100);
    EXPECT_GT(ends, 100);
    EXPECT_LT(puzzles, static_cast<int32_t>(Boards().size()) - 100);
}

TEST(ReferenceAgreement, HoleFilling) {
    int32_t full = 0;
    for (uint64_t b : Boards()) {
        if (b == ~uint64_t{0}) {
            continue;
        }
        // A new dealer for each board, so no state carries over from the one before.
        AlgorithmsUtils1 dealer;
        dealer.mapData = b;
        Recorder fast;
        std::vector<int32_t> list;
        dealer.GetCreateCubeIds_FillRect(list, &fast);
        std::vector<std::string> slowLog;
        ASSERT_EQ(list, reference::FillRect(b, slowLog)) << Describe(b);
        ASSERT_EQ(fast.lines, slowLog) << Describe(b);
        // A deal can hold fewer than three ids. Counting the complete ones shows that the
        // comparison is not passing on short lists alone.
        full += list.size() == 3 ? 1 : 0;
    }
    EXPECT_GT(full, 100);
}

TEST(ReferenceAgreement, BoardClearing) {
    int32_t found = 0;
    ChallengeGenerator generator;  // one generator for all boards: its footprint cache carries over
    for (uint64_t b : Boards()) {
        CubeGrid grid = GridOf(b);
        // Copied before the generator touches the grid, so both searches start from the same
        // cells.
        CubeGrid slowGrid = grid;
        generator.GetDefaultMapData(grid);
        generator.PrecomputeSinglePositions(grid);
        std::vector<int32_t> result;
        // The search is not run on an empty board; the result stays empty, and the reference must
        // return no ids either.
        if (b != 0) {
            generator.SearchClearAll(grid, result);
        }
        ASSERT_EQ(result, reference::ClearAll(slowGrid)) << Describe(b);
        found += result.empty() ? 0 : 1;
    }
    // Some 3 % of the boards have a clearing deal; the sanitizer build checks fewer boards.
    EXPECT_GT(found * 100, static_cast<int32_t>(Boards().size()));
}

// Cells already marked as cleared change what the trials see; the fast search then runs every trial
// in full and must still match, flags included.
TEST(ReferenceAgreement, BoardClearingWithMarkedCells) {
    SeededRandom random(77);
    ChallengeGenerator generator;
    int32_t n = 0;
    for (uint64_t b : Boards()) {
        if (++n % 4 != 0) {
            continue;
        }
        CubeGrid grid = GridOf(b);
        for (int32_t i = 0; i < 3; ++i) {
            // The three picks can coincide, so a board gets one to three marked cells, and a mark
            // can fall on an empty cell.
            grid[random.Range(0, 8)][random.Range(0, 8)].isAssumeBroken = true;
        }
        CubeGrid slowGrid = grid;
        generator.GetDefaultMapData(grid);
        generator.PrecomputeSinglePositions(grid);
        std::vector<int32_t> result;
        // Tests the board the generator took from the marked grid, not b.
        if (generator.mapData != 0) {
            generator.SearchClearAll(grid, result);
        }
        ASSERT_EQ(result, reference::ClearAll(slowGrid)) << Describe(b);
        for (int32_t x = 0; x < 8; ++x) {
            for (int32_t y = 0; y < 8; ++y) {
                // Both searches write to the grid they are given, so equal ids are not enough: the
                // marks left behind must match cell by cell.
                ASSERT_EQ(grid[x][y].isAssumeBroken, slowGrid[x][y].isAssumeBroken) << Describe(b);
            }
        }
    }
}

}  // namespace
}  // namespace minigame_6
