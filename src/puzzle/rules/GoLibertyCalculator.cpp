/*
 * Splits the empty cells of a compact board into side-connected regions and scores each by its
 * surroundings. Each flood fill starts at the lowest empty cell left and its region is then
 * removed, so no cell lands in two regions.
 */
#include "puzzle/rules/GoLibertyCalculator.h"

namespace minigame_6 {

GoLibertyCalculator::RegionList GoLibertyCalculator::CalculateLiberties(uint64_t board) {
    RegionList list;
    uint64_t visited = 0;
    uint64_t remaining = ~board;
    while (remaining != 0) {
        const Cell start = board::CellOf(board::LowestBit(remaining));
        const uint64_t region = FindRegion(board, start, visited);
        const int32_t liberty = board::Count(region) > kLargeRegion ? 0 : CalculateRegionLiberty(board, region);
        list.items[list.count++] = {region, liberty};
        remaining &= ~region;
    }
    return list;
}

uint64_t GoLibertyCalculator::FindRegion(uint64_t board, Cell start, uint64_t& visited) {
    const uint64_t open = ~board & ~visited;
    uint64_t region = board::Bit(start) & open;
    // Adds one layer of cells per pass until nothing changes; an occupied or visited start gives
    // 0.
    for (;;) {
        const uint64_t grown = (region | board::SideNeighbours(region)) & open;
        if (grown == region) {
            break;
        }
        region = grown;
    }
    visited |= region;
    return region;
}

// An occupied cell touching the region on two sides counts once. An empty corner cell with both
// neighbours occupied gives 2 + 1 = 3.
int32_t GoLibertyCalculator::CalculateRegionLiberty(uint64_t board, uint64_t region) {
    const int32_t occupied = board::Count(board::SideNeighbours(region) & board);
    const int32_t edge = (region & board::kBorder) != 0 ? 1 : 0;
    return occupied + edge;
}

}  // namespace minigame_6
