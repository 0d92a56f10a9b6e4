/*
 * Searches for one piece, or failing that a pair, whose completed lines would wipe every occupied
 * cell off the live board. The entry method refreshes the working grid if asked, the search turns
 * the live board into bit sets, and the two tests walk candidate anchors and pass each footprint
 * to a shared trial object. Working grid, fill counters, precomputed anchors and footprint cache
 * are members shared between these steps. The order therefore matters: anchors must be precomputed
 * before the pair test, and the counters must match the trial grid before candidate anchors are
 * drawn from them.
 */
#include "puzzle/rules/ChallengeGenerator.h"
#include "puzzle/rules/AlgorithmsUtils1.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/rules/ShapeTable.h"

#include <algorithm>

// The clear tests simulate the live board's "treat as cleared" marks on bit sets: a trial that
// completes two lines or more marks them, asks whether every occupied cell is marked, and unmarks them.
// When no cell is marked at the start and the working grid matches the live board (every deal in play),
// the trials leave everything as they found it, and candidates that provably cannot clear the board
// are filtered out before they are tried; otherwise every trial runs in full, marks included.

namespace minigame_6 {

namespace {

// The largest shape, id 28, has nine cells, so one piece can never fill ten holes.
constexpr int32_t kSingleHoleLimit = 10;  // the single test needs fewer holes than this
// These bounds follow from the cell counts of the shapes. Id 0 is skipped, so the smallest pair is
// 2 + 2 = 4. The largest sums are 9 + 6 = 15 and 9 + 9 = 18; no two shapes add up to 16 or 17.
constexpr int32_t kPairHoleMin = 4;
constexpr int32_t kPairHoleMax = 15;
constexpr int32_t kPairHoleExtra = 18;
constexpr int32_t kMinLines = 2;

// At least kMinLines full lines, told without counting them: the trial loop runs this millions of times.
constexpr bool EnoughLines(uint64_t fullColumns, uint32_t fullRows) {
    // The expression below is tied to the value two, so changing kMinLines must stop the build. v
    // & (v - 1) drops the lowest set bit: 0b0100 gives 0, one line, while 0b0101 gives 0b0100, at
    // least two. The last clause catches one column together with one row.
    static_assert(kMinLines == 2);
    return (fullColumns & (fullColumns - 1)) != 0 || (fullRows & (fullRows - 1)) != 0 ||
           (fullColumns != 0 && fullRows != 0);
}

// Anchor cells whose x lies in the bit set xs.
constexpr uint64_t ColumnsToCells(uint32_t xs) {
    uint64_t cells = 0;
    for (int32_t x = 0; x < 8; ++x) {
        if ((xs >> x & 1) != 0) {
            cells |= board::ColumnMask(x);
        }
    }
    return cells;
}

// Anchor cells whose y lies in the bit set ys.
constexpr uint64_t RowsToCells(uint32_t ys) {
    // The multiplication copies the eight row bits into each column's byte. Masking to eight bits
    // keeps higher bits from spilling into the next column.
    return uint64_t{ys & 0xFF} * board::kRow0;
}

uint32_t OccupiedRows(uint64_t grid) {
    // Each byte holds one column, so folding the halves together gathers all columns in the lowest
    // byte. Cell (3, 5) is bit 29, which moves to 13 and then to 5, its row.
    uint64_t rows = grid | grid >> 32;
    rows |= rows >> 16;
    rows |= rows >> 8;
    return static_cast<uint32_t>(rows & 0xFF);
}

uint32_t OccupiedColumns(uint64_t grid) {
    uint32_t columns = 0;
    for (int32_t x = 0; x < 8; ++x) {
        if ((grid & board::ColumnMask(x)) != 0) {
            columns |= 1u << x;
        }
    }
    return columns;
}

// Leaves isAssumeBroken out on purpose: the marks are kept in a set of their own, so a trial can
// change them without losing which cells are occupied.
uint64_t BaseOccupied(const CubeGrid& cubes) {
    uint64_t cells = 0;
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            if (!(cubes[x][y].isEmpty && !cubes[x][y].isAssumeOccupy)) {
                cells |= board::Bit(x, y);
            }
        }
    }
    return cells;
}

