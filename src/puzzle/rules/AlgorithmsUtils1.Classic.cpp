/*
 * Chooses the three pieces of a classic-mode deal. GetCreateCubeInClassicMode stores the step and
 * grid, rebuilds mapData, then tries its strategies in a fixed order, from the start set for an
 * empty board through clear-all, end, puzzle and late draws to simple draws and hole filling. The
 * drawing and search helpers read mapData, so it must be current before they run. clearAllCount,
 * lastIsClear and lastCubeList carry the outcome of earlier deals into later choices.
 */
#include "puzzle/rules/AlgorithmsUtils1.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/rules/ChallengeGenerator.h"
#include "puzzle/rules/PuzzleSearch.h"
#include "puzzle/rules/RandomSource.h"
#include "puzzle/rules/ShapeTable.h"

#include <fmt/format.h>

#include <algorithm>

namespace minigame_6 {

namespace {

constexpr int32_t kClearAllRetryPercent = 20;  // chance of another clear-all right after one
constexpr int32_t kClearAllLimit = 9;          // clear-all deals allowed while the count is at most this
constexpr int32_t kLateStep = 80;              // placements after which the late strategies start
constexpr float kEndChance = 0.9f;             // the end set needs a float draw above this
constexpr size_t kDealSize = 3;
constexpr int32_t kFiveBar = 33;

std::string FormatCell(Cell c) {
    return fmt::format("({}, {})", c.x, c.y);
}

}  // namespace

std::vector<int32_t> AlgorithmsUtils1::GetCreateCubeInClassicMode(DealContext& ctx, int32_t step,
                                                                  const CubeGrid& grid) {
    playerStep = step;
    mapCubes = grid;
    ctx.game.IsPuzzle = false;
    std::vector<int32_t> list;
    GetOriginalMapData();

    if (IsAllEmpty(mapData)) {
        GetStartCube(ctx.random, list);
        return list;
    }

    // The short circuit draws a random number only while lastIsClear is set. A count of 9 still
    // allows a clear-all and raises the count to 10, which closes this branch and opens the late
    // strategies below.
    const bool gateOpen = !lastIsClear || ctx.random.Range(0, 100) < kClearAllRetryPercent;
    if (gateOpen && clearAllCount <= kClearAllLimit) {
        auto clearAll = ctx.generator.GetCreateCubeIds_F(ctx, false, true);
        if (clearAll && clearAll->size() == kDealSize) {
            lastIsClear = true;
            ++clearAllCount;
            ctx.Label("ClearAll");
            return *clearAll;
        }
        list.clear();
    }

    lastIsClear = false;

    // Reaching the clear-all limit brings on the end and puzzle sets early, but the irregular draw
    // needs the step limit itself: at step 50 with a count of 10, a failed puzzle search falls
    // through to the occupancy test.
    if (step > kLateStep || clearAllCount > kClearAllLimit) {
        const bool longPlay = ctx.now - startTime > PLAY_LIMIT;
        // Evaluated left to right: the float is drawn only once PLAY_LIMIT has passed, and the
        // search runs only if that draw succeeds.
        if (longPlay && ctx.random.Value() > kEndChance && GetCreateCubeIds_End(ctx, list)) {
            ctx.Label("End");
            return list;
        }
        if (GetCreateCubeIds_Puzzle(ctx, list)) {
            ctx.Label("Puzzle");
            ctx.game.IsPuzzle = true;
            return list;
        }
        if (step > kLateStep) {
            list.clear();
            for (size_t i = 0; i < kDealSize; ++i) {
                list.push_back(DrawOrTopUp(BlockHelpers::SIMPLE_IRREGULAR_POOL, ctx.random));
            }
            ctx.Label("Hard");
            return list;
        }
    }

    // Each byte of mapData holds the eight cells of one x, so the byte counts add up to all
    // occupied cells. Eight gets the simple deal, nine goes on to hole filling.
    int32_t occupied = 0;
    for (int32_t x = 0; x < ROW; ++x) {
        occupied += GetRowCubeCount(static_cast<uint8_t>(mapData >> (8 * x)));
    }
    if (occupied <= ROW) {
        DealSimple(ctx.random, list);
        ctx.Label("Simple");
        return list;
    }

    GetCreateCubeIds_FillRect(list, ctx.Diagnostics());
    ctx.Label("Fill");
    // Hole filling may stop early, even with no piece. The rest is drawn against mapData, not
    // against the simulated board of the search.
    while (list.size() < kDealSize) {
        list.push_back(TopUp(ctx.random));
    }
    if (CheckCubeAllSame(list)) {
        list.erase(list.begin() + ctx.random.Range(0, static_cast<int32_t>(kDealSize)));
        list.push_back(TopUp(ctx.random));
    }
    // lastCubeList is written only here, so the comparison is with the last accepted hole-filling
    // deal, whatever was dealt in between.
    if (!IsSameAsLast(list)) {
        lastCubeList = list;
        return list;
    }
    DealSimple(ctx.random, list);
    ctx.Label("Simple");
    return list;
}

// Falls back from the regular pool to the catalogue; -1 comes back only when the fallback finds no
// fitting type either.
int32_t AlgorithmsUtils1::TopUp(RandomSource& random) const {
    const int32_t id = GetRandomCanPlaceCubeId(mapData, BlockHelpers::SIMPLE_REGULARITY_POOL, random);
    return id != -1 ? id : GetRandomCanPlaceCubeId(mapData, BlockHelpers::CatalogueIds(), random);
}

// A pool draw that finds no fitting member is replaced by a top-up, so that every dealt id is a piece.
int32_t AlgorithmsUtils1::DrawOrTopUp(std::span<const int32_t> pool, RandomSource& random) const {
    const int32_t id = GetRandomCanPlaceCubeId(mapData, pool, random);
    return id != -1 ? id : TopUp(random);
}

// Every draw tests against the same mapData, so each piece fits on its own but the three need not
// fit one after another.
void AlgorithmsUtils1::DealSimple(RandomSource& random, std::vector<int32_t>& list) const {
    list.clear();
    list.push_back(DrawOrTopUp(BlockHelpers::SIMPLE_REGULARITY_POOL, random));
    list.push_back(DrawOrTopUp(BlockHelpers::SIMPLE_REGULARITY_POOL, random));
    list.push_back(DrawOrTopUp(BlockHelpers::SIMPLE_IRREGULAR_POOL, random));
}

// Works in place: {33, 33, 7} and {7, 33, 33} both become {33, 7, 33}. Lists of fewer than three
// ids are left alone.
std::vector<int32_t>& AlgorithmsUtils1::BetterQueue(std::vector<int32_t>& ids) {
    if (ids.size() < kDealSize) {
        return ids;
    }
    if (ids[0] == kFiveBar && ids[1] == kFiveBar) {
        SwapList(ids, 1, 2);
    } else if (ids[1] == kFiveBar && ids[2] == kFiveBar) {
        SwapList(ids, 0, 1);
    }
    return ids;
}

void AlgorithmsUtils1::GetStartCube(RandomSource& random, std::vector<int32_t>& list) const {
    list.clear();
    const auto& pairs = BlockHelpers::START_RANDOM_DIC;
    const auto& pair = pairs[random.Range(0, static_cast<int32_t>(pairs.size()))];
    list.push_back(pair.first);
    list.push_back(pair.second);
    list.push_back(GetRandomCanPlaceCubeId(mapData, BlockHelpers::SIMPLE_REGULARITY_POOL, random));
}

// Clears both the list and the stored answer before searching, so a failed search leaves neither
// behind. The list is shuffled, while PuzzleAnswer keeps the playing order.
bool AlgorithmsUtils1::GetCreateCubeIds_Puzzle(DealContext& ctx, std::vector<int32_t>& list) {
    list.clear();
    ctx.game.PuzzleAnswer.clear();
    const uint64_t board = mapData;
    PrecomputeSinglePositions(BlockHelpers::PUZZLE_POOL, board);
    const auto found = FindPuzzleSet(board);
    if (!found) {
        return false;
    }
    list = {found->locked, found->blocker, found->key};
    ChallengeGenerator::Shuffle(list, ctx.generators);
    ctx.game.PuzzleAnswer.push_back({found->blocker, found->blockerPos});
    ctx.game.PuzzleAnswer.push_back({found->key, found->keyPos});
    // Must follow both pushes, because IsForceOrder reads the blocker at index 0 and the key at
    // index 1.
    IsForceOrder(ctx.game, found->locked);
    ctx.game.IsPazzleAllRight = true;
    if (DealListener* log = ctx.Diagnostics()) {
        log->Diagnostic(fmt::format(">>>>>answer:[{}:{}]  [{}:{}]  IsForceOrder:{}", found->blocker,
                                    FormatCell(found->blockerPos), found->key, FormatCell(found->keyPos),
                                    ctx.game.IsForceOrder ? "True" : "False"));
    }
    return true;
}

// Deals like the puzzle set but records no answer and no forced order.
bool AlgorithmsUtils1::GetCreateCubeIds_End(DealContext& ctx, std::vector<int32_t>& list) {
    list.clear();
    const uint64_t board = mapData;
    PrecomputeSinglePositions(BlockHelpers::PUZZLE_POOL, board);
    const auto found = FindEndSet(board);
    if (!found) {
        return false;
    }
    list = {found->locked, found->blocker, found->key};
    ChallengeGenerator::Shuffle(list, ctx.generators);
    return true;
}

// Plays the key first, then the blocker, and asks whether k still fits somewhere. Only if that
// reversed order works is the flag false; with fewer than two answer steps it is true.
void AlgorithmsUtils1::IsForceOrder(ControllerState& game, int32_t k) const {
    game.IsForceOrder = false;
    if (game.PuzzleAnswer.size() >= 2) {
        const PuzzleStep& blocker = game.PuzzleAnswer[0];
        const PuzzleStep& key = game.PuzzleAnswer[1];
        int32_t cleared = 0;
        uint64_t board = UpdateMapDataAfterPlaced(mapData, key.pos.x, key.pos.y, key.cubeType, cleared);
        if (CheckCanPlace(board, blocker.pos.x, blocker.pos.y, blocker.cubeType)) {
            board = UpdateMapDataAfterPlaced(board, blocker.pos.x, blocker.pos.y, blocker.cubeType, cleared);
            if (CheckCanPlace(board, k)) {
                return;
            }
        }
    }
    game.IsForceOrder = true;
}

// Counts neighbouring ids of the same rotation group. Three ids need two matching pairs, so {a, a,
// b} gives 1 and passes as different.
bool AlgorithmsUtils1::CheckCubeAllSame(const std::vector<int32_t>& ids) {
    const auto groupOf = [](int32_t id) {
        const auto& groups = BlockHelpers::RotateCubeIds;
        for (size_t g = 0; g < groups.size(); ++g) {
            if (std::find(groups[g].begin(), groups[g].end(), id) != groups[g].end()) {
                return static_cast<int32_t>(g);
            }
        }
        return -1;
    };
    int32_t same = 0;
    for (size_t i = 1; i < ids.size(); ++i) {
        if (groupOf(ids[i]) == groupOf(ids[i - 1])) {
            ++same;
        }
    }
    return same > 1;
}

// Compares regardless of order but with duplicates: against {1, 1, 2}, the ids {1, 2, 2} leave a 1
// over and do not match.
bool AlgorithmsUtils1::IsSameAsLast(const std::vector<int32_t>& ids) const {
    if (!lastCubeList || lastCubeList->size() != ids.size()) {
        return false;
    }
    std::vector<int32_t> rest = *lastCubeList;
    for (int32_t id : ids) {
        const auto it = std::find(rest.begin(), rest.end(), id);
        if (it != rest.end()) {
            rest.erase(it);
        }
    }
    return rest.empty();
}

}  // namespace minigame_6
