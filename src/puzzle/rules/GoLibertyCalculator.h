#pragma once

#include "puzzle/rules/CompactBoard.h"

#include <array>
#include <cstdint>

namespace minigame_6 {

// Empty regions of a compact board (cells joined through their sides) and their liberties.
class GoLibertyCalculator {
public:
    static constexpr int32_t kLargeRegion = 9;  // regions above this size get liberty 0

    struct Region {
        uint64_t cells = 0;
        int32_t liberty = 0;
    };

    // At most 32 regions fit on an 8 x 8 board (a checkerboard).
    struct RegionList {
        std::array<Region, 32> items{};
        int32_t count = 0;
    };

    // The flood fill's neighbour steps, in order.
    static constexpr std::array<Cell, 4> Directions{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

    // Every empty region in scan order of its first cell, with its liberty (0 above nine cells).
    static RegionList CalculateLiberties(uint64_t board);
    // The empty region of `start`; marks its cells in `visited`.
    static uint64_t FindRegion(uint64_t board, Cell start, uint64_t& visited);
    // Distinct occupied cells around the region, plus one when it touches the edge of the board.
    static int32_t CalculateRegionLiberty(uint64_t board, uint64_t region);
    static bool GetBit(uint64_t board, Cell cell) { return (board & board::Bit(cell)) != 0; }
};

}  // namespace minigame_6