uint64_t BrokenCells(const CubeGrid& cubes) {
    uint64_t cells = 0;
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            if (cubes[x][y].isAssumeBroken) {
                cells |= board::Bit(x, y);
            }
        }
    }
    return cells;
}

}  // namespace

// Working state of one search. The occupied set stays fixed after setup, while each test reloads
// the grid and the line counts for itself.
struct ChallengeGenerator::Trial {
    uint64_t grid = 0;      // the trial grid
    uint64_t occupied = 0;  // live cells occupied whatever their mark
    uint64_t broken = 0;    // live cells marked as cleared
    bool prune = false;
    bool rows = true;  // the counted direction
    uint32_t occupiedLines = 0;
    int32_t holes = 0;

    uint64_t Live() const { return occupied & ~broken; }

    // Anchors whose line in the counted direction is in the bit set.
    uint64_t AnchorsOnLines(uint32_t lines) const { return rows ? RowsToCells(lines) : ColumnsToCells(lines); }
    uint32_t NonEmptyLines() const { return rows ? OccupiedRows(grid) : OccupiedColumns(grid); }
    bool LineThroughIsEmpty(int32_t anchor) const {
        const Cell p = board::CellOf(anchor);
        return rows ? IsEmptyRow(grid, p.y) : IsEmptyCol(grid, p.x);
    }
    int32_t LineIndex(int32_t anchor) const {
        const Cell p = board::CellOf(anchor);
        return rows ? p.y : p.x;
    }

    // Places the piece on the trial grid, marks two or more completed lines, tests the live board and
    // unmarks; then takes the piece off again. True when the board would be clear.
    bool Try(uint64_t mask) {
        const uint64_t placed = grid | mask;
        const uint64_t fullColumns = board::FullColumns(placed);
        const uint32_t fullRows = board::FullRows(placed);
        bool clear = false;
        if (EnoughLines(fullColumns, fullRows)) {
            const uint64_t lines = board::LineCells(fullColumns, fullRows);
            // Only cells of the live board are tested; the trial pieces are in the grid, not in
            // occupied. The new marks are joined in just for this test, so nothing has to be
            // raised first.
            clear = (occupied & ~(broken | lines)) == 0;
            // Also drops marks that were there before the trial on these lines, which is why the
            // caller compares the marks at the end.
            broken &= ~lines;
        }
        // Gives back the former grid when the footprint covered only empty cells. Cells that were
        // already filled under it are taken out as well.
        grid = placed & ~mask;
        return clear;
    }

    // Anchors at which the shape could clear the board: the first and the last occupied cell must each
    // end up in a completed row or column, so the shape must cover the gaps of one of their lines.
    uint64_t AllClearFilter(const ShapeInfo& shape) const {
        // With no occupied cell there is no first or last one: the leading zero count would be 64
        // and the bit index -1.
        if (!prune || occupied == 0) {
            return board::kAll;
        }
        uint64_t allowed = board::kAll;
        // Two cells are enough for a cheap necessary condition. Anchors that pass may still fail,
        // so Try has the final word.
        for (int32_t bit : {board::LowestBit(occupied), 63 - std::countl_zero(occupied)}) {
            const Cell u = board::CellOf(bit);
            allowed &= shape.CoveringAnchors(~grid & board::RowMask(u.y)) |
                       shape.CoveringAnchors(~grid & board::ColumnMask(u.x));
        }
        return allowed;
    }
};

std::optional<std::vector<int32_t>> ChallengeGenerator::GetCreateCubeIds_F(DealContext& ctx, bool check, bool isNew) {
    // Without isNew the search relies on the working grid and the precomputed anchors left by
    // earlier calls.
    if (isNew) {
        GetDefaultMapData(ctx.game.mapCubes);
        PrecomputeSinglePositions(ctx.game.mapCubes);
    }
    if (!IsAllEmpty(mapData)) {
        std::vector<int32_t> result;
        rowFills = {};
        colFills = {};
        if (SearchClearAll(ctx.game.mapCubes, result)) {
            AddCubeList(ctx, result);
            ctx.Label("F");
            return result;
        }
    }
    // Under either flag a failed search is reported as no value; only a plain deal goes on to the
    // fallback.
    if (check || isNew) {
        return std::nullopt;
    }
    return GetCreateCubeIds_A(ctx);
}

