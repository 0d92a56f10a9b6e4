/*
 * Builds deals of three pieces by drawing size pools with weights set by level or score and
 * keeping pieces that fit the live board. Each piece is tested alone against the board as it
 * stands, not after the others are placed. When the fill deal comes up short, the weighted deal
 * takes over, and its own gaps are filled from the whole catalogue. Pool draws take a fresh
 * generator from the factory; picks among pieces known to fit use the context's random source.
 */
#include "puzzle/rules/ChallengeGenerator.h"
#include "puzzle/rules/AlgorithmsUtils1.h"
#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/rules/RandomSource.h"
#include "puzzle/rules/ShapeTable.h"

namespace minigame_6 {

namespace {

constexpr size_t kDealSize = 3;
constexpr int32_t kDrawTries = 300;
constexpr int32_t kPoolPasses = 6;
constexpr int32_t kSingleCellLevel = 200;  // challenge levels from here on may deal the single cell

}  // namespace

// The empty test reads mapData while the helper gets the live grid, so GetDefaultMapData must have
// run for this board first. Unless the helper yields exactly three ids, its list is dropped and
// deal D builds its own; the listener then hears A followed by D.
std::vector<int32_t> ChallengeGenerator::GetCreateCubeIds_A(DealContext& ctx) {
    if (IsAllEmpty(mapData)) {
        return GetCreateCubeIds_D(ctx);
    }
    std::vector<int32_t> list;
    ctx.algorithmsUtils.UpdateParams(ctx.game.playerStep, ctx.game.mapCubes);
    ctx.algorithmsUtils.GetCreateCubeIds_FillRect(list, ctx.Diagnostics());
    ctx.Label("A");
    return list.size() == kDealSize ? list : GetCreateCubeIds_D(ctx);
}

std::vector<int32_t> ChallengeGenerator::GetCreateCubeIds_D(DealContext& ctx) {
    std::vector<int32_t> list;
    const uint64_t live = AlgorithmsUtils1::OccupiedCells(ctx.game.mapCubes);
    // Ids that fit nowhere are dropped, so the pool weights still shape the choice among those
    // that fit, and one id may be kept twice. The try limit ends the loop on a crowded board.
    for (int32_t i = 0; i < kDrawTries && list.size() < kDealSize; ++i) {
        const int32_t id = GetRandomCubeId(ctx.game, ctx.generators);
        if (Shape(id).FitsSomewhere(live)) {
            list.push_back(id);
        }
    }
    while (list.size() < kDealSize) {
        list.push_back(FillOrRandom(ctx.game, ctx));
    }
    ctx.Label("D");
    return list;
}

// A fitting piece, or, when only single cells are free, a weighted draw: the deal stays made of pieces
// and the controller's game-over check takes it from there.
int32_t ChallengeGenerator::FillOrRandom(const ControllerState& game, DealContext& ctx) const {
    const int32_t id = GetRandomCanPlaceCubeId(game, ctx.random);
    return id != -1 ? id : GetRandomCubeId(game, ctx.generators);
}

// Entry i is the weight of size pool i. A score of 1500 gives a total of 220: draws 0 to 9 take
// pool 1, 10 to 19 pool 2 and 20 to 219 pool 5.
std::vector<int32_t> ChallengeGenerator::GetWeightList(const ControllerState& game) {
    if (game.GameMode == ::minigame_6::GameMode::Challange) {
        const int32_t level = game.currentLevel;
        if (level <= 20) {
            return {100, 80, 70};
        }
        if (level <= 40) {
            return {100, 85, 75};
        }
        if (level <= 60) {
            return {100, 90, 80};
        }
        if (level <= 80) {
            return {100, 95, 85};
        }
        return {100, 90, 80};
    }
    const int32_t score = game.score;
    if (score <= 1000) {
        return {0, 0, 0, 0, 0, 100};
    }
    if (score <= 2000) {
        return {0, 10, 10, 0, 0, 200};
    }
    if (score <= 3000) {
        return {20, 30, 60, 30, 0, 30};
    }
    if (score <= 5000) {
        return {40, 40, 70};
    }
    return {40, 40, 50};
}

int32_t ChallengeGenerator::GetRandomCubeId(const ControllerState& game, GeneratorFactory& generators) {
    const std::vector<int32_t> weights = GetWeightList(game);
    int32_t total = 0;
    for (int32_t w : weights) {
        total += w;
    }
    Generator g = generators.Create();
    const int32_t index = PickWeighted(weights, g.Next(0, total));
    std::span<const int32_t> pool = BlockHelpers::SizePool(index < 0 ? 0 : index);
    if (pool.empty()) {
        pool = BlockHelpers::SizePool(0);  // no weight table gives the empty pool a chance
    }
    return pool[g.Next(0, static_cast<int32_t>(pool.size()))];
}

std::span<const int32_t> ChallengeGenerator::GetRandomCubeType(std::vector<int32_t>& weightList,
                                                               GeneratorFactory& generators) {
    int32_t total = 0;
    for (int32_t w : weightList) {
        total += w;
    }
    Generator g = generators.Create();
    const int32_t index = PickWeighted(weightList, g.Next(0, total));
    if (index < 0) {
        return BlockHelpers::SizePool(0);
    }
    // Keeps later draws on this list away from the pool: {100, 80, 70} becomes {100, 0, 70} after
    // pool 1, and a draw of 100 from the new total of 170 lands on pool 2.
    weightList[index] = 0;
    return BlockHelpers::SizePool(index);
}

int32_t ChallengeGenerator::GetRandomCanPlaceCubeId(const ControllerState& game, RandomSource& random) {
    const bool skipSingle =
        game.GameMode == ::minigame_6::GameMode::Classical ||
        (game.GameMode == ::minigame_6::GameMode::Challange && game.currentLevel < kSingleCellLevel);
    const uint64_t live = AlgorithmsUtils1::OccupiedCells(game.mapCubes);
    const std::span<const int32_t> ids = BlockHelpers::CatalogueIds();
    std::array<int32_t, 64> candidates{};
    int32_t count = 0;
    // The scan order decides which piece a given random number selects, so changing it changes the
    // deals of a fixed seed. The catalogue must not exceed the 64 slots of the buffer.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (*it == 0 && skipSingle) {
            continue;
        }
        if (Shape(*it).FitsSomewhere(live)) {
            candidates[count++] = *it;
        }
    }
    return count == 0 ? -1 : candidates[random.Range(0, count)];
}

