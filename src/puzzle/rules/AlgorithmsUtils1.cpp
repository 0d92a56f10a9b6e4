/*
 * Provides the bit-board operations beneath the dealing strategies: turning the cell grid into 64
 * bits, testing and making placements, and drawing a random piece that fits. The placement
 * functions take a board by value and return the new one, so searches can chain them without
 * touching mapData. Two position conventions exist side by side: the plain functions take a
 * shape's lower-left anchor, those ending in 2 take its anchored cell.
 */
#include "puzzle/rules/AlgorithmsUtils1.h"

#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/rules/RandomSource.h"
#include "puzzle/rules/ShapeTable.h"

namespace minigame_6 {

namespace {

constexpr int32_t kPreferredAbove = 3;  // shapes of more cells are dealt first
constexpr size_t kLargestPool = 64;

uint64_t MaskFromOffsets(const BlockHelpers::Offsets& offsets, int32_t i, int32_t j) {
    uint64_t mask = 0;
    for (const Cell& c : offsets) {
        if (board::OnBoard(i + c.x, j + c.y)) {
            mask |= board::Bit(i + c.x, j + c.y);
        }
    }
    return mask;
}

}  // namespace

// Resets only these two fields; lastIsClear and lastCubeList keep their values.
void AlgorithmsUtils1::Init(PuzzleTime now) {
    clearAllCount = 0;
    startTime = now;
}

// A cell marked isAssumeOccupy counts as occupied, unless isAssumeBroken is set as well.
uint64_t AlgorithmsUtils1::OccupiedCells(const CubeGrid& cubes) {
    uint64_t occupied = 0;
    for (int32_t x = 0; x < ROW; ++x) {
        for (int32_t y = 0; y < ROW; ++y) {
            if (!IsCubeEmpty(cubes[x][y])) {
                occupied |= board::Bit(x, y);
            }
        }
    }
    return occupied;
}

uint64_t AlgorithmsUtils1::GetCubeMask(int32_t i, int32_t j, int32_t k) {
    const ShapeInfo& shape = Shape(k);
    if (!shape.exists) {
        return 0;
    }
    // Inside the board the shape's own mask is used; positions that stick out take the slower
    // path, which clips cell by cell. An unknown type yields 0 and so places nothing.
    if (i >= 0 && j >= 0 && i + shape.maxX < ROW && j + shape.maxY < ROW) {
        return shape.MaskAt(board::BitIndex(i, j));
    }
    return MaskFromOffsets(BlockHelpers::CubeType.at(k), i, j);
}

void AlgorithmsUtils1::UpdateParams(int32_t step, const CubeGrid& cubes) {
    playerStep = step;
    mapCubes = cubes;
    GetOriginalMapData();
}

void AlgorithmsUtils1::GetOriginalMapData() {
    mapData = OccupiedCells(mapCubes);
}

// A shape reaching past the board is refused here, whereas GetCubeMask would clip it.
bool AlgorithmsUtils1::CheckCanPlace(uint64_t map, int32_t i, int32_t j, int32_t cubeType) {
    const ShapeInfo& shape = Shape(cubeType);
    if (!shape.exists || i < 0 || j < 0 || i + shape.maxX >= ROW || j + shape.maxY >= ROW) {
        return false;
    }
    return (shape.MaskAt(board::BitIndex(i, j)) & map) == 0;
}

bool AlgorithmsUtils1::CheckCanPlace(uint64_t map, int32_t cubeType) {
    return Shape(cubeType).FitsSomewhere(map);
}

bool AlgorithmsUtils1::CheckCanPlace2(uint64_t map, int32_t i, int32_t j, int32_t cubeType) {
    const ShapeInfo& shape = Shape(cubeType);
    const int32_t anchor = shape.exists ? shape.AnchorForAnchoredCell({i, j}) : -1;
    return anchor >= 0 && (shape.MaskAt(anchor) & map) == 0;
}

// The stored anchors hold for this map and pool only, since the table is cleared first.
void AlgorithmsUtils1::PrecomputeSinglePositions(std::span<const int32_t> cubePool, uint64_t map) {
    precomputedSinglePositions.Clear();
    for (int32_t type : cubePool) {
        precomputedSinglePositions.Set(type, Shape(type).FitAnchors(map));
    }
}

// Does not test for overlap, so check the fit beforehand. clearCount is overwritten, not added to:
// closing the last gap of a single row sets it to 1.
uint64_t AlgorithmsUtils1::UpdateMapDataAfterPlaced(uint64_t map, int32_t i, int32_t j, int32_t k,
                                                    int32_t& clearCount) {
    const board::Cleared cleared = board::ClearFullLines(map | GetCubeMask(i, j, k));
    clearCount = cleared.lines;
    return cleared.board;
}

// An unknown type adds no cells, but full lines are still cleared.
uint64_t AlgorithmsUtils1::UpdateMapDataAfterPlaced2(uint64_t map, int32_t i, int32_t j, int32_t k,
                                                     int32_t& clearCount) {
    const auto it = BlockHelpers::CubeType2.find(k);
    const uint64_t mask = it == BlockHelpers::CubeType2.end() ? 0 : MaskFromOffsets(it->second, i, j);
    const board::Cleared cleared = board::ClearFullLines(map | mask);
    clearCount = cleared.lines;
    return cleared.board;
}

int32_t AlgorithmsUtils1::GetRandomCanPlaceCubeId(uint64_t map, std::span<const int32_t> pool, RandomSource& random) {
    std::array<int32_t, kLargestPool> fitting{};
    std::array<int32_t, kLargestPool> preferred{};
    int32_t fitCount = 0;
    int32_t preferredCount = 0;
    for (int32_t type : pool) {
        const ShapeInfo& shape = Shape(type);
        // Stops collecting at 64 fitting types, which keeps both arrays in bounds because
        // preferred never holds more than fitting.
        if (!shape.FitsSomewhere(map) || fitCount == static_cast<int32_t>(kLargestPool)) {
            continue;
        }
        fitting[fitCount++] = type;
        if (shape.cellCount > kPreferredAbove) {
            preferred[preferredCount++] = type;
        }
    }
    // If shapes of 2, 3, 4 and 5 cells fit, the draw is between the last two. No random number is
    // used when nothing fits.
    if (preferredCount > 0) {
        return preferred[random.Range(0, preferredCount)];
    }
    if (fitCount > 0) {
        return fitting[random.Range(0, fitCount)];
    }
    return -1;
}

}  // namespace minigame_6
