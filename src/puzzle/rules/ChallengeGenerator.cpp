/*
 * Chooses how a challenge deal is made: the first refills go to the fill deal, later ones to one
 * of four deals drawn by level-based weights. The working grid is refreshed before any deal runs
 * because the fill deal tests it. The two puzzle deals update the shared helper, run its search
 * and fall back to the weighted deal when it finds nothing.
 */
#include "puzzle/rules/ChallengeGenerator.h"

#include "puzzle/rules/AlgorithmsUtils1.h"

namespace minigame_6 {

namespace {

constexpr int32_t kAlwaysFillRefills = 2;  // the first refills of a level always use deal A

// The values are indexes into the list from GetWeightListForRule, so both must keep the same
// order.
enum DealKind { kA = 0, kB = 1, kC = 2, kD = 3 };

}  // namespace

std::vector<int32_t> ChallengeGenerator::GetCreateCubeIs(DealContext& ctx) {
    // A challenge deal never reports a puzzle; without this the flag would keep the last classic deal's value.
    ctx.game.IsPuzzle = false;
    GetDefaultMapData(ctx.game.mapCubes);
    if (ctx.game.refreshCubeTimes <= kAlwaysFillRefills) {
        return GetCreateCubeIds_A(ctx);
    }
    const std::vector<int32_t> weights = GetWeightListForRule(ctx.game);
    int32_t total = 0;
    for (int32_t w : weights) {
        total += w;
    }
    Generator g = ctx.generators.Create();
    switch (PickWeighted(weights, g.Next(0, total))) {
        case kB:
            return GetCreateCubeIds_B(ctx);
        case kC:
            return GetCreateCubeIds_C(ctx);
        case kD:
            return GetCreateCubeIds_D(ctx);
        default:
            return GetCreateCubeIds_A(ctx);
    }
}

// The level itself is the weight of B and of C: together they take 40 draws in 100 at level 20,
// from {40, 20, 20, 20}, and 200 in 230 at level 100.
std::vector<int32_t> ChallengeGenerator::GetWeightListForRule(const ControllerState& game) {
    const int32_t level = game.currentLevel;
    if (level <= 20) {
        return {40, level, level, 20};
    }
    if (level <= 40) {
        return {30, level, level, 20};
    }
    if (level <= 60) {
        return {20, level, level, 20};
    }
    if (level <= 80) {
        return {10, level, level, 10};
    }
    return {10, level, level, 20};
}

std::vector<int32_t> ChallengeGenerator::GetCreateCubeIds_B(DealContext& ctx) {
    std::vector<int32_t> list;
    ctx.algorithmsUtils.UpdateParams(ctx.game.playerStep, ctx.game.mapCubes);
    const bool found = ctx.algorithmsUtils.GetCreateCubeIds_Puzzle(ctx, list);
    ctx.Label("B");
    return found ? list : GetCreateCubeIds_D(ctx);
}

std::vector<int32_t> ChallengeGenerator::GetCreateCubeIds_C(DealContext& ctx) {
    std::vector<int32_t> list;
    ctx.algorithmsUtils.UpdateParams(ctx.game.playerStep, ctx.game.mapCubes);
    const bool found = ctx.algorithmsUtils.GetCreateCubeIds_Puzzle(ctx, list);
    ctx.Label("C");
    return found ? list : GetCreateCubeIds_D(ctx);
}

// Expects r from 0 to the total minus 1; the strict comparison then skips zero weights. With {40,
// 20, 20, 20}, r = 40 passes index 0, as 40 is not above 40, and returns 1.
int32_t ChallengeGenerator::PickWeighted(std::span<const int32_t> weights, int32_t r) {
    int32_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > r) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

}  // namespace minigame_6
