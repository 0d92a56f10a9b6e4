#pragma once

// Small helpers to write boards in tests.

#include "puzzle/rules/CellState.h"
#include "puzzle/rules/CompactBoard.h"
#include "puzzle/rules/RandomSource.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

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

// Seeded random fills of every density, full lines cleared as play would leave them.
inline std::vector<uint64_t> RandomBoards(int32_t count) {
    SeededRandom random(2024);
    std::vector<uint64_t> boards;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t density = random.Range(5, 90);
        uint64_t b = 0;
        for (int32_t bit = 0; bit < 64; ++bit) {
            if (random.Range(0, 100) < density) {
                b |= uint64_t{1} << bit;
            }
        }
        boards.push_back(board::ClearFullLines(b).board);
    }
    return boards;
}

}  // namespace minigame_6::testing
