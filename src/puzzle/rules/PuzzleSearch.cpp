#include "puzzle/rules/PuzzleSearch.h"

#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/rules/ShapeTable.h"

#include <array>

// Why this is fast and still gives the exhaustive search's answer:
// - A locked piece k fits nowhere on the board. Placing pieces only adds cells until a line is cleared,
//   so k can become placeable only after a placement that clears a line. Only such placements are
//   simulated; all others are known not to unlock k.
// - A key d that unlocks k on its own board (without the blocker) is dropped by the full search at its
//   first such anchor. That is exactly "d is not a blocker", so only blockers are tried as keys.
// - The anchors of a key that complete a line are found per line by ANDing precomputed cover sets,
//   the anchors that fit by shifting the board once per cell of the shape.
// The result is still the first in the full search order: every skipped candidate provably fails.

namespace minigame_6 {

namespace {

constexpr auto& kPool = BlockHelpers::PUZZLE_POOL;
constexpr int32_t kPoolSize = static_cast<int32_t>(kPool.size());
constexpr uint32_t kWholePool = (uint32_t{1} << kPoolSize) - 1;
constexpr int32_t kLines = 16;

// The empty cells of each line that is close enough to full for some shape to complete it.
struct LineGaps {
    std::array<uint64_t, kLines> empties{};
    std::array<int8_t, kLines> counts{};
    std::array<bool, kLines> isRow{};
    int32_t size = 0;
};

LineGaps FindLineGaps(uint64_t board, int32_t longestSpan) {
    LineGaps gaps;
    for (int32_t n = 0; n < board::kSide; ++n) {
        const uint64_t row = ~board & board::RowMask(n);
        const uint64_t column = ~board & board::ColumnMask(n);
        const int32_t rowCount = board::Count(row);
        const int32_t columnCount = board::Count(column);
        if (rowCount <= longestSpan) {
            gaps.empties[gaps.size] = row;
            gaps.counts[gaps.size] = static_cast<int8_t>(rowCount);
            gaps.isRow[gaps.size] = true;
            ++gaps.size;
        }
        if (columnCount <= longestSpan) {
            gaps.empties[gaps.size] = column;
            gaps.counts[gaps.size] = static_cast<int8_t>(columnCount);
            gaps.isRow[gaps.size] = false;
            ++gaps.size;
        }
    }
    return gaps;
}

// Anchors of the shape whose placement completes at least one line (fit not tested).
uint64_t LineCompletingAnchors(const ShapeInfo& shape, const LineGaps& gaps) {
    uint64_t anchors = 0;
    for (int32_t i = 0; i < gaps.size; ++i) {
        const int32_t span = gaps.isRow[i] ? shape.maxPerRow : shape.maxPerColumn;
        if (gaps.counts[i] <= span) {
            anchors |= shape.CoveringAnchors(gaps.empties[i]);
        }
    }
    return anchors & shape.validAnchors;
}

// A placement of a pool piece on the search board that clears at least one line, with the board it leaves.
struct ClearingPlacement {
    uint64_t after;
    int32_t poolIndex;
};

struct BoardFacts {
    uint64_t board = 0;
    std::array<uint64_t, kPoolSize> anchors{};               // fitting anchors of each pool piece
    std::array<ClearingPlacement, kPoolSize * 64> clearing;  // only the first clearingCount are set
    int32_t clearingCount = 0;
};

void Collect(BoardFacts& facts, uint64_t board) {
    facts.board = board;
    facts.clearingCount = 0;
    const LineGaps gaps = FindLineGaps(board, LongestShapeSpan());
    for (int32_t i = 0; i < kPoolSize; ++i) {
        const ShapeInfo& shape = Shape(kPool[i]);
        facts.anchors[i] = shape.FitAnchors(board);
        for (uint64_t a = facts.anchors[i] & LineCompletingAnchors(shape, gaps); a != 0; a &= a - 1) {
            const uint64_t after = board::ClearFullLines(board | shape.MaskAt(board::LowestBit(a))).board;
            facts.clearing[facts.clearingCount++] = {after, i};
        }
    }
}

// Pool pieces none of whose placements makes the locked shape fit.
uint32_t Blockers(const BoardFacts& facts, const ShapeInfo& locked) {
    uint32_t unlocking = 0;
    for (int32_t i = 0; i < facts.clearingCount; ++i) {
        const ClearingPlacement& c = facts.clearing[i];
        if ((unlocking >> c.poolIndex & 1) == 0 && locked.FitsSomewhere(c.after)) {
            unlocking |= uint32_t{1} << c.poolIndex;
        }
    }
    return kWholePool & ~unlocking;
}

struct KeyCount {
    int32_t count = 0;
    int32_t anchor = 0;
};

// How many anchors of the key, placed after the blocker and outside its footprint, make the locked
// shape fit; counting stops at `limit`.
KeyCount CountUnlockingAnchors(const ShapeInfo& key, const ShapeInfo& locked, uint64_t afterBlocker,
                               uint64_t blockerMask, const LineGaps& gaps, int32_t limit) {
    KeyCount result;
    uint64_t anchors = LineCompletingAnchors(key, gaps);
    if (anchors == 0) {
        return result;
    }
    anchors &= key.FitAnchors(afterBlocker | blockerMask);
    for (; anchors != 0 && result.count < limit; anchors &= anchors - 1) {
        const int32_t q = board::LowestBit(anchors);
        if (locked.FitsSomewhere(board::ClearFullLines(afterBlocker | key.MaskAt(q)).board)) {
            ++result.count;
            result.anchor = q;
        }
    }
    return result;
}

enum class Goal { Puzzle, End };

struct Found {
    int32_t locked = 0;
    int32_t blocker = 0;
    int32_t blockerAnchor = 0;
    int32_t key = 0;
    int32_t keyAnchor = 0;
};

template <typename LockedPool>
std::optional<Found> Search(uint64_t board, const LockedPool& lockedPool, Goal goal) {
    BoardFacts facts;
    bool collected = false;
    const int32_t longestSpan = LongestShapeSpan();
    for (auto it = lockedPool.rbegin(); it != lockedPool.rend(); ++it) {
        const ShapeInfo& locked = Shape(*it);
        if (locked.FitsSomewhere(board)) {
            continue;
        }
        if (!collected) {
            Collect(facts, board);
            collected = true;
        }
        const uint32_t blockers = Blockers(facts, locked);
        for (int32_t ci = 0; ci < kPoolSize; ++ci) {
            if ((blockers >> ci & 1) == 0) {
                continue;
            }
            const ShapeInfo& blocker = Shape(kPool[ci]);
            for (uint64_t ps = facts.anchors[ci]; ps != 0; ps &= ps - 1) {
                const int32_t p = board::LowestBit(ps);
                const uint64_t mask = blocker.MaskAt(p);
                const uint64_t afterBlocker = board::ClearFullLines(board | mask).board;
                const LineGaps gaps = FindLineGaps(afterBlocker, longestSpan);
                if (goal == Goal::Puzzle && gaps.size == 0) {
                    continue;  // no key can clear a line here, so none unlocks
                }
                for (int32_t di = 0; di < kPoolSize; ++di) {
                    if ((blockers >> di & 1) == 0) {
                        continue;
                    }
                    const ShapeInfo& key = Shape(kPool[di]);
                    const int32_t limit = goal == Goal::Puzzle ? 2 : 1;
                    const KeyCount n = CountUnlockingAnchors(key, locked, afterBlocker, mask, gaps, limit);
                    if ((goal == Goal::Puzzle && n.count == 1) || (goal == Goal::End && n.count == 0)) {
                        return Found{*it, kPool[ci], p, kPool[di], n.anchor};
                    }
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PuzzleSet> FindPuzzleSet(uint64_t board) {
    const auto found = Search(board, BlockHelpers::PUZZLE_POOL, Goal::Puzzle);
    if (!found) {
        return std::nullopt;
    }
    return PuzzleSet{found->locked, found->blocker, board::CellOf(found->blockerAnchor), found->key,
                     board::CellOf(found->keyAnchor)};
}

std::optional<EndSet> FindEndSet(uint64_t board) {
    const auto found = Search(board, BlockHelpers::END_POOL, Goal::End);
    if (!found) {
        return std::nullopt;
    }
    return EndSet{found->locked, found->blocker, found->key};
}

}  // namespace minigame_6
