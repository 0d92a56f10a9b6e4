#pragma once

#include <bit>
#include <cstdint>

namespace minigame_6 {

// A board cell [x, y], x from 0 (left) to 7, y from 0 (bottom) to 7; anchors are cells too.
struct Cell {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The compact board: bit 8x + y is set when cell [x, y] is occupied, so byte x is board column x.
// Piece footprints use the same layout, which makes an overlap test one AND and lets a shift move a
// whole board by one cell offset.
namespace board {

inline constexpr int32_t kSide = 8;
inline constexpr uint64_t kColumn0 = 0xFFull;
inline constexpr uint64_t kRow0 = 0x0101010101010101ull;
inline constexpr uint64_t kAll = ~uint64_t{0};

constexpr int32_t BitIndex(int32_t x, int32_t y) {
    return 8 * x + y;
}
constexpr uint64_t Bit(int32_t x, int32_t y) {
    return uint64_t{1} << BitIndex(x, y);
}
constexpr uint64_t Bit(Cell c) {
    return Bit(c.x, c.y);
}
constexpr Cell CellOf(int32_t bit) {
    return {bit >> 3, bit & 7};
}
constexpr bool OnBoard(int32_t x, int32_t y) {
    return x >= 0 && x < kSide && y >= 0 && y < kSide;
}
constexpr uint64_t ColumnMask(int32_t x) {
    return kColumn0 << (8 * x);
}
constexpr uint64_t RowMask(int32_t y) {
    return kRow0 << y;
}
constexpr int32_t Count(uint64_t cells) {
    return std::popcount(cells);
}
constexpr int32_t LowestBit(uint64_t cells) {
    return std::countr_zero(cells);
}

// One bit at 8x for every full column x.
constexpr uint64_t FullColumns(uint64_t b) {
    uint64_t t = b & (b >> 1);
    t &= t >> 2;
    t &= t >> 4;
    return t & kRow0;
}

// Bit y for every full row y.
constexpr uint32_t FullRows(uint64_t b) {
    uint64_t r = b & (b >> 8);
    r &= r >> 16;
    r &= r >> 32;
    return static_cast<uint32_t>(r & 0xFF);
}

// The cells of the given full columns (FullColumns layout) and full rows (FullRows layout).
constexpr uint64_t LineCells(uint64_t fullColumns, uint32_t fullRows) {
    return fullColumns * kColumn0 | uint64_t{fullRows} * kRow0;
}

struct Cleared {
    uint64_t board = 0;
    int32_t lines = 0;   // full rows plus full columns, a crossing cell counted in both
    uint64_t cells = 0;  // the cells of the full lines
};

// Empties every full row and column at once, as the game does after a placement.
constexpr Cleared ClearFullLines(uint64_t b) {
    const uint64_t columns = FullColumns(b);
    const uint32_t rows = FullRows(b);
    if ((columns | rows) == 0) {
        return {b, 0, 0};
    }
    const uint64_t cells = LineCells(columns, rows);
    return {b & ~cells, std::popcount(columns) + std::popcount(rows), cells};
}

// Neighbour images: bit c of the result is set when the neighbour of c in that direction is set.
constexpr uint64_t FromLeft(uint64_t b) {
    return b << 8;
}  // [x-1, y] of each cell
constexpr uint64_t FromRight(uint64_t b) {
    return b >> 8;
}  // [x+1, y]
constexpr uint64_t FromBelow(uint64_t b) {
    return (b << 1) & ~kRow0;
}  // [x, y-1]
constexpr uint64_t FromAbove(uint64_t b) {
    return (b >> 1) & ~(kRow0 << 7);
}  // [x, y+1]

// The cells that touch a cell of b through a side.
constexpr uint64_t SideNeighbours(uint64_t b) {
    return FromLeft(b) | FromRight(b) | FromBelow(b) | FromAbove(b);
}

inline constexpr uint64_t kBorder = ColumnMask(0) | ColumnMask(7) | RowMask(0) | RowMask(7);

}  // namespace board
}  // namespace minigame_6
