/*
 * Searches for pieces that fill holes in the board. FillRectSingleStep picks up to three pieces on
 * a working copy, placing each one and clearing its lines before it looks for the next, so later
 * pieces build on earlier ones. Each round tries an exact fill of an empty region, then a piece
 * that clears several lines, then a path search from the best-scored empty cell. GetMaxScorePos
 * sets maxScore, maxInfo and totalScoreInfo for that last search, which uses them up target by
 * target, so the scores must be regrouped whenever the working board changes.
 */
#include "puzzle/rules/AlgorithmsUtils1.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/rules/GoLibertyCalculator.h"
#include "puzzle/rules/ShapeTable.h"

#include <fmt/format.h>

namespace minigame_6 {

namespace {

constexpr size_t kDealSize = 3;
constexpr int32_t kMinClosedArea = 4;
constexpr int32_t kMinMultiClear = 2;
constexpr uint8_t kMaxPathCells = 6;
constexpr int32_t kShortPath = 2;    // a longest path of this many cells or fewer gives the target up
constexpr int32_t kClosedSides = 3;  // a target with this many closed sides is taken at once
constexpr int32_t kOpenSides = 3;    // a placed cell with this many open sides rejects the placement
constexpr int32_t kWindowCells = 9;

// The 3 x 3 window around every cell, clipped to the board.
struct Windows {
    // Clipping makes the window size tell where a cell lies: 4 cells at a corner, 6 along an edge,
    // 9 inside. CalEmptyBlockScore derives its edge bonus from this.
    std::array<uint64_t, 64> cells{};
    constexpr Windows() {
        for (int32_t x = 0; x < 8; ++x) {
            for (int32_t y = 0; y < 8; ++y) {
                for (int32_t wx = x - 1; wx <= x + 1; ++wx) {
                    for (int32_t wy = y - 1; wy <= y + 1; ++wy) {
                        if (board::OnBoard(wx, wy)) {
                            cells[board::BitIndex(x, y)] |= board::Bit(wx, wy);
                        }
                    }
                }
            }
        }
    }
};
constexpr Windows kWindows;

uint64_t SideNeighboursOf(int32_t bit) {
    return board::SideNeighbours(uint64_t{1} << bit);
}

// Sides of a cell that lie off the board.
int32_t OffBoardSides(int32_t bit) {
    return 4 - board::Count(SideNeighboursOf(bit));
}

std::string FormatCell(Cell c) {
    return fmt::format("({}, {})", c.x, c.y);
}

// Minimum x and y of a non-empty cell set.
Cell LowerLeft(uint64_t cells) {
    uint64_t rows = cells | cells >> 32;
    rows |= rows >> 16;
    rows |= rows >> 8;
    return {board::LowestBit(cells) >> 3, board::LowestBit(rows & 0xFF)};
}

}  // namespace

// Searches on a copy, so mapData stays as it was. Of three identical ids one is dropped, and the
// caller has to fill the gap; the list can hold zero to three ids on return.
void AlgorithmsUtils1::GetCreateCubeIds_FillRect(std::vector<int32_t>& list, DealListener* log) {
    list.clear();
    uint64_t work = mapData;
    FillRectSingleStep(work, list, log);
    if (list.size() == kDealSize && list[0] == list[1] && list[1] == list[2]) {
        list.erase(list.begin());
    }
}

void AlgorithmsUtils1::FillRectSingleStep(uint64_t& work, std::vector<int32_t>& list, DealListener* log) {
    while (list.size() < kDealSize) {
        // Scores and groups are rebuilt in every round because the previous placement changed the
        // working board and may have cleared lines.
        const ScoreGrid scores = CalEmptyBlockScore(work);
        GetMaxScorePos(scores);
        int32_t cleared = 0;

        StepResult r = FillClosedArea(work);
        if (r.id > 0) {
            if (log != nullptr) {
                log->Diagnostic(fmt::format(">>>>>>>>>>>>>>>>>>>>>>>>>>>FillClosedArea: pos:{} cubeId:{}",
                                            FormatCell(r.pos), r.id));
            }
            list.push_back(r.id);
            // The position is that of the piece's anchored cell, which is what
            // UpdateMapDataAfterPlaced2 expects. The multi-clear step below returns the lower-left
            // anchor instead and so needs UpdateMapDataAfterPlaced; swapping the two would shift
            // the piece.
            work = UpdateMapDataAfterPlaced2(work, r.pos.x, r.pos.y, r.id, cleared);
            continue;
        }
        r = GetSingleCubeMultiClear(work);
        if (r.id > 0) {
            if (log != nullptr) {
                log->Diagnostic(fmt::format(">>>>>>>>>>>>>>>>>>>>>>>>>>>GetSingleCubeMultiClear: pos:{} cubeId:{}",
                                            FormatCell(r.pos), r.id));
            }
            list.push_back(r.id);
            work = UpdateMapDataAfterPlaced(work, r.pos.x, r.pos.y, r.id, cleared);
            continue;
        }
        // With the default score of 10, a best score of 30 or less ends the search. This also
        // covers a board without empty cells, where maxScore is 0, so the path search is not
        // entered with an empty maxInfo.
        if (maxScore <= 3 * SINGLE_BLOCK_SCORE) {
            return;
        }
        r = GetCubeInMaxScorePos(scores, work, log);
        // Each call that finds nothing removes one target cell from the groups, so the loop ends
        // at the latest when they are empty. The threshold is not tested again, so lower-scored
        // cells get their turn too.
        while (r.id == 0 && !totalScoreInfo.Empty()) {
            r = GetCubeInMaxScorePos(scores, work, log);
        }
        if (r.id == 0) {
            return;
        }
        list.push_back(r.id);
        work = UpdateMapDataAfterPlaced2(work, r.pos.x, r.pos.y, r.id, cleared);
    }
}

// An empty cell scores 10 for each occupied cell in its window. A cell with just one open side
// also gets 10 for every window cell that falls off the board. A corner cell with one occupied
// side neighbour and nothing else around it gets 10 + 10 * (9 - 4) = 60; inside the board the
// bonus is 0.
AlgorithmsUtils1::ScoreGrid AlgorithmsUtils1::CalEmptyBlockScore(uint64_t work) const {
    ScoreGrid scores{};
    for (int32_t bit = 0; bit < 64; ++bit) {
        if ((work >> bit & 1) != 0) {
            scores[bit] = -1;
            continue;
        }
        const Cell c = board::CellOf(bit);
        const uint64_t window = kWindows.cells[bit];
        const int32_t sum = SINGLE_BLOCK_SCORE * board::Count(window & work);
        const bool enclosed = sum >= 2 * SINGLE_BLOCK_SCORE || (sum >= SINGLE_BLOCK_SCORE && IsCorner(c.x, c.y));
        const int32_t open = board::Count(SideNeighboursOf(bit) & ~work);
        scores[bit] = sum;
        if (enclosed && open == 1) {
            scores[bit] += EDGE_SCORE * (kWindowCells - board::Count(window));
        }
    }
    return scores;
}

std::array<std::array<bool, 8>, 8> AlgorithmsUtils1::ConvertToGrid(uint64_t work) {
    std::array<std::array<bool, 8>, 8> grid{};
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            grid[x][y] = (work & board::Bit(x, y)) != 0;
        }
    }
    return grid;
}