bool ChallengeGenerator::SearchClearAll(CubeGrid& mapCubes, std::vector<int32_t>& result) {
    Trial trial;
    trial.occupied = BaseOccupied(mapCubes);
    trial.broken = BrokenCells(mapCubes);
    const uint64_t brokenBefore = trial.broken;
    // Both conditions are needed: the filters reason on the grid as if it were the live board, and
    // they assume that no earlier mark already counts a cell as cleared.
    trial.prune = trial.broken == 0 && mapData == trial.occupied;

    // The pair test runs only if no single piece works, so result ends up with one id, two ids or
    // none.
    const bool found = SingleClearTest(trial, result) || PairClearTest(trial, result);

    // Trials can only lower marks, never raise them. With pruning on there were none, so the live
    // board is not written.
    if (trial.broken != brokenBefore) {
        for (int32_t x = 0; x < 8; ++x) {
            for (int32_t y = 0; y < 8; ++y) {
                mapCubes[x][y].isAssumeBroken = (trial.broken & board::Bit(x, y)) != 0;
            }
        }
    }
    return found;
}

namespace {

void CountLines(const std::array<int32_t, 8>& rowFills, const std::array<int32_t, 8>& colFills, bool& rows,
                uint32_t& occupiedLines, int32_t& holes) {
    const int32_t rowMax = *std::max_element(rowFills.begin(), rowFills.end());
    const int32_t colMax = *std::max_element(colFills.begin(), colFills.end());
    // Ties go to rows. The direction with the fullest line is the one whose holes are counted.
    rows = !(rowMax < colMax);
    const auto& counts = rows ? rowFills : colFills;
    occupiedLines = 0;
    holes = 0;
    for (int32_t n = 0; n < 8; ++n) {
        if (counts[n] > 0) {
            occupiedLines |= 1u << n;
            // Lines with no filled cell add nothing. Two occupied rows holding 6 and 7 cells give
            // 2 + 1 = 3 holes.
            holes += 8 - counts[n];
        }
    }
}

}  // namespace

// Expects result to be empty, since any content ends the search after the first trial.
bool ChallengeGenerator::SingleClearTest(Trial& trial, std::vector<int32_t>& result) {
    trial.grid = mapData;
    UpdateFillCounters();
    CountLines(rowFills, colFills, trial.rows, trial.occupiedLines, trial.holes);
    if (trial.holes >= kSingleHoleLimit) {
        return false;
    }
    const std::span<const int32_t> ids = BlockHelpers::CatalogueIds();
    // Ids are tried from the highest down and the first hit wins, so this order decides which
    // piece is dealt when several would do.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (*it == 0) {
            continue;
        }
        const ShapeInfo& shape = Shape(*it);
        uint64_t anchors = CandidateAnchors(trial.Live(), *it);
        if (trial.prune) {
            // Applies the empty line test of the loop to all anchors at once. The grid is
            // unchanged after each trial when pruning is on, so the set stays correct throughout
            // the loop.
            anchors &= trial.AnchorsOnLines(trial.NonEmptyLines()) & trial.AllClearFilter(shape);
        }
        for (; anchors != 0; anchors &= anchors - 1) {
            const int32_t p = board::LowestBit(anchors);
            if (trial.LineThroughIsEmpty(p)) {
                continue;
            }
            if (trial.Try(shape.MaskAt(p))) {
                result.push_back(*it);
            }
            if (!result.empty()) {
                return true;
            }
        }
    }
    return false;
}

