#pragma once

#include "puzzle/rules/CompactBoard.h"

#include <array>
#include <cstdint>

namespace minigame_6 {

// The bit-mask view of one catalogue shape, derived once from the shape catalogue. An anchor is
// written as its bit index 8x + y. Valid anchors are those at which the whole shape lies on the board.
struct ShapeInfo {
    bool exists = false;
    int32_t cellCount = 0;
    int32_t maxX = 0;
    int32_t maxY = 0;
    int32_t maxPerRow = 0;     // most cells the shape puts in one board row
    int32_t maxPerColumn = 0;  // most cells in one board column
    uint64_t originMask = 0;   // footprint with the anchor on [0, 0]
    uint64_t validAnchors = 0;
    std::array<uint8_t, 9> shifts{};   // 8dx + dy of each cell, in the shape's cell order
    Cell anchoredCell;                 // the cell the anchored catalogue puts on (0, 0)
    std::array<uint64_t, 64> cover{};  // cover[e]: valid anchors whose footprint holds cell bit e

    uint64_t MaskAt(int32_t anchorBit) const { return originMask << anchorBit; }

    // Anchors whose footprint meets an occupied cell (meaningful on valid anchors only).
    uint64_t Blocked(uint64_t occupied) const {
        uint64_t blocked = 0;
        for (int32_t i = 0; i < cellCount; ++i) {
            blocked |= occupied >> shifts[i];
        }
        return blocked;
    }

    uint64_t FitAnchors(uint64_t occupied) const { return validAnchors & ~Blocked(occupied); }
    bool FitsSomewhere(uint64_t occupied) const { return FitAnchors(occupied) != 0; }

    // Valid anchors whose footprint holds every cell of `cells`.
    // More cells than the shape has leave no anchor: the loop ends as soon as the set is empty.
    uint64_t CoveringAnchors(uint64_t cells) const {
        uint64_t anchors = validAnchors;
        while (cells != 0 && anchors != 0) {
            anchors &= cover[board::LowestBit(cells)];
            cells &= cells - 1;
        }
        return anchors;
    }

    // The valid anchor that puts the anchored cell on `cell`, or -1 when the shape would leave the board.
    int32_t AnchorForAnchoredCell(Cell cell) const {
        const int32_t x = cell.x - anchoredCell.x;
        const int32_t y = cell.y - anchoredCell.y;
        if (x < 0 || y < 0 || x > 7 - maxX || y > 7 - maxY) {
            return -1;
        }
        return board::BitIndex(x, y);
    }
};

inline constexpr int32_t kShapeIdLimit = 43;

namespace detail {
// Every shape by id, then (at kShapeIdLimit) the shape that never fits; built on first use.
struct ShapeTable {
    std::array<ShapeInfo, kShapeIdLimit + 1> shapes{};
    int32_t longestSpan = 0;
};
const ShapeTable& TheShapeTable();
}  // namespace detail

// The shape of a catalogue id; ids without a shape (and ids out of range) give a shape that never fits.
// Inline: the searches look shapes up in their innermost loops.
inline const ShapeInfo& Shape(int32_t id) {
    static const detail::ShapeTable& table = detail::TheShapeTable();
    return table.shapes[static_cast<uint32_t>(id) < static_cast<uint32_t>(kShapeIdLimit) ? id : kShapeIdLimit];
}

// The most cells any shape puts in one line.
int32_t LongestShapeSpan();

}  // namespace minigame_6