bool AlgorithmsUtils1::IsCorner(int32_t x, int32_t y) {
    return (x == 0 || x == ROW - 1) && (y == 0 || y == ROW - 1);
}

// Groups the empty cells by score, each group being a bit set, and makes the highest group
// current.
void AlgorithmsUtils1::GetMaxScorePos(const ScoreGrid& scores) {
    totalScoreInfo.Clear();
    for (int32_t bit = 0; bit < 64; ++bit) {
        if (scores[bit] != -1) {
            totalScoreInfo.Add(scores[bit], bit);
        }
    }
    // A board without an empty cell has no top group; the step then stops at the score threshold.
    maxScore = totalScoreInfo.Empty() ? 0 : totalScoreInfo.MaxScore();
    maxInfo = totalScoreInfo.Group(maxScore);
}

// A connected shape anchored on a cell of an empty region lies inside it, so one of the region's size
// fills it exactly: its footprint equals the region, anchored on the region's lower-left corner.
AlgorithmsUtils1::StepResult AlgorithmsUtils1::FillClosedArea(uint64_t work) {
    // The first region with a matching shape wins, and the order of the pool decides between
    // shapes. Regions with liberty 0 or fewer than four cells are passed over.
    const auto regions = GoLibertyCalculator::CalculateLiberties(work);
    for (int32_t r = 0; r < regions.count; ++r) {
        const auto& region = regions.items[r];
        const int32_t size = board::Count(region.cells);
        if (region.liberty == 0 || size < kMinClosedArea) {
            continue;
        }
        const Cell corner = LowerLeft(region.cells);
        for (int32_t id : BlockHelpers::FILL_CLOSED_AREA_PUZZLE_POOL) {
            const ShapeInfo& shape = Shape(id);
            // The bounds test has to come before MaskAt, since a shape of the right size may still
            // reach past the board from this corner.
            if (shape.cellCount != size || corner.x + shape.maxX >= ROW || corner.y + shape.maxY >= ROW) {
                continue;
            }
            if (shape.MaskAt(board::BitIndex(corner.x, corner.y)) == region.cells) {
                // Converts the lower-left corner to the anchored cell: corner (2, 3) with an
                // anchoredCell of (1, 0) gives (3, 3).
                return {{corner.x + shape.anchoredCell.x, corner.y + shape.anchoredCell.y}, id};
            }
        }
    }
    return {};
}

