#pragma once

#include "puzzle/rules/AnchorTable.h"
#include "puzzle/rules/CellState.h"
#include "puzzle/rules/CompactBoard.h"
#include "puzzle/rules/DealContext.h"
#include "puzzle/rules/ScoreGroups.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace minigame_6 {

class RandomSource;

// The classic-mode dealer: its per-game state, the compact-board primitives every strategy stands on,
// the strategy choice with its puzzle, end and start sets, and the hole-filling search.
// All searches work on copies of the compact board; the controller's board is only read.
class AlgorithmsUtils1 {
public:
    static constexpr int32_t ROW = 8;

    // Hole scores [x, y] as bit index 8x + y: -1 on an occupied cell.
    using ScoreGrid = std::array<int32_t, 64>;

    // One hole-filling step: a piece and its anchor; id 0 when nothing was found.
    struct StepResult {
        Cell pos;
        int32_t id = 0;
    };

    uint64_t mapData = 0;
    int32_t playerStep = 0;
    CubeGrid mapCubes{};
    AnchorTable precomputedSinglePositions;
    PuzzleTime startTime{};
    int32_t SINGLE_BLOCK_SCORE = 10;
    int32_t EDGE_SCORE = 10;
    int32_t maxScore = 0;
    uint64_t maxInfo = 0;  // the cells of the top score group
    ScoreGroups totalScoreInfo;
    int32_t clearAllCount = 0;
    std::optional<std::vector<int32_t>> lastCubeList;
    bool lastIsClear = false;
    std::chrono::seconds PLAY_LIMIT{std::chrono::minutes(4)};

    // Per-game reset: clear-all count and the game's start time on the puzzle clock.
    void Init(PuzzleTime now);

    // --- Compact board ---
    static bool IsCubeEmpty(const CellState& cubeItem) {
        return (cubeItem.isEmpty && !cubeItem.isAssumeOccupy) || cubeItem.isAssumeBroken;
    }
    // The cells of a grid that do not count as empty.
    static uint64_t OccupiedCells(const CubeGrid& cubes);
    // Footprint of type k anchored on [i, j]; cells off the board are left out.
    static uint64_t GetCubeMask(int32_t i, int32_t j, int32_t k);
    static bool CheckOverlapFast(uint64_t mask1, uint64_t mask2) { return (mask1 & mask2) != 0; }
    void UpdateParams(int32_t step, const CubeGrid& cubes);
    void GetOriginalMapData();
    static bool IsAllEmpty(uint64_t map) { return map == 0; }
    static int32_t GetRowCubeCount(uint8_t rowData) { return board::Count(rowData); }
    // Board column x = row is full.
    static bool IsFullRow(uint64_t map, int32_t row) {
        return (map & board::ColumnMask(row)) == board::ColumnMask(row);
    }
    // Board row y = col is full.
    static bool IsFullCol(uint64_t map, int32_t col) { return (map & board::RowMask(col)) == board::RowMask(col); }
    static bool CheckCanPlace(uint64_t map, int32_t i, int32_t j, int32_t cubeType);
    static bool CheckCanPlace(uint64_t map, int32_t cubeType);
    static bool CheckCanPlace2(uint64_t map, int32_t i, int32_t j, int32_t cubeType);
    void PrecomputeSinglePositions(std::span<const int32_t> cubePool, uint64_t map);
    static uint64_t UpdateMapDataAfterPlaced(uint64_t map, int32_t i, int32_t j, int32_t k, int32_t& clearCount);
    static uint64_t UpdateMapDataAfterPlaced2(uint64_t map, int32_t i, int32_t j, int32_t k, int32_t& clearCount);
    // A random fitting type of the pool, preferring shapes of more than three cells; -1 when none fits.
    static int32_t GetRandomCanPlaceCubeId(uint64_t map, std::span<const int32_t> pool, RandomSource& random);

    // --- Classic deal ---
    std::vector<int32_t> GetCreateCubeInClassicMode(DealContext& ctx, int32_t step, const CubeGrid& grid);
    // Moves two five-cell lying bars apart.
    static std::vector<int32_t>& BetterQueue(std::vector<int32_t>& ids);
    bool GetCreateCubeIds_Puzzle(DealContext& ctx, std::vector<int32_t>& list);
    bool GetCreateCubeIds_End(DealContext& ctx, std::vector<int32_t>& list);
    void GetStartCube(RandomSource& random, std::vector<int32_t>& list) const;
    // Sets the controller's IsForceOrder: whether the key cannot come before the blocker.
    void IsForceOrder(ControllerState& game, int32_t k) const;
    static bool CheckCubeAllSame(const std::vector<int32_t>& ids);
    bool IsSameAsLast(const std::vector<int32_t>& ids) const;
    template <typename T>
    static void SwapList(std::vector<T>& list, size_t a, size_t b) {
        std::swap(list[a], list[b]);
    }

    // --- Hole filling ---
    void GetCreateCubeIds_FillRect(std::vector<int32_t>& list, DealListener* log = nullptr);
    void FillRectSingleStep(uint64_t& board, std::vector<int32_t>& list, DealListener* log = nullptr);
    ScoreGrid CalEmptyBlockScore(uint64_t board) const;
    static std::array<std::array<bool, 8>, 8> ConvertToGrid(uint64_t board);
    static bool IsCorner(int32_t x, int32_t y);
    static bool IsValidPosition(Cell cell) { return board::OnBoard(cell.x, cell.y); }
    void GetMaxScorePos(const ScoreGrid& scores);
    static StepResult FillClosedArea(uint64_t board);
    static StepResult GetSingleCubeMultiClear(uint64_t board);
    StepResult GetCubeInMaxScorePos(const ScoreGrid& scores, uint64_t board, DealListener* log = nullptr);
    static int32_t EmptyNeighborCount(uint64_t board, int32_t x, int32_t y);

private:
    int32_t TopUp(RandomSource& random) const;
    int32_t DrawOrTopUp(std::span<const int32_t> pool, RandomSource& random) const;
    void DealSimple(RandomSource& random, std::vector<int32_t>& list) const;

    struct Path {
        std::array<uint8_t, 6> cells{};
        uint8_t length = 0;
    };
    // Scratch of the path search, kept to avoid allocating on every deal.
    std::vector<Path> pathQueue_;
    std::vector<Path> finishedPaths_;
};

}  // namespace minigame_6
