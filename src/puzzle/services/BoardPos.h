#pragma once

#include <array>
#include <cstdint>

namespace minigame_6 {

inline constexpr int32_t kBoardSize = 8;

// A board cell [x, y]; x runs left to right, y bottom to top.
struct BoardPos {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const BoardPos&, const BoardPos&) = default;
};

inline constexpr bool IsOnBoard(BoardPos pos) {
    return pos.x >= 0 && pos.x < kBoardSize && pos.y >= 0 && pos.y < kBoardSize;
}

// A loaded board, indexed [x][y]: -1 for an empty cell, else the cell's colour or start-map code.
using MapGrid = std::array<std::array<int32_t, kBoardSize>, kBoardSize>;
inline constexpr int32_t kEmptyCell = -1;

inline constexpr MapGrid EmptyMapGrid() {
    MapGrid grid{};
    for (auto& column : grid) {
        column.fill(kEmptyCell);
    }
    return grid;
}

}  // namespace minigame_6
