#pragma once

#include "puzzle/rules/BlockData.h"
#include "puzzle/rules/CompactBoard.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace minigame_6 {

// The puzzle's fixed data: piece shapes, rotation groups, praise words, pools and tutorial boards.
// Built once before first use and never changed; readers that reorder a pool work on a copy.
class BlockHelpers {
public:
    BlockHelpers() = delete;

    using Offsets = std::vector<Cell>;

    // Piece type id -> cell offsets, in the fixed cell order. The anchor is the lower-left corner of
    // the bounding box (all offsets non-negative, smallest x and y are 0). Ids ascend.
    static const std::map<int32_t, Offsets> CubeType;
    // The same cells in the same order, shifted so that one cell of the piece lies at (0, 0).
    static const std::map<int32_t, Offsets> CubeType2;

    // Rotation groups: within a group the next id is the shape turned a quarter clockwise.
    static const std::vector<std::vector<int32_t>> RotateCubeIds;
    static constexpr std::array<int32_t, 3> NoRotateIds{0, 19, 28};

    // Keyed by the number of lines cleared at once; only the keys are read.
    static const std::map<int32_t, int32_t> MultipleScore;
    static const std::map<int32_t, std::string> MultipleName;

    // Size pools, indexed 0 to 5 by the weighted pool draws.
    static constexpr std::array<int32_t, 3> SmallCubes{15, 16, 19};
    static constexpr std::array<int32_t, 20> MediumCubes{7,  8,  9,  10, 11, 12, 13, 14, 20, 21,
                                                         22, 23, 24, 25, 26, 27, 39, 40, 41, 42};
    static constexpr std::array<int32_t, 7> LargeCubes{28, 29, 30, 31, 32, 33, 34};
    static constexpr std::array<int32_t, 7> EasyCubes{19, 20, 21, 26, 27, 33, 34};
    static constexpr std::array<int32_t, 0> DifficultCubes{};
    static constexpr std::array<int32_t, 15> StartGameCubes{19, 20, 21, 22, 24, 26, 27, 28, 29, 33, 34, 39, 40, 41, 42};
    static constexpr int32_t kSizePoolCount = 6;
    static std::span<const int32_t> SizePool(int32_t index);

    // Named pools of the classic dealer, ascending.
    static constexpr std::array<int32_t, 30> SINGLE_MULTI_CLEAR_POOL{7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                                     19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                                                     29, 30, 31, 32, 33, 34, 39, 40, 41, 42};
    static constexpr std::array<int32_t, 28> PUZZLE_POOL{7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22,
                                                         23, 24, 25, 28, 29, 30, 31, 32, 33, 34, 39, 40, 41, 42};
    static constexpr std::array<int32_t, 27> END_POOL{7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22,
                                                      23, 24, 25, 29, 30, 31, 32, 33, 34, 39, 40, 41, 42};
    static constexpr std::array<int32_t, 8> SIMPLE_REGULARITY_POOL{19, 20, 21, 26, 27, 28, 33, 34};
    static constexpr std::array<int32_t, 20> SIMPLE_IRREGULAR_POOL{7,  8,  9,  10, 11, 12, 13, 14, 22, 23,
                                                                   24, 25, 29, 30, 31, 32, 39, 40, 41, 42};
    static constexpr std::array<int32_t, 21> FILL_PUZZLE_POOL1{7,  8,  9,  10, 11, 12, 13, 14, 19, 20, 21,
                                                               22, 23, 24, 25, 33, 34, 39, 40, 41, 42};
    static constexpr std::array<int32_t, 36> FILL_CLOSED_AREA_PUZZLE_POOL{
        1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 19, 20,
        21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 39, 40, 41, 42};

    // Pairs that tile a rectangle; one opens a game on an empty board.
    static constexpr std::array<std::pair<int32_t, int32_t>, 8> START_RANDOM_DIC{
        {{22, 24}, {23, 25}, {29, 19}, {30, 19}, {31, 19}, {32, 19}, {39, 41}, {40, 42}}};

    // The straight bars of two to five cells.
    static constexpr std::array<int32_t, 8> LONG_TRIP{1, 2, 15, 16, 20, 21, 33, 34};

    // Tutorial boards, [x][y]: -1 empty, else the colour of a filled cell; and their trays.
    using GuideMap = std::array<std::array<int32_t, 8>, 8>;
    static const GuideMap GuideMap1;
    static const GuideMap GuideMap2;
    static const GuideMap GuideMap3;
    static const std::array<BlockData, 3> GuideBlocks1;
    static const std::array<BlockData, 3> GuideBlocks2;
    static const std::array<BlockData, 3> GuideBlocks3;

    static bool IsLongStrip(int32_t cubeType);

    // Every catalogue id, ascending (the keys of CubeType).
    static std::span<const int32_t> CatalogueIds();
    static bool IsCatalogueId(int32_t id);
};

}  // namespace minigame_6