bool ChallengeGenerator::PairClearTest(Trial& trial, std::vector<int32_t>& result) {
    // Reloaded because trials of the single test may have changed the grid.
    trial.grid = mapData;
    UpdateFillCounters();
    CountLines(rowFills, colFills, trial.rows, trial.occupiedLines, trial.holes);
    if (!((trial.holes >= kPairHoleMin && trial.holes <= kPairHoleMax) || trial.holes == kPairHoleExtra)) {
        return false;
    }
    const std::span<const int32_t> ids = BlockHelpers::CatalogueIds();
    for (auto first = ids.rbegin(); first != ids.rend(); ++first) {
        const int32_t k1 = *first;
        if (k1 == 0) {
            continue;
        }
        const ShapeInfo& shape1 = Shape(k1);
        // These anchors come from PrecomputeSinglePositions, which also caches the footprint of
        // each one, so the lookup in maskDic below finds its entry.
        for (uint64_t ps = precomputedSinglePositions.Get(k1); ps != 0; ps &= ps - 1) {
            const int32_t p1 = board::LowestBit(ps);
            if (trial.LineThroughIsEmpty(p1)) {
                continue;
            }
            const Cell c1 = board::CellOf(p1);
            // Counts the first piece in, so that CandidateAnchors sees lines it has nearly filled.
            // It must be undone before the next anchor.
            UpdateFillCounters1(c1.x, c1.y, k1, true);
            const uint64_t mask1 = maskDic.Get(c1.x, c1.y, k1);
            trial.grid |= shape1.MaskAt(p1);
            for (auto second = ids.rbegin(); second != ids.rend(); ++second) {
                const int32_t k2 = *second;
                const ShapeInfo& shape2 = Shape(k2);
                // The pair must have exactly as many cells as there are holes: with 18 holes only
                // id 28 twice passes.
                if (k2 == 0 || shape1.cellCount + shape2.cellCount != trial.holes) {
                    continue;
                }
                // Live() does not contain the first piece, so anchors that overlap it are still in
                // this set and have to be removed separately.
                uint64_t anchors = CandidateAnchors(trial.Live(), k2);
                if (trial.prune) {
                    // occupiedLines was taken before the first piece was placed, so a line that
                    // only this piece opened does not qualify as the anchor line of the second.
                    anchors &= trial.AnchorsOnLines(trial.NonEmptyLines() & trial.occupiedLines) &
                               ~shape2.Blocked(mask1) & trial.AllClearFilter(shape2);
                }
                for (; anchors != 0; anchors &= anchors - 1) {
                    const int32_t p2 = board::LowestBit(anchors);
                    const uint64_t mask2 = shape2.MaskAt(p2);
                    if (trial.LineThroughIsEmpty(p2) || (trial.occupiedLines >> trial.LineIndex(p2) & 1) == 0 ||
                        AlgorithmsUtils1::CheckOverlapFast(mask1, mask2)) {
                        continue;
                    }
                    if (trial.Try(mask2)) {
                        result.push_back(k1);
                        result.push_back(k2);
                    }
                    if (!result.empty()) {
                        // The grid is restored, but the counters still include the first piece;
                        // each test begins by recomputing them from mapData.
                        trial.grid &= ~shape1.MaskAt(p1);
                        return true;
                    }
                }
            }
            trial.grid &= ~shape1.MaskAt(p1);
            UpdateFillCounters1(c1.x, c1.y, k1, false);
        }
    }
    return false;
}

// Keeps the fitting anchors at which the bounding box touches a line the shape might complete,
// judged by size alone. Relies on current fill counters, and live decides only where the shape
// fits.
uint64_t ChallengeGenerator::CandidateAnchors(uint64_t live, int32_t k) const {
    const ShapeInfo& shape = Shape(k);
    const int32_t width = shape.maxX + 1;
    const int32_t height = shape.maxY + 1;
    uint32_t nearlyFullRows = 0;
    uint32_t nearlyFullColumns = 0;
    for (int32_t n = 0; n < 8; ++n) {
        // A shape adds at most its width to a row and its height to a column. Id 15, three wide
        // and one high, needs a row with at least 5 filled cells or a column with at least 7.
        nearlyFullRows |= (rowFills[n] >= 8 - width ? 1u : 0u) << n;
        nearlyFullColumns |= (colFills[n] >= 8 - height ? 1u : 0u) << n;
    }
    uint32_t ys = 0;
    for (int32_t i = 0; i <= shape.maxY; ++i) {
        // Shifting turns a row into the anchors whose box reaches it. For id 16, three cells high,
        // a nearly full row 5 allows anchors at y = 5, 4 and 3.
        ys |= nearlyFullRows >> i;
    }
    uint32_t xs = 0;
    for (int32_t j = 0; j <= shape.maxX; ++j) {
        xs |= nearlyFullColumns >> j;
    }
    return shape.FitAnchors(live) & (RowsToCells(ys) | ColumnsToCells(xs & 0xFF));
}

