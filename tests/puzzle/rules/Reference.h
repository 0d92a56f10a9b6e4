#pragma once

// A plain cell-by-cell version of the dealers' searches, written for clarity and not for speed: byte
// boards, lists and maps, every anchor and every placement simulated. The fast searches must give
// exactly its results.

#include "puzzle/rules/CellState.h"
#include "puzzle/rules/CompactBoard.h"
#include "puzzle/rules/PuzzleSearch.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace minigame_6::reference {

using Map = std::array<uint8_t, 8>;  // byte x is column x, bit y is cell [x, y]

Map FromBits(uint64_t bits);
uint64_t ToBits(const Map& map);

bool CheckCanPlace(const Map& map, int32_t i, int32_t j, int32_t cubeType);
bool CheckCanPlace(const Map& map, int32_t cubeType);
bool CheckCanPlace2(const Map& map, int32_t i, int32_t j, int32_t cubeType);
Map UpdateMapDataAfterPlaced(Map map, int32_t i, int32_t j, int32_t k, int32_t& clearCount);
Map UpdateMapDataAfterPlaced2(Map map, int32_t i, int32_t j, int32_t k, int32_t& clearCount);
uint64_t GetCubeMask(int32_t i, int32_t j, int32_t k);

std::optional<PuzzleSet> FindPuzzleSet(uint64_t board);
std::optional<EndSet> FindEndSet(uint64_t board);

// The hole-filling deal: its ids, and the diagnostic lines it writes.
std::vector<int32_t> FillRect(uint64_t board, std::vector<std::string>& log);

// The board-clearing search's two tests on the live board (isNew refresh included); the found ids.
std::vector<int32_t> ClearAll(CubeGrid& live);

}  // namespace minigame_6::reference
