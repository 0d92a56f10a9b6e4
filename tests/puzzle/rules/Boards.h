#pragma once

// Small helpers to write boards in tests.

#include "puzzle/rules/CellState.h"
#include "puzzle/rules/CompactBoard.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace minigame_6::testing {

// Eight rows of eight characters, top row (y = 7) first; '#' is an occupied cell.
inline uint64_t BoardFromRows(const std::array<std::string_view, 8>& rowsTopFirst) {
    uint64_t bits = 0;
    for (int32_t row = 0; row < 8; ++row) {
        for (int32_t x = 0; x < 8; ++x) {
            if (rowsTopFirst[row][x] == '#') {
                bits |= board::Bit(x, 7 - row);
            }
        }
    }
    return bits;
}

inline uint64_t BoardFromCells(std::initializer_list<Cell> cells) {
    uint64_t bits = 0;
    for (const Cell& c : cells) {
        bits |= board::Bit(c);
    }
    return bits;
}

inline CubeGrid GridOf(uint64_t bits) {
    CubeGrid grid{};
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            grid[x][y].isEmpty = (bits & board::Bit(x, y)) == 0;
        }
    }
    return grid;
}

}  // namespace minigame_6::testing
