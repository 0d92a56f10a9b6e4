/*
 * Defines the constant tables of the puzzle and the small lookups over them. The anchored shapes
 * are derived from the plain ones while statics are initialised, so the two definitions must keep
 * their order in this file. The sorted id array repeats the keys of the shape table, so a new
 * shape has to be entered in both. Tutorial boards are typed as they look on screen and turned
 * into [x][y] form by one helper.
 */
#include "puzzle/rules/BlockHelpers.h"

#include <algorithm>

namespace minigame_6 {

namespace {

// Must stay ascending, because IsCatalogueId searches it by bisection. Ids 17, 18 and 35 to 38
// have no shape and are left out.
constexpr std::array<int32_t, 37> kCatalogueIds{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                13, 14, 15, 16, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                                28, 29, 30, 31, 32, 33, 34, 39, 40, 41, 42};

std::map<int32_t, BlockHelpers::Offsets> MakeCubeType() {
    // The order of the cells within an entry matters as much as the cells do: BlockData refers to
    // ice and gem cells by their index in this list, so reordering cells would move them on the
    // piece.
    return {
        {0, {{0, 0}}},
        {1, {{0, 1}, {0, 0}}},
        {2, {{1, 0}, {0, 0}}},
        {3, {{0, 0}, {0, 1}, {1, 0}}},
        {4, {{0, 1}, {1, 1}, {0, 0}}},
        {5, {{1, 0}, {0, 0}, {1, 1}}},
        {6, {{1, 1}, {1, 0}, {0, 1}}},
        {7, {{1, 0}, {0, 0}, {2, 0}, {1, 1}}},
        {8, {{0, 1}, {0, 2}, {0, 0}, {1, 1}}},
        {9, {{1, 1}, {2, 1}, {0, 1}, {1, 0}}},
        {10, {{1, 1}, {1, 0}, {1, 2}, {0, 1}}},
        {11, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}},
        {12, {{0, 1}, {1, 1}, {1, 0}, {2, 0}}},
        {13, {{0, 2}, {0, 1}, {1, 1}, {1, 0}}},
        {14, {{2, 1}, {1, 1}, {1, 0}, {0, 0}}},
        {15, {{0, 0}, {1, 0}, {2, 0}}},
        {16, {{0, 2}, {0, 1}, {0, 0}}},
        {19, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {20, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {21, {{0, 3}, {0, 2}, {0, 1}, {0, 0}}},
        {22, {{0, 1}, {0, 0}, {1, 0}, {2, 0}}},
        {23, {{1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        {24, {{2, 0}, {2, 1}, {1, 1}, {0, 1}}},
        {25, {{0, 0}, {1, 0}, {1, 1}, {1, 2}}},
        {26, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        {27, {{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}},
        {28, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {29, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}},
        {30, {{0, 2}, {1, 2}, {2, 2}, {0, 1}, {0, 0}}},
        {31, {{2, 2}, {2, 1}, {2, 0}, {1, 2}, {0, 2}}},
        {32, {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {2, 2}}},
        {33, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {34, {{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}},
        {39, {{0, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {40, {{0, 2}, {1, 2}, {1, 1}, {1, 0}}},
        {41, {{2, 1}, {2, 0}, {1, 0}, {0, 0}}},
        {42, {{1, 0}, {0, 0}, {0, 1}, {0, 2}}},
    };
}

// The cell of each shape that the anchored catalogue puts on (0, 0); (0, 0) itself for the others.
// For id 6 any of its cells would do: its only anchored user needs regions of four cells or more.
Cell AnchoredCell(int32_t id) {
    // The ids listed here are those whose shape has no cell at (0, 0), such as 9, which starts at
    // (0, 1). A new shape without that corner needs a case too, or its shifted form would have no
    // cell at the origin.
    switch (id) {
        case 6:
            return {1, 1};
        case 9:
            return {0, 1};
        case 10:
            return {1, 1};
        case 12:
            return {0, 1};
        case 13:
            return {0, 2};
        case 24:
            return {2, 0};
        case 31:
            return {2, 2};
        case 40:
            return {1, 0};
        default:
            return {0, 0};
    }
}

std::map<int32_t, BlockHelpers::Offsets> MakeCubeType2(const std::map<int32_t, BlockHelpers::Offsets>& cubeType) {
    std::map<int32_t, BlockHelpers::Offsets> anchored;
    for (const auto& [id, offsets] : cubeType) {
        const Cell shift = AnchoredCell(id);
        BlockHelpers::Offsets moved;
        for (const Cell& c : offsets) {
            // Id 9 shifts by (0, 1), so its cells become (1, 0), (2, 0), (0, 0) and (1, -1).
            // Offsets can therefore be negative here, unlike in CubeType.
            moved.push_back({c.x - shift.x, c.y - shift.y});
        }
        anchored.emplace(id, std::move(moved));
    }
    return anchored;
}

// Builds a tutorial board from rows listed top (y = 7) first.
BlockHelpers::GuideMap MakeGuideMap(const std::array<std::array<int32_t, 8>, 8>& rowsTopFirst) {
    BlockHelpers::GuideMap map{};
    for (int32_t row = 0; row < 8; ++row) {
        for (int32_t x = 0; x < 8; ++x) {
            // The first row listed lands at y = 7 and the last at y = 0: the two 7s that open
            // GuideMap1 go to map[3][7] and map[4][7].
            map[x][7 - row] = rowsTopFirst[row][x];
        }
    }
    return map;
}

constexpr int32_t E = -1;

}  // namespace

const std::map<int32_t, BlockHelpers::Offsets> BlockHelpers::CubeType = MakeCubeType();
// Reads CubeType during initialisation, so it must stay below that definition.
const std::map<int32_t, BlockHelpers::Offsets> BlockHelpers::CubeType2 = MakeCubeType2(BlockHelpers::CubeType);

// The order within a group is the turning order, not the numeric one, as 3, 4, 6, 5 shows. Some
// ids here have no entry in CubeType, so check an id with IsCatalogueId before looking up its
// shape.
const std::vector<std::vector<int32_t>> BlockHelpers::RotateCubeIds{
    {0},      {1, 2},           {3, 4, 6, 5}, {7, 8, 9, 10},    {11, 12},         {13, 14},
    {15, 16}, {17, 18},         {19},         {20, 21},         {22, 23, 24, 25}, {26, 27},
    {28},     {29, 30, 31, 32}, {33, 34},     {35, 36, 37, 38}, {39, 40, 41, 42}};

// The values follow 5 * n * (n - 1), for example 5 * 4 * 3 = 60 for four lines. Counts outside 2
// to 8 have no entry here or in MultipleName.
const std::map<int32_t, int32_t> BlockHelpers::MultipleScore{{2, 10},  {3, 30},  {4, 60}, {5, 100},
                                                             {6, 150}, {7, 210}, {8, 280}};

const std::map<int32_t, std::string> BlockHelpers::MultipleName{
    {2, "good"}, {3, "great"}, {4, "amazing"}, {5, "excellent"}, {6, "awesome"}, {7, "perfect"}, {8, "crazy"}};

// Columns 3 and 4 lack just y = 4. The tray's id 2, two cells wide, completes both when anchored
// at (3, 4).
const BlockHelpers::GuideMap BlockHelpers::GuideMap1 = MakeGuideMap({{
    {E, E, E, 7, 7, E, E, E},
    {E, E, E, 6, 6, E, E, E},
    {E, E, E, 5, 5, E, E, E},
    {E, E, E, E, E, E, E, E},
    {E, E, E, 4, 4, E, E, E},
    {E, E, E, 3, 3, E, E, E},
    {E, E, E, 2, 2, E, E, E},
    {E, E, E, 1, 1, E, E, E},
}});

// The five gaps at y = 3 to 5 have the form of the tray's id 29; anchored at (3, 3) it completes
// three rows.
const BlockHelpers::GuideMap BlockHelpers::GuideMap2 = MakeGuideMap({{
    {E, E, E, E, E, E, E, E},
    {E, E, E, E, E, E, E, E},
    {1, 2, 3, E, 4, 5, 6, 7},
    {1, 2, 3, E, 4, 5, 6, 7},
    {1, 2, 3, E, E, E, 6, 7},
    {E, E, E, E, E, E, E, E},
    {E, E, E, E, E, E, E, E},
    {E, E, E, E, E, E, E, E},
}});

const BlockHelpers::GuideMap BlockHelpers::GuideMap3 = MakeGuideMap({{
    {E, E, E, 1, 1, E, E, E},
    {E, E, E, 2, 2, E, E, E},
    {E, E, E, 3, E, E, E, E},
    {1, 2, 3, E, E, 3, 2, 1},
    {1, 2, 3, E, 4, 3, 2, 1},
    {E, E, E, 3, 3, E, E, E},
    {E, E, E, 2, 2, E, E, E},
    {E, E, E, 1, 1, E, E, E},
}});

const std::array<BlockData, 3> BlockHelpers::GuideBlocks1{{{-1, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}, {2, 7, -1, 0, 0}}};
const std::array<BlockData, 3> BlockHelpers::GuideBlocks2{{{-1, 0, 0, 0, 0}, {29, 8, -1, 0, 0}, {-1, 0, 0, 0, 0}}};
const std::array<BlockData, 3> BlockHelpers::GuideBlocks3{{{-1, 0, 0, 0, 0}, {12, 5, -1, 0, 0}, {-1, 0, 0, 0, 0}}};

// The span points at static arrays, so it stays valid. Index 4 gives an empty pool, as does an
// index out of range, so test for emptiness before drawing.
std::span<const int32_t> BlockHelpers::SizePool(int32_t index) {
    switch (index) {
        case 0:
            return SmallCubes;
        case 1:
            return MediumCubes;
        case 2:
            return LargeCubes;
        case 3:
            return EasyCubes;
        case 4:
            return DifficultCubes;
        case 5:
            return StartGameCubes;
        default:
            return {};
    }
}

bool BlockHelpers::IsLongStrip(int32_t cubeType) {
    return std::find(LONG_TRIP.begin(), LONG_TRIP.end(), cubeType) != LONG_TRIP.end();
}

std::span<const int32_t> BlockHelpers::CatalogueIds() {
    return kCatalogueIds;
}

bool BlockHelpers::IsCatalogueId(int32_t id) {
    // False for the empty slot id -1 and for ids in the gaps, such as 17.
    return std::binary_search(kCatalogueIds.begin(), kCatalogueIds.end(), id);
}

}  // namespace minigame_6