// Same anchors as a list, in ascending bit order. Where the shape fits is read from mapCubes, but
// the line counts are the current members, so refresh them first.
std::vector<Cell> ChallengeGenerator::GetCandidatePositions(const CubeGrid& mapCubes, int32_t k) const {
    std::vector<Cell> cells;
    for (uint64_t a = CandidateAnchors(AlgorithmsUtils1::OccupiedCells(mapCubes), k); a != 0; a &= a - 1) {
        cells.push_back(board::CellOf(board::LowestBit(a)));
    }
    return cells;
}

void ChallengeGenerator::PrecomputeSinglePositions(const CubeGrid& mapCubes) {
    // Only the anchors are dropped. Cached footprints depend on anchor and shape, so they remain
    // valid for a new board.
    precomputedSinglePositions.Clear();
    const uint64_t live = AlgorithmsUtils1::OccupiedCells(mapCubes);
    for (int32_t id : BlockHelpers::CatalogueIds()) {
        if (id == 0) {
            continue;
        }
        const uint64_t anchors = Shape(id).FitAnchors(live);
        for (uint64_t a = anchors; a != 0; a &= a - 1) {
            const Cell c = board::CellOf(board::LowestBit(a));
            if (!maskDic.Contains(c.x, c.y, id)) {
                maskDic.Add(c.x, c.y, id, AlgorithmsUtils1::GetCubeMask(c.x, c.y, id));
            }
        }
        // Stored even when no anchor fits, so the table has an entry for each id except 0.
        precomputedSinglePositions.Set(id, anchors);
    }
}

// Counts the working grid, not the live board, and overwrites whatever UpdateFillCounters1 left
// behind.
void ChallengeGenerator::UpdateFillCounters() {
    for (int32_t n = 0; n < 8; ++n) {
        colFills[n] = board::Count(mapData & board::ColumnMask(n));
        rowFills[n] = board::Count(mapData & board::RowMask(n));
    }
}

// Does not look at whether a cell is already filled, so a call that adds must be matched by one
// that removes with the same anchor and id. An unknown id changes nothing.
void ChallengeGenerator::UpdateFillCounters1(int32_t i, int32_t j, int32_t k, bool isAdd) {
    const auto it = BlockHelpers::CubeType.find(k);
    if (it == BlockHelpers::CubeType.end()) {
        return;
    }
    const int32_t change = isAdd ? 1 : -1;
    for (const Cell& c : it->second) {
        // Cells off the board are skipped alike when adding and removing, which keeps the two
        // calls in balance.
        if (board::OnBoard(i + c.x, j + c.y)) {
            rowFills[j + c.y] += change;
            colFills[i + c.x] += change;
        }
    }
}

// Cell by cell form of the line marks, written on the live board. Indexes must lie in 0 to 7; a
// cell where a row and a column cross is simply set twice.
void ChallengeGenerator::MarkForClear(CubeGrid& mapCubes, std::span<const int32_t> rows,
                                      std::span<const int32_t> cols) {
    for (int32_t r : rows) {
        for (int32_t i = 0; i < 8; ++i) {
            mapCubes[i][r].isAssumeBroken = true;
        }
    }
    for (int32_t c : cols) {
        for (int32_t i = 0; i < 8; ++i) {
            mapCubes[c][i].isAssumeBroken = true;
        }
    }
}

// Lowers each mark on these lines, including any that stood before MarkForClear was called.
void ChallengeGenerator::UnmarkForClear(CubeGrid& mapCubes, std::span<const int32_t> rows,
                                        std::span<const int32_t> cols) {
    for (int32_t r : rows) {
        for (int32_t i = 0; i < 8; ++i) {
            mapCubes[i][r].isAssumeBroken = false;
        }
    }
    for (int32_t c : cols) {
        for (int32_t i = 0; i < 8; ++i) {
            mapCubes[c][i].isAssumeBroken = false;
        }
    }
}

// Stops at the first cell that is not empty, so only a clear board costs all 64 tests.
bool ChallengeGenerator::IsAllClear(const CubeGrid& mapCubes) {
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            if (!AlgorithmsUtils1::IsCubeEmpty(mapCubes[x][y])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace minigame_6
