#pragma once

#include "puzzle/rules/AnchorTable.h"
#include "puzzle/rules/CellState.h"
#include "puzzle/rules/CompactBoard.h"
#include "puzzle/rules/DealContext.h"
#include "puzzle/rules/Generator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace minigame_6 {

class RandomSource;

// The game controller's dealing state and operations for the challenge mode, the board-clearing search
// and the weighted pool draws. The controller owns one and forwards to it under the same names.
class ChallengeGenerator {
public:
    uint64_t mapData = 0;               // the working grid: bit 8x + y set for an occupied cell
    std::array<int32_t, 8> rowFills{};  // occupied cells of row y
    std::array<int32_t, 8> colFills{};  // occupied cells of column x
    AnchorTable precomputedSinglePositions;
    MaskCache maskDic;

    // --- Challenge deal ---
    std::vector<int32_t> GetCreateCubeIs(DealContext& ctx);
    static std::vector<int32_t> GetWeightListForRule(const ControllerState& game);
    std::vector<int32_t> GetCreateCubeIds_B(DealContext& ctx);
    std::vector<int32_t> GetCreateCubeIds_C(DealContext& ctx);

    // --- Board-clearing search ---
    // One or two pieces that complete lines holding every occupied cell, topped up to three; none when
    // nothing is found and check or isNew is set, deal A otherwise.
    std::optional<std::vector<int32_t>> GetCreateCubeIds_F(DealContext& ctx, bool check, bool isNew);
    // The two clear tests on the current working grid and anchor lists; true with the found ids in result.
    bool SearchClearAll(CubeGrid& mapCubes, std::vector<int32_t>& result);
    void PrecomputeSinglePositions(const CubeGrid& mapCubes);
    void UpdateFillCounters();
    void UpdateFillCounters1(int32_t i, int32_t j, int32_t k, bool isAdd);
    std::vector<Cell> GetCandidatePositions(const CubeGrid& mapCubes, int32_t k) const;
    static bool IsFullRow(uint64_t map, int32_t x) { return (map & board::RowMask(x)) == board::RowMask(x); }
    static bool IsFullCol(uint64_t map, int32_t y) { return (map & board::ColumnMask(y)) == board::ColumnMask(y); }
    static bool IsEmptyRow(uint64_t map, int32_t x) { return (map & board::RowMask(x)) == 0; }
    static bool IsEmptyCol(uint64_t map, int32_t y) { return (map & board::ColumnMask(y)) == 0; }
    static void MarkForClear(CubeGrid& mapCubes, std::span<const int32_t> rows, std::span<const int32_t> cols);
    static void UnmarkForClear(CubeGrid& mapCubes, std::span<const int32_t> rows, std::span<const int32_t> cols);
    static bool IsAllClear(const CubeGrid& mapCubes);

    // --- Pools and basic deals ---
    std::vector<int32_t> GetCreateCubeIds_A(DealContext& ctx);
    std::vector<int32_t> GetCreateCubeIds_D(DealContext& ctx);
    static std::vector<int32_t> GetWeightList(const ControllerState& game);
    static int32_t GetRandomCubeId(const ControllerState& game, GeneratorFactory& generators);
    // Draws a pool by weight and zeroes its weight; pool 0 when every weight is 0.
    static std::span<const int32_t> GetRandomCubeType(std::vector<int32_t>& weightList, GeneratorFactory& generators);
    // A random catalogue piece that fits the live board; -1 when none does.
    static int32_t GetRandomCanPlaceCubeId(const ControllerState& game, RandomSource& random);
    void AddCubeList(DealContext& ctx, std::vector<int32_t>& list);
    void GetDefaultMapData(const CubeGrid& mapCubes);
    static bool IsAllEmpty(uint64_t map) { return map == 0; }
    // The first index whose running sum of weights exceeds r, or -1.
    static int32_t PickWeighted(std::span<const int32_t> weights, int32_t r);

    // Exchanges item i with one drawn from 0 to n - 2 for every i: the last index is never drawn.
    template <typename T>
    static std::vector<T>& Shuffle(std::vector<T>& list, GeneratorFactory& generators) {
        Generator g = generators.Create();
        const auto n = static_cast<int32_t>(list.size());
        if (n < 2) {
            return list;  // the only draw would be 0, which exchanges nothing
        }
        for (int32_t i = 0; i < n; ++i) {
            const int32_t j = g.Next(0, n - 1);
            if (j != i) {
                std::swap(list[i], list[j]);
            }
        }
        return list;
    }

    // The controller's fit tests on the live board.
    static bool CheckCanPlace(const CubeGrid& mapCubes, int32_t xIndex, int32_t yIndex, int32_t cubeType);
    static bool CheckCanPlace(const CubeGrid& mapCubes, int32_t cubeType, Cell& pos);

private:
    struct Trial;
    bool SingleClearTest(Trial& trial, std::vector<int32_t>& result);
    bool PairClearTest(Trial& trial, std::vector<int32_t>& result);
    uint64_t CandidateAnchors(uint64_t live, int32_t k) const;
    int32_t FillOrRandom(const ControllerState& game, DealContext& ctx) const;
};

}  // namespace minigame_6