// Works in two passes. The first uses bit sets to find, for each shape, the free anchors that
// complete two or more lines; the second places only those and counts the lines actually cleared.
AlgorithmsUtils1::StepResult AlgorithmsUtils1::GetSingleCubeMultiClear(uint64_t work) {
    constexpr auto& pool = BlockHelpers::SINGLE_MULTI_CLEAR_POOL;
    std::array<uint64_t, pool.size()> candidates{};
    // The empty cells of each line and their counts do not depend on the shape: found once.
    std::array<uint64_t, ROW> rowGaps{};
    std::array<uint64_t, ROW> columnGaps{};
    std::array<int32_t, ROW> rowGapCounts{};
    std::array<int32_t, ROW> columnGapCounts{};
    for (int32_t n = 0; n < ROW; ++n) {
        rowGaps[n] = ~work & board::RowMask(n);
        columnGaps[n] = ~work & board::ColumnMask(n);
        rowGapCounts[n] = board::Count(rowGaps[n]);
        columnGapCounts[n] = board::Count(columnGaps[n]);
    }
    uint64_t any = 0;
    for (size_t i = 0; i < pool.size(); ++i) {
        const ShapeInfo& shape = Shape(pool[i]);
        // Anchors that complete at least two lines: one set per line, counted "once" and "twice".
        uint64_t once = 0;
        uint64_t twice = 0;
        for (int32_t n = 0; n < ROW; ++n) {
            // A shape with at most three cells in a row cannot close a row with four gaps, so such
            // lines are skipped without a lookup.
            if (rowGapCounts[n] <= shape.maxPerRow) {
                const uint64_t s = shape.CoveringAnchors(rowGaps[n]);
                // The second set must be updated before the first. An anchor seen for one line
                // enters only once, and a later line moves it into twice; in the other order a
                // single line would already count as two.
                twice |= once & s;
                once |= s;
            }
            if (columnGapCounts[n] <= shape.maxPerColumn) {
                const uint64_t s = shape.CoveringAnchors(columnGaps[n]);
                twice |= once & s;
                once |= s;
            }
        }
        candidates[i] = twice & shape.FitAnchors(work);
        any |= candidates[i];
    }

    StepResult best;
    int32_t bestLines = 0;
    for (; any != 0; any &= any - 1) {
        const int32_t anchor = board::LowestBit(any);
        for (size_t i = 0; i < pool.size(); ++i) {
            if ((candidates[i] >> anchor & 1) == 0) {
                continue;
            }
            const uint64_t mask = Shape(pool[i]).MaskAt(anchor);
            const board::Cleared cleared = board::ClearFullLines(work | mask);
            // Besides clearing at least two lines, the piece must vanish completely: one cell left
            // outside the cleared lines rules the placement out. The strict comparison keeps the
            // lowest anchor, then the earliest pool entry, among equal line counts.
            if (cleared.lines >= kMinMultiClear && (mask & ~cleared.cells) == 0 && cleared.lines > bestLines) {
                best = {board::CellOf(anchor), pool[i]};
                bestLines = cleared.lines;
            }
        }
    }
    return best;
}