void ChallengeGenerator::AddCubeList(DealContext& ctx, std::vector<int32_t>& list) {
    std::vector<int32_t> weights = GetWeightList(ctx.game);
    const uint64_t live = AlgorithmsUtils1::OccupiedCells(ctx.game.mapCubes);
    // Pieces already in the list are kept. Once every weight is 0, the remaining passes get pool 0
    // again and can repeat an id dealt earlier.
    for (int32_t pass = 0; pass < kPoolPasses && list.size() < kDealSize; ++pass) {
        const std::span<const int32_t> pool = GetRandomCubeType(weights, ctx.generators);
        std::array<int32_t, 64> remaining{};
        int32_t count = 0;
        for (int32_t id : pool) {
            if (Shape(id).FitsSomewhere(live)) {
                remaining[count++] = id;
            }
        }
        while (list.size() < kDealSize && count > 0) {
            const int32_t pick = ctx.random.Range(0, count);
            list.push_back(remaining[pick]);
            // Closes the gap so that a pass cannot pick the same entry twice: with four left and
            // pick 1, entries 2 and 3 move to 1 and 2.
            std::copy(remaining.begin() + pick + 1, remaining.begin() + count, remaining.begin() + pick);
            --count;
        }
    }
    while (list.size() < kDealSize) {
        list.push_back(FillOrRandom(ctx.game, ctx));
    }
}

void ChallengeGenerator::GetDefaultMapData(const CubeGrid& mapCubes) {
    mapData = AlgorithmsUtils1::OccupiedCells(mapCubes);
}

bool ChallengeGenerator::CheckCanPlace(const CubeGrid& mapCubes, int32_t xIndex, int32_t yIndex, int32_t cubeType) {
    return AlgorithmsUtils1::CheckCanPlace(AlgorithmsUtils1::OccupiedCells(mapCubes), xIndex, yIndex, cubeType);
}

// The lowest set bit is the fit with the smallest x, then the smallest y: bit 19 gives [2, 3]. On
// failure pos is [0, 0], also a real anchor, so only the return value tells them apart.
bool ChallengeGenerator::CheckCanPlace(const CubeGrid& mapCubes, int32_t cubeType, Cell& pos) {
    const uint64_t anchors = Shape(cubeType).FitAnchors(AlgorithmsUtils1::OccupiedCells(mapCubes));
    pos = anchors == 0 ? Cell{} : board::CellOf(board::LowestBit(anchors));
    return anchors != 0;
}

}  // namespace minigame_6
