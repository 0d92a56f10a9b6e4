/*
 * Works out placement, line clearing, puzzle and end sets, hole filling and board clearing with
 * plain loops over cells. A Map keeps one byte per x with y as the bit, and FromBits and ToBits
 * convert it from and to the 64-bit board. FindPuzzleSet, FindEndSet and FillRect start from such
 * a board and share the fit and placement helpers, while ClearAll searches a CubeGrid and sets
 * flags in it on the way. The searches take the first hit or settle ties by order, so the order of
 * pools and loops is part of the result.
 */
#include "Reference.h"

#include "puzzle/rules/BlockHelpers.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <set>

namespace minigame_6::reference {

namespace {

// Offsets from the low corner of the piece. CheckCanPlace tests only the upper board edges, so
// they must not be negative.
const std::vector<Cell>& Offsets(int32_t k) {
    return BlockHelpers::CubeType.at(k);
}
// Offsets from an anchored cell of the piece, which may be negative. An anchor found with this
// table must also be placed with it.
const std::vector<Cell>& Offsets2(int32_t k) {
    return BlockHelpers::CubeType2.at(k);
}

// One less than the width: 4 for a bar of five, whose anchors then run from 0 to 3.
int32_t MaxX(int32_t k) {
    int32_t m = 0;
    for (const Cell& c : Offsets(k)) {
        m = std::max(m, c.x);
    }
    return m;
}

int32_t MaxY(int32_t k) {
    int32_t m = 0;
    for (const Cell& c : Offsets(k)) {
        m = std::max(m, c.y);
    }
    return m;
}

bool Occupied(const Map& map, int32_t x, int32_t y) {
    return (map[x] >> y & 1) != 0;
}

// A byte is one x, so this "row" is a board column, and IsFullCol tests a board row.
bool IsFullRow(const Map& map, int32_t row) {
    return map[row] == 0xFF;
}

bool IsFullCol(const Map& map, int32_t col) {
    for (int32_t x = 0; x < 8; ++x) {
        if (!Occupied(map, x, col)) {
            return false;
        }
    }
    return true;
}

// Finds the full lines in both directions before emptying any; clearing one direction first would
// break lines crossing it. A crossing cell counts for both, so a full board gives 8 + 8 = 16. rows
// holds y values and cols holds x values.
Map Clear(Map map, int32_t& clearCount) {
    std::vector<int32_t> rows;
    std::vector<int32_t> cols;
    for (int32_t n = 0; n < 8; ++n) {
        if (IsFullCol(map, n)) {
            rows.push_back(n);
        }
        if (IsFullRow(map, n)) {
            cols.push_back(n);
        }
    }
    clearCount = static_cast<int32_t>(rows.size() + cols.size());
    if (clearCount == 0) {
        return map;
    }
    for (int32_t x : cols) {
        map[x] = 0;
    }
    for (int32_t y : rows) {
        for (int32_t x = 0; x < 8; ++x) {
            map[x] = static_cast<uint8_t>(map[x] & ~(1u << y));
        }
    }
    return map;
}

// Does not test the fit. The caller must have checked the anchor with the same offset table, or an
// index could leave the map.
Map Place(Map map, int32_t i, int32_t j, const std::vector<Cell>& offsets, int32_t& clearCount) {
    for (const Cell& c : offsets) {
        map[i + c.x] = static_cast<uint8_t>(map[i + c.x] | (1u << (j + c.y)));
    }
    return Clear(map, clearCount);
}

// Anchors are listed by x, then y. A piece that fits nowhere still gets an entry, with an empty
// list.
std::map<int32_t, std::vector<Cell>> Precompute(const auto& pool, const Map& map) {
    std::map<int32_t, std::vector<Cell>> positions;
    for (int32_t type : pool) {
        std::vector<Cell> list;
        for (int32_t x = 0; x < 8; ++x) {
            for (int32_t y = 0; y < 8; ++y) {
                if (CheckCanPlace(map, x, y, type)) {
                    list.push_back({x, y});
                }
            }
        }
        positions[type] = list;
    }
    return positions;
}

bool FitsAfter(const Map& board, int32_t x, int32_t y, int32_t piece, int32_t locked) {
    int32_t n = 0;
    return CheckCanPlace(UpdateMapDataAfterPlaced(board, x, y, piece, n), locked);
}

// Starts from the whole pool and strikes out a piece once one of its placements lets k fit, so the
// rest keep k out wherever they go. A piece that fits nowhere stays too, but its empty position
// list gives the callers nothing to try.
std::vector<int32_t> Blockers(const Map& b, int32_t k, std::map<int32_t, std::vector<Cell>>& positions) {
    std::vector<int32_t> blockers(BlockHelpers::PUZZLE_POOL.begin(), BlockHelpers::PUZZLE_POOL.end());
    for (int32_t c : BlockHelpers::PUZZLE_POOL) {
        for (const Cell& p : positions[c]) {
            if (FitsAfter(b, p.x, p.y, c, k)) {
                blockers.erase(std::find(blockers.begin(), blockers.end(), c));
                break;
            }
        }
    }
    return blockers;
}

// q is the last anchor counted, so it is the answer only when n is 1. After a drop the scan has
// stopped early and n is incomplete.
struct KeyScan {
    bool dropped = false;  // the key alone unlocks the locked piece
    int32_t n = 0;
    Cell q;
};

// b is the board before the blocker, b1 the board after it and m the blocker's footprint. A key
// that lets k in on b needs no blocker, which ends the scan at once.
KeyScan ScanKey(const Map& b, const Map& b1, uint64_t m, int32_t d, int32_t k) {
    KeyScan scan;
    for (int32_t x = 0; x < 8 - MaxX(d); ++x) {
        for (int32_t y = 0; y < 8 - MaxY(d); ++y) {
            if (CheckCanPlace(b, x, y, d) && FitsAfter(b, x, y, d, k)) {
                scan.dropped = true;
                return scan;
            }
            // The blocker may have completed lines and so vacated its own cells in b1. The mask
            // test keeps the key off that footprint all the same.
            if (CheckCanPlace(b1, x, y, d) && (GetCubeMask(x, y, d) & m) == 0 && FitsAfter(b1, x, y, d, k)) {
                ++scan.n;
                scan.q = {x, y};
            }
        }
    }
    return scan;
}

}  // namespace

Map FromBits(uint64_t bits) {
    Map map{};
    for (int32_t x = 0; x < 8; ++x) {
        map[x] = static_cast<uint8_t>(bits >> (8 * x));
    }
    return map;
}

uint64_t ToBits(const Map& map) {
    uint64_t bits = 0;
    for (int32_t x = 0; x < 8; ++x) {
        // Widened before the shift, since from x = 4 on the shift is too large for a 32-bit int.
        bits |= uint64_t{map[x]} << (8 * x);
    }
    return bits;
}

bool CheckCanPlace(const Map& map, int32_t i, int32_t j, int32_t cubeType) {
    for (const Cell& c : Offsets(cubeType)) {
        if (i + c.x > 7 || j + c.y > 7 || Occupied(map, i + c.x, j + c.y)) {
            return false;
        }
    }
    return true;
}

bool CheckCanPlace(const Map& map, int32_t cubeType) {
    for (int32_t i = 0; i < 8 - MaxX(cubeType); ++i) {
        for (int32_t j = 0; j < 8 - MaxY(cubeType); ++j) {
            if (CheckCanPlace(map, i, j, cubeType)) {
                return true;
            }
        }
    }
    return false;
}

bool CheckCanPlace2(const Map& map, int32_t i, int32_t j, int32_t cubeType) {
    for (const Cell& c : Offsets2(cubeType)) {
        const int32_t x = i + c.x;
        const int32_t y = j + c.y;
        if (x < 0 || x > 7 || y < 0 || y > 7 || Occupied(map, x, y)) {
            return false;
        }
    }
    return true;
}

// Goes with anchors approved by CheckCanPlace, as UpdateMapDataAfterPlaced2 does with
// CheckCanPlace2. Mixing them would shift the piece.
Map UpdateMapDataAfterPlaced(Map map, int32_t i, int32_t j, int32_t k, int32_t& clearCount) {
    return Place(map, i, j, Offsets(k), clearCount);
}

Map UpdateMapDataAfterPlaced2(Map map, int32_t i, int32_t j, int32_t k, int32_t& clearCount) {
    return Place(map, i, j, Offsets2(k), clearCount);
}

uint64_t GetCubeMask(int32_t i, int32_t j, int32_t k) {
    uint64_t mask = 0;
    for (const Cell& c : Offsets(k)) {
        const int32_t x = i + c.x;
        const int32_t y = j + c.y;
        // Cells off the board are left out instead of running into the next column: a bar of five
        // along x from (6, 0) gives only bits 48 and 56.
        if (x >= 0 && x <= 7 && y >= 0 && y <= 7) {
            mask |= uint64_t{1} << (y + 8 * x);
        }
    }
    return mask;
}

// The locked piece fits nowhere at first, the blocker keeps it out wherever it goes, and the key,
// played after the blocker at p, lets it in from exactly one anchor. Locked pieces are tried from
// the end of the pool, and blockers, anchors and keys in forward order. The first match is
// returned.
std::optional<PuzzleSet> FindPuzzleSet(uint64_t board) {
    const Map b = FromBits(board);
    auto positions = Precompute(BlockHelpers::PUZZLE_POOL, b);
    const auto& pool = BlockHelpers::PUZZLE_POOL;
    for (auto it = pool.rbegin(); it != pool.rend(); ++it) {
        const int32_t k = *it;
        if (CheckCanPlace(b, k)) {
            continue;
        }
        for (int32_t c : Blockers(b, k, positions)) {
            for (const Cell& p : positions[c]) {
                int32_t n = 0;
                const Map b1 = UpdateMapDataAfterPlaced(b, p.x, p.y, c, n);
                const uint64_t m = GetCubeMask(p.x, p.y, c);
                for (int32_t d : pool) {
                    const KeyScan scan = ScanKey(b, b1, m, d, k);
                    if (!scan.dropped && scan.n == 1) {
                        return PuzzleSet{k, c, p, d, scan.q};
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// Follows FindPuzzleSet, but the locked piece comes from END_POOL and the key must have no anchor
// that lets it in. positions covers PUZZLE_POOL only, because blockers and keys come from there.
std::optional<EndSet> FindEndSet(uint64_t board) {
    const Map b = FromBits(board);
    auto positions = Precompute(BlockHelpers::PUZZLE_POOL, b);
    const auto& endPool = BlockHelpers::END_POOL;
    for (auto it = endPool.rbegin(); it != endPool.rend(); ++it) {
        const int32_t k = *it;
        if (CheckCanPlace(b, k)) {
            continue;
        }
        for (int32_t c : Blockers(b, k, positions)) {
            for (const Cell& p : positions[c]) {
                int32_t n = 0;
                const Map b1 = UpdateMapDataAfterPlaced(b, p.x, p.y, c, n);
                const uint64_t m = GetCubeMask(p.x, p.y, c);
                for (int32_t d : BlockHelpers::PUZZLE_POOL) {
                    const KeyScan scan = ScanKey(b, b1, m, d, k);
                    // A piece that fits on neither b nor b1 passes as d, since no anchor is
                    // counted for it. That can include the locked piece itself.
                    if (!scan.dropped && scan.n == 0) {
                        return EndSet{k, c, d};
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------
// Hole filling

namespace {

constexpr int32_t kUnit = 10;  // both score units

using Grid = std::array<std::array<int32_t, 8>, 8>;

// id 0 stands for no move, so piece 0 cannot be reported this way.
struct Step {
    Cell pos;
    int32_t id = 0;
};

// maxInfo points into groups, at the list under maxScore, and has to move on when that list is
// erased. A copied FillState would still point into the source's groups.
struct FillState {
    int32_t maxScore = 0;
    std::vector<Cell>* maxInfo = nullptr;
    std::map<int32_t, std::vector<Cell>> groups;
};

std::string Pos(Cell c) {
    return fmt::format("({}, {})", c.x, c.y);
}

bool OnBoard(int32_t x, int32_t y) {
    return x >= 0 && x < 8 && y >= 0 && y < 8;
}

bool IsCorner(int32_t x, int32_t y) {
    return (x == 0 || x == 7) && (y == 0 || y == 7);
}

// Occupied cells get -1. A free cell gets 10 for each occupied cell in the 3 x 3 window around it,
// clipped at the board edges, plus a bonus for a nearly enclosed place at the border.
Grid Scores(const Map& w) {
    Grid s{};
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            s[x][y] = Occupied(w, x, y) ? -1 : 0;
        }
    }
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            if (Occupied(w, x, y)) {
                continue;
            }
            int32_t sum = 0;
            int32_t window = 0;
            for (int32_t wx = std::max(0, x - 1); wx <= std::min(7, x + 1); ++wx) {
                for (int32_t wy = std::max(0, y - 1); wy <= std::min(7, y + 1); ++wy) {
                    ++window;
                    sum += Occupied(w, wx, wy) ? kUnit : 0;
                }
            }
            const bool enclosed = sum >= 2 * kUnit || (sum >= kUnit && IsCorner(x, y));
            int32_t open = 0;
            const int32_t dx[] = {0, 0, -1, 1};
            const int32_t dy[] = {1, -1, 0, 0};
            for (int32_t d = 0; d < 4; ++d) {
                if (OnBoard(x + dx[d], y + dy[d]) && !Occupied(w, x + dx[d], y + dy[d])) {
                    ++open;
                }
            }
            // The bonus grows with the part of the window that lies off the board: 0 inside, 10 *
            // (9 - 6) = 30 on an edge and 10 * (9 - 4) = 50 in a corner. A corner with one
            // occupied neighbour and one open side scores 10 + 50 = 60.
            s[x][y] = sum + (enclosed && open == 1 ? kUnit * (9 - window) : 0);
        }
    }
    return s;
}

// The map keeps its keys ascending, so the last entry is the best group. A full board has none,
// and the zero maxScore then makes FillRect stop before it uses maxInfo.
void Group(const Grid& s, FillState& st) {
    st.groups.clear();
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            if (s[x][y] != -1) {
                st.groups[s[x][y]].push_back({x, y});
            }
        }
    }
    if (st.groups.empty()) {
        st.maxScore = 0;
        st.maxInfo = nullptr;
        return;
    }
    st.maxScore = st.groups.rbegin()->first;
    st.maxInfo = &st.groups.rbegin()->second;
}

// Breadth-first flood fill in the listed direction order.
std::vector<Cell> Region(const Map& w, Cell start, std::array<std::array<bool, 8>, 8>& visited) {
    std::vector<Cell> region;
    std::deque<Cell> queue{start};
    // Marked when queued, not when taken out, so no cell enters the queue twice.
    visited[start.x][start.y] = true;
    const Cell dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        region.push_back(c);
        for (const Cell& d : dirs) {
            const int32_t x = c.x + d.x;
            const int32_t y = c.y + d.y;
            if (OnBoard(x, y) && !visited[x][y] && !Occupied(w, x, y)) {
                visited[x][y] = true;
                queue.push_back({x, y});
            }
        }
    }
    return region;
}

// Counts distinct occupied neighbours, plus one in total for the edge however often the region
// touches it. A pocket with four such neighbours that lies on the edge gives 4 + 1 = 5.
int32_t Liberty(const Map& w, const std::vector<Cell>& region) {
    std::set<int32_t> entries;  // -1 for the edge, else 8x + y
    const Cell dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const Cell& c : region) {
        for (const Cell& d : dirs) {
            const int32_t x = c.x + d.x;
            const int32_t y = c.y + d.y;
            if (!OnBoard(x, y)) {
                entries.insert(-1);
            } else if (Occupied(w, x, y)) {
                entries.insert(8 * x + y);
            }
        }
    }
    return static_cast<int32_t>(entries.size());
}

Step ClosedArea(const Map& w) {
    std::array<std::array<bool, 8>, 8> visited{};
    std::vector<std::pair<std::vector<Cell>, int32_t>> regions;
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            if (!Occupied(w, x, y) && !visited[x][y]) {
                auto region = Region(w, {x, y}, visited);
                // A region of more than nine cells is too large to count as closed, which 0
                // records. A smaller one cannot reach 0, as it borders an occupied cell or the
                // edge.
                const int32_t liberty = region.size() > 9 ? 0 : Liberty(w, region);
                regions.emplace_back(std::move(region), liberty);
            }
        }
    }
    for (const auto& [region, liberty] : regions) {
        if (liberty == 0 || region.size() < 4) {
            continue;
        }
        // Pool order outranks the order of cells in the region. With equal cell counts, a
        // connected piece that covers its anchor fills the region exactly. The anchor returned
        // belongs to Offsets2.
        for (int32_t id : BlockHelpers::FILL_CLOSED_AREA_PUZZLE_POOL) {
            for (const Cell& c : region) {
                if (CheckCanPlace2(w, c.x, c.y, id) && Offsets(id).size() == region.size()) {
                    return {c, id};
                }
            }
        }
    }
    return {};
}

Step MultiClear(const Map& w) {
    Step best;
    int32_t bestLines = 0;
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            for (int32_t id : BlockHelpers::SINGLE_MULTI_CLEAR_POOL) {
                if (!CheckCanPlace(w, x, y, id)) {
                    continue;
                }
                int32_t n = 0;
                const Map copy = UpdateMapDataAfterPlaced(w, x, y, id, n);
                // If the piece fits again at the same place after the clear, its own cells are all
                // gone and nothing of it is left over. The strict comparison keeps the first of
                // equal moves.
                if (n >= 2 && CheckCanPlace(copy, x, y, id) && n > bestLines) {
                    best = {{x, y}, id};
                    bestLines = n;
                }
            }
        }
    }
    return best;
}

int32_t EmptyNeighbours(const Map& w, int32_t x, int32_t y) {
    int32_t n = 0;
    const Cell dirs[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (const Cell& d : dirs) {
        // Off the board counts as empty here, whereas the target choice in MaxScorePos counts the
        // edge as closed.
        if (!OnBoard(x + d.x, y + d.y) || !Occupied(w, x + d.x, y + d.y)) {
            ++n;
        }
    }
    return n;
}

// Picks a target in the best group, grows paths of high scores from it and takes the piece that
// covers the target with the highest score sum. st.maxInfo must point to a non-empty list. A
// failed call strikes the target from its group and returns id 0, so repeated calls run out of
// cells and end.
Step MaxScorePos(const Grid& s, const Map& w, FillState& st, std::vector<std::string>& log) {
    std::vector<Cell>& info = *st.maxInfo;
    // 1. target
    Cell target = info.front();
    int32_t kept = 0;
    for (const Cell& c : info) {
        int32_t closed = 0;
        const Cell dirs[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        for (const Cell& d : dirs) {
            if (!OnBoard(c.x + d.x, c.y + d.y) || s[c.x + d.x][c.y + d.y] == -1) {
                ++closed;
            }
        }
        // The earliest cell wins a tie, and the front cell stays if none has a closed side.
        if (closed > kept) {
            target = c;
            kept = closed;
        }
        if (closed >= 3) {
            break;
        }
    }
    // 2. paths
    std::deque<std::vector<Cell>> queue{{target}};
    std::vector<std::vector<Cell>> finished;
    while (!queue.empty()) {
        std::vector<Cell> p = queue.front();
        queue.pop_front();
        const Cell last = p.back();
        // A path ends at a cell that is occupied (-1), scores below 10 or is the sixth. That last
        // cell is taken off again, so a finished path has at most five.
        if (s[last.x][last.y] < kUnit || p.size() == 6) {
            p.pop_back();
            finished.push_back(p);
            continue;
        }
        std::vector<Cell> next;
        const Cell steps[] = {{last.x - 1, last.y}, {last.x + 1, last.y}, {last.x, last.y - 1}, {last.x, last.y + 1}};
        for (const Cell& n : steps) {
            if (OnBoard(n.x, n.y) && std::find(p.begin(), p.end(), n) == p.end()) {
                next.push_back(n);
            }
        }
        if (next.empty()) {
            continue;
        }
        int32_t high = s[next[0].x][next[0].y];
        for (const Cell& n : next) {
            high = std::max(high, s[n.x][n.y]);
        }
        // Neighbours that tie for the highest score each continue their own copy of the path.
        for (const Cell& n : next) {
            if (s[n.x][n.y] == high) {
                auto longer = p;
                longer.push_back(n);
                queue.push_back(longer);
            }
        }
    }
    size_t longest = 0;
    for (const auto& p : finished) {
        longest = std::max(longest, p.size());
    }
    // One path needs three or more cells, but then the shorter ones are tried as well.
    if (!finished.empty() && longest > 2) {
        // 4. candidates
        int32_t bestSum = 0;
        Step result;
        std::vector<std::pair<Cell, int32_t>> rejectedList;
        struct Candidate {
            Cell a;
            int32_t id;
            int32_t sum;
        };
        std::vector<Candidate> candidates;
        for (const auto& p : finished) {
            for (int32_t id : BlockHelpers::FILL_PUZZLE_POOL1) {
                for (const Cell& a : p) {
                    if (!CheckCanPlace2(w, a.x, a.y, id)) {
                        continue;
                    }
                    int32_t n = 0;
                    const Map copy = UpdateMapDataAfterPlaced2(w, a.x, a.y, id, n);
                    int32_t sum = 0;
                    bool rejected = false;
                    bool coversTarget = false;
                    for (const Cell& o : Offsets2(id)) {
                        const Cell c{a.x + o.x, a.y + o.y};
                        sum += s[c.x][c.y];
                        // Judged on the board after the move and its clears. One covered cell with
                        // three or more empty sides rejects the whole placement.
                        rejected = rejected || EmptyNeighbours(copy, c.x, c.y) >= 3;
                        coversTarget = coversTarget || c == target;
                    }
                    if (rejected) {
                        rejectedList.emplace_back(a, id);
                    }
                    // A tie goes to the later placement. Rejected ones raise bestSum too, so an
                    // accepted placement with 80 that follows a rejected one with 90 is not listed
                    // as a candidate.
                    if (sum >= bestSum && coversTarget) {
                        if (!rejected) {
                            candidates.push_back({a, id, sum});
                        }
                        result = {a, id};
                        bestSum = sum;
                    }
                }
            }
        }
        // 5.
        const bool resultRejected = std::find_if(rejectedList.begin(), rejectedList.end(), [&](const auto& r) {
                                        return r.first == result.pos && r.second == result.id;
                                    }) != rejectedList.end();
        // A rejected winner gives way to the best listed candidate, the earliest on a tie. Without
        // candidates it stands.
        if (resultRejected && !candidates.empty()) {
            const Candidate* best = &candidates.front();
            for (const Candidate& c : candidates) {
                if (c.sum > best->sum) {
                    best = &c;
                }
            }
            result = {best->a, best->id};
        }
        // 6.
        if (result.id != 0) {
            log.push_back(fmt::format(">>>>>>>>>>>>>>>>>>>>>>>>>>>:[targetPos:{}] maxScoreSum:{} pos:{} cubeId:{}",
                                      Pos(target), bestSum, Pos(result.pos), result.id));
            return result;
        }
    }
    // 7.
    info.erase(std::find(info.begin(), info.end(), target));
    // After the erase info refers to a list that is gone, and maxInfo moves to the next lower
    // group. If no group is left maxInfo is not updated, so groups must be checked before another
    // call.
    if (info.empty()) {
        st.groups.erase(st.maxScore);
        if (!st.groups.empty()) {
            st.maxScore = st.groups.rbegin()->first;
            st.maxInfo = &st.groups.rbegin()->second;
        }
    }
    return {};
}

}  // namespace

// Chooses up to three pieces, planning each on the board the previous one leaves: first a closed
// region, then a clear of several lines, then the best-scored place.
std::vector<int32_t> FillRect(uint64_t board, std::vector<std::string>& log) {
    std::vector<int32_t> list;
    Map w = FromBits(board);
    FillState st;
    while (list.size() < 3) {
        const Grid s = Scores(w);
        Group(s, st);
        int32_t n = 0;
        Step r = ClosedArea(w);
        if (r.id > 0) {
            log.push_back(fmt::format(">>>>>>>>>>>>>>>>>>>>>>>>>>>FillClosedArea: pos:{} cubeId:{}", Pos(r.pos), r.id));
            list.push_back(r.id);
            // ClosedArea returns an Offsets2 anchor, hence the variant ending in 2. MultiClear
            // returns a corner anchor for the plain one.
            w = UpdateMapDataAfterPlaced2(w, r.pos.x, r.pos.y, r.id, n);
            continue;
        }
        r = MultiClear(w);
        if (r.id > 0) {
            log.push_back(
                fmt::format(">>>>>>>>>>>>>>>>>>>>>>>>>>>GetSingleCubeMultiClear: pos:{} cubeId:{}", Pos(r.pos), r.id));
            list.push_back(r.id);
            w = UpdateMapDataAfterPlaced(w, r.pos.x, r.pos.y, r.id, n);
            continue;
        }
        if (st.maxScore <= 3 * kUnit) {
            break;
        }
        r = MaxScorePos(s, w, st, log);
        // The limit of 30 is tested once per piece, so these retries may go down into groups that
        // score less.
        while (r.id == 0 && !st.groups.empty()) {
            r = MaxScorePos(s, w, st, log);
        }
        if (r.id == 0) {
            break;
        }
        list.push_back(r.id);
        w = UpdateMapDataAfterPlaced2(w, r.pos.x, r.pos.y, r.id, n);
    }
    if (list.size() == 3 && list[0] == list[1] && list[1] == list[2]) {
        list.erase(list.begin());
    }
    return list;
}

// ---------------------------------------------------------------------------------------------------
// Board clearing

namespace {

using IntGrid = std::array<std::array<int32_t, 8>, 8>;

// The broken flag outranks the other two, so even an occupied cell that is also assumed occupied
// counts as empty once it is marked broken.
bool CubeEmpty(const CellState& c) {
    return (c.isEmpty && !c.isAssumeOccupy) || c.isAssumeBroken;
}

bool LiveFits(const CubeGrid& live, int32_t x, int32_t y, int32_t k) {
    for (const Cell& c : Offsets(k)) {
        const int32_t cx = x + c.x;
        const int32_t cy = y + c.y;
        if (cx < 0 || cx > 7 || cy < 0 || cy > 7 || !CubeEmpty(live[cx][cy])) {
            return false;
        }
    }
    return true;
}

bool AllClear(const CubeGrid& live) {
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            if (!CubeEmpty(live[x][y])) {
                return false;
            }
        }
    }
    return true;
}

// State of one board-clearing search. live is borrowed and must outlive it. Refresh takes a 0/1
// picture of it into mapData and has to run first. Counting then copies that picture into trial,
// where pieces are tried, and picks the direction in which lines are counted.
struct Clearer {
    CubeGrid& live;
    IntGrid mapData{};
    std::array<int32_t, 8> rowFills{};
    std::array<int32_t, 8> colFills{};
    std::map<int32_t, std::vector<Cell>> positions;
    std::map<std::array<int32_t, 3>, uint64_t> masks;

    IntGrid trial{};
    bool rows = true;
    std::vector<int32_t> occupiedLines;
    int32_t holes = 0;

    std::vector<int32_t> ids() const {
        std::vector<int32_t> all;
        for (const auto& [id, offsets] : BlockHelpers::CubeType) {
            all.push_back(id);
        }
        std::reverse(all.begin(), all.end());
        return all;
    }

    void Refresh() {
        for (int32_t x = 0; x < 8; ++x) {
            for (int32_t y = 0; y < 8; ++y) {
                mapData[x][y] = CubeEmpty(live[x][y]) ? 0 : 1;
            }
        }
        positions.clear();
        for (const auto& [id, offsets] : BlockHelpers::CubeType) {
            if (id == 0) {
                continue;
            }
            std::vector<Cell> list;
            for (int32_t x = 0; x < 8; ++x) {
                for (int32_t y = 0; y < 8; ++y) {
                    if (LiveFits(live, x, y, id)) {
                        list.push_back({x, y});
                        // Each anchor listed in positions gets a mask, which Pair relies on when
                        // it calls at.
                        masks.try_emplace({x, y, id}, GetCubeMask(x, y, id));
                    }
                }
            }
            positions[id] = list;
        }
    }

    void Counting() {
        trial = mapData;
        rowFills = {};
        colFills = {};
        for (int32_t x = 0; x < 8; ++x) {
            for (int32_t y = 0; y < 8; ++y) {
                if (mapData[x][y] > 0) {
                    ++colFills[x];
                    ++rowFills[y];
                }
            }
        }
        const int32_t rowMax = *std::max_element(rowFills.begin(), rowFills.end());
        const int32_t colMax = *std::max_element(colFills.begin(), colFills.end());
        // Rows win a tie. Two rows with five cells each give rowMax 5 and colMax 2, so rows are
        // used and holes becomes 3 + 3 = 6.
        rows = !(rowMax < colMax);
        occupiedLines.clear();
        holes = 0;
        for (int32_t n = 0; n < 8; ++n) {
            const int32_t count = rows ? rowFills[n] : colFills[n];
            if (count > 0) {
                occupiedLines.push_back(n);
                holes += 8 - count;
            }
        }
    }

    bool LineEmpty(Cell p) const {
        for (int32_t i = 0; i < 8; ++i) {
            if ((rows ? trial[i][p.y] : trial[p.x][i]) > 0) {
                return false;
            }
        }
        return true;
    }

    // Keeps a fitting anchor if some row under the piece's box lacks no more cells than the box is
    // wide, or some column no more than it is high. With four cells in row 0, a flat bar of four
    // at (4, 0) passes, as 4 >= 8 - 4.
    std::vector<Cell> Candidates(int32_t k) const {
        const int32_t width = MaxX(k) + 1;
        const int32_t height = MaxY(k) + 1;
        std::vector<Cell> list;
        for (int32_t x = 0; x < 8; ++x) {
            for (int32_t y = 0; y < 8; ++y) {
                if (!LiveFits(live, x, y, k)) {
                    continue;
                }
                bool near = false;
                for (int32_t i = 0; i <= MaxY(k); ++i) {
                    near = near || rowFills[y + i] >= 8 - width;
                }
                for (int32_t j = 0; j <= MaxX(k); ++j) {
                    near = near || colFills[x + j] >= 8 - height;
                }
                if (near) {
                    list.push_back({x, y});
                }
            }
        }
        return list;
    }

    // Writing 0 undoes a placement only because its cells were free in trial before.
    void Write(Cell p, int32_t k, int32_t value) {
        for (const Cell& c : Offsets(k)) {
            trial[p.x + c.x][p.y + c.y] = value;
        }
    }

    void Fills(Cell p, int32_t k, int32_t change) {
        for (const Cell& c : Offsets(k)) {
            rowFills[p.y + c.y] += change;
            colFills[p.x + c.x] += change;
        }
    }

    // Marks the completed lines when there are two or more, tests the live board and unmarks.
    bool TestClear() {
        // trial decides which lines are full, but emptiness is tested on live, which does not
        // contain the new pieces. Their cells outside the completed lines therefore do not spoil a
        // clear.
        std::vector<int32_t> fullRows;
        std::vector<int32_t> fullCols;
        for (int32_t r = 0; r < 8; ++r) {
            bool full = true;
            for (int32_t i = 0; i < 8; ++i) {
                full = full && trial[i][r] != 0;
            }
            if (full) {
                fullRows.push_back(r);
            }
        }
        for (int32_t c = 0; c < 8; ++c) {
            bool full = true;
            for (int32_t i = 0; i < 8; ++i) {
                full = full && trial[c][i] != 0;
            }
            if (full) {
                fullCols.push_back(c);
            }
        }
        if (fullRows.size() + fullCols.size() < 2) {
            return false;
        }
        for (int32_t r : fullRows) {
            for (int32_t i = 0; i < 8; ++i) {
                live[i][r].isAssumeBroken = true;
            }
        }
        for (int32_t c : fullCols) {
            for (int32_t i = 0; i < 8; ++i) {
                live[c][i].isAssumeBroken = true;
            }
        }
        const bool clear = AllClear(live);
        // Unmarking writes false and restores no earlier value, so these cells are expected to
        // carry no broken flag beforehand.
        for (int32_t r : fullRows) {
            for (int32_t i = 0; i < 8; ++i) {
                live[i][r].isAssumeBroken = false;
            }
        }
        for (int32_t c : fullCols) {
            for (int32_t i = 0; i < 8; ++i) {
                live[c][i].isAssumeBroken = false;
            }
        }
        return clear;
    }

    bool Single(std::vector<int32_t>& result) {
        Counting();
        if (holes >= 10) {
            return false;
        }
        for (int32_t id : ids()) {
            if (id == 0) {
                continue;
            }
            for (const Cell& p : Candidates(id)) {
                if (LineEmpty(p)) {
                    continue;
                }
                Write(p, id, 1);
                if (TestClear()) {
                    result.push_back(id);
                }
                Write(p, id, 0);
                if (!result.empty()) {
                    return true;
                }
            }
        }
        return false;
    }

    // The two pieces must have exactly as many cells as there are holes. Three cells in each of
    // rows 4 and 5 leave 5 + 5 = 10, which two bars of five can fill.
    bool Pair(std::vector<int32_t>& result) {
        Counting();
        if (!((holes >= 4 && holes <= 15) || holes == 18)) {
            return false;
        }
        for (int32_t k1 : ids()) {
            if (k1 == 0) {
                continue;
            }
            for (const Cell& p1 : positions[k1]) {
                if (LineEmpty(p1)) {
                    continue;
                }
                // Counting the first piece in lets Candidates see lines that it has nearly
                // completed.
                Fills(p1, k1, 1);
                Write(p1, k1, 1);
                const uint64_t mask1 = masks.at({p1.x, p1.y, k1});
                for (int32_t k2 : ids()) {
                    if (k2 == 0) {
                        continue;
                    }
                    // The size test fails for every anchor or for none; the anchors are only listed when needed.
                    if (static_cast<int32_t>(Offsets(k1).size() + Offsets(k2).size()) != holes) {
                        continue;
                    }
                    for (const Cell& p2 : Candidates(k2)) {
                        if (LineEmpty(p2)) {
                            continue;
                        }
                        const uint64_t mask2 = GetCubeMask(p2.x, p2.y, k2);
                        // LineEmpty sees the first piece in trial and so accepts a line that only
                        // this piece touches. The test here demands a line that was occupied from
                        // the start.
                        const int32_t line = rows ? p2.y : p2.x;
                        if (std::find(occupiedLines.begin(), occupiedLines.end(), line) == occupiedLines.end()) {
                            continue;
                        }
                        // Candidates checks the fit on live, which lacks the first piece, so
                        // overlap needs its own test.
                        if ((mask1 & mask2) != 0) {
                            continue;
                        }
                        Write(p2, k2, 1);
                        if (TestClear()) {
                            result.push_back(k1);
                            result.push_back(k2);
                        }
                        Write(p2, k2, 0);
                        if (!result.empty()) {
                            Write(p1, k1, 0);
                            return true;
                        }
                    }
                }
                Write(p1, k1, 0);
                Fills(p1, k1, -1);
            }
        }
        return false;
    }
};

}  // namespace

// Returns one or two ids, or an empty list both for an empty board and when nothing clears it. The
// marks set in live during the search are taken off again.
std::vector<int32_t> ClearAll(CubeGrid& live) {
    Clearer clearer{live};
    clearer.Refresh();
    std::vector<int32_t> result;
    bool empty = true;
    for (const auto& column : clearer.mapData) {
        for (int32_t v : column) {
            empty = empty && v == 0;
        }
    }
    if (empty) {
        return result;
    }
    if (!clearer.Single(result)) {
        clearer.Pair(result);
    }
    return result;
}

}  // namespace minigame_6::reference