// Needs a non-empty maxInfo. It picks one target cell, grows paths from it, and tries the pool
// pieces anchored on those paths that cover the target. On failure it removes the target from the
// groups and returns id 0, so that the caller can simply call again.
AlgorithmsUtils1::StepResult AlgorithmsUtils1::GetCubeInMaxScorePos(const ScoreGrid& scores, uint64_t work,
                                                                    DealListener* log) {
    // Sides off the board count as closed here, together with occupied neighbours, which are
    // recognised by their score of -1.
    const auto closedSides = [&](int32_t bit) {
        int32_t closed = OffBoardSides(bit);
        for (uint64_t n = SideNeighboursOf(bit); n != 0; n &= n - 1) {
            closed += scores[board::LowestBit(n)] == -1 ? 1 : 0;
        }
        return closed;
    };

    // 1. The target: the cell of the top group with the most closed sides.
    int32_t target = board::LowestBit(maxInfo);
    int32_t kept = 0;
    for (uint64_t cells = maxInfo; cells != 0; cells &= cells - 1) {
        const int32_t bit = board::LowestBit(cells);
        const int32_t closed = closedSides(bit);
        if (closed > kept) {
            target = bit;
            kept = closed;
        }
        // An empty corner cell with one occupied neighbour already has 2 + 1 = 3 closed sides and
        // ends the scan.
        if (closed >= kClosedSides) {
            break;
        }
    }

    // 2. Greedy paths from the target through the best-scored neighbours, branching on ties.
    pathQueue_.clear();
    finishedPaths_.clear();
    Path start;
    start.cells[0] = static_cast<uint8_t>(target);
    start.length = 1;
    pathQueue_.push_back(start);
    for (size_t head = 0; head < pathQueue_.size(); ++head) {
        // Copied rather than referenced, because the push_back further down may reallocate the
        // queue. The index loop also picks up paths appended while it runs.
        Path path = pathQueue_[head];
        const int32_t last = path.cells[path.length - 1];
        // The last cell is cut off in both cases, so a finished path has at most five cells.
        // Scores of 60, 20, 10 and 0 along a path stop at the fourth cell and leave three, just
        // enough to pass kShortPath.
        if (scores[last] < SINGLE_BLOCK_SCORE || path.length == kMaxPathCells) {
            --path.length;
            finishedPaths_.push_back(path);
            continue;
        }
        const Cell c = board::CellOf(last);
        const std::array<Cell, 4> steps{{{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}}};
        std::array<int32_t, 4> next{};
        int32_t nextCount = 0;
        int32_t best = 0;
        for (const Cell& s : steps) {
            if (!board::OnBoard(s.x, s.y)) {
                continue;
            }
            const int32_t bit = board::BitIndex(s.x, s.y);
            bool inPath = false;
            for (uint8_t i = 0; i < path.length; ++i) {
                inPath = inPath || path.cells[i] == bit;
            }
            if (inPath) {
                continue;
            }
            // Starts from the first neighbour's score instead of 0. If all neighbours are
            // occupied, best is -1 and the path still steps onto one of them, where the next round
            // ends it and trims that cell.
            best = nextCount == 0 ? scores[bit] : std::max(best, scores[bit]);
            next[nextCount++] = bit;
        }
        for (int32_t i = 0; i < nextCount; ++i) {
            if (scores[next[i]] == best) {
                Path longer = path;
                longer.cells[longer.length++] = static_cast<uint8_t>(next[i]);
                pathQueue_.push_back(longer);
            }
        }
    }

    int32_t longest = 0;
    for (const Path& p : finishedPaths_) {
        longest = std::max<int32_t>(longest, p.length);
    }

    StepResult result;
    if (longest > kShortPath) {
        // 4. Candidates: pieces anchored on a path cell that cover the target.
        const auto placedCells = [](int32_t id, int32_t cellBit) {
            const ShapeInfo& shape = Shape(id);
            const int32_t anchor = shape.AnchorForAnchoredCell(board::CellOf(cellBit));
            return anchor < 0 ? uint64_t{0} : shape.MaskAt(anchor);
        };
        // Tests the board after line clearing. Unlike in closedSides, a side off the board counts
        // as open here, so a placed cell is refused when at most one of its four sides touches an
        // occupied cell.
        const auto rejected = [&](uint64_t mask) {
            const uint64_t after = board::ClearFullLines(work | mask).board;
            for (uint64_t m = mask; m != 0; m &= m - 1) {
                const int32_t bit = board::LowestBit(m);
                if (OffBoardSides(bit) + board::Count(SideNeighboursOf(bit) & ~after) >= kOpenSides) {
                    return true;
                }
            }
            return false;
        };
        const uint64_t targetBit = uint64_t{1} << target;
        int32_t bestSum = 0;
        uint64_t resultMask = 0;
        bool haveCandidate = false;
        StepResult bestCandidate;
        int32_t bestCandidateSum = 0;
        for (const Path& p : finishedPaths_) {
            for (int32_t id : BlockHelpers::FILL_PUZZLE_POOL1) {
                for (uint8_t i = 0; i < p.length; ++i) {
                    const uint64_t mask = placedCells(id, p.cells[i]);
                    if (mask == 0 || (mask & work) != 0 || (mask & targetBit) == 0) {
                        continue;
                    }
                    int32_t sum = 0;
                    for (uint64_t m = mask; m != 0; m &= m - 1) {
                        sum += scores[board::LowestBit(m)];
                    }
                    // Equal sums pass, so result ends up as the last placement with the highest
                    // sum, while bestCandidate keeps the first with its sum. Sums cannot be
                    // negative, because the mask covers only empty cells by this point.
                    if (sum < bestSum) {
                        continue;
                    }
                    const StepResult placement{board::CellOf(p.cells[i]), id};
                    if (!rejected(mask) && (!haveCandidate || sum > bestCandidateSum)) {
                        haveCandidate = true;
                        bestCandidate = placement;
                        bestCandidateSum = sum;
                    }
                    result = placement;
                    resultMask = mask;
                    bestSum = sum;
                }
            }
        }
        // 5. A rejected result gives way to the best candidate, the first among equals.
        if (result.id != 0 && haveCandidate && rejected(resultMask)) {
            result = bestCandidate;
        }
        if (result.id != 0) {
            if (log != nullptr) {
                log->Diagnostic(
                    fmt::format(">>>>>>>>>>>>>>>>>>>>>>>>>>>:[targetPos:{}] maxScoreSum:{} pos:{} cubeId:{}",
                                FormatCell(board::CellOf(target)), bestSum, FormatCell(result.pos), result.id));
            }
            return result;
        }
    }

    // 7. Give the target up and move on to the next cell, or the next lower score.
    maxInfo &= ~(uint64_t{1} << target);
    totalScoreInfo.SetGroup(maxScore, maxInfo);
    if (maxInfo == 0) {
        totalScoreInfo.Remove(maxScore);
        if (!totalScoreInfo.Empty()) {
            maxScore = totalScoreInfo.MaxScore();
            maxInfo = totalScoreInfo.Group(maxScore);
        }
    }
    return {};
}

// Sides off the board count as empty, so a corner cell of an empty board gives 4.
int32_t AlgorithmsUtils1::EmptyNeighborCount(uint64_t work, int32_t x, int32_t y) {
    const int32_t bit = board::BitIndex(x, y);
    return OffBoardSides(bit) + board::Count(SideNeighboursOf(bit) & ~work);
}

}  // namespace minigame_6
