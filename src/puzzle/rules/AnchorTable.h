#pragma once

#include "puzzle/rules/CompactBoard.h"
#include "puzzle/rules/ShapeTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace minigame_6 {

// Piece type id -> the anchors at which it fits, as an anchor set: scan order (x outer, y inner) is
// the ascending order of the bits.
class AnchorTable {
public:
    void Clear() { present_ = 0; }
    void Set(int32_t id, uint64_t anchors) {
        anchors_[id] = anchors;
        present_ |= uint64_t{1} << id;
    }
    bool Contains(int32_t id) const { return id >= 0 && id < kShapeIdLimit && ((present_ >> id) & 1) != 0; }
    // The anchors stored under id; none when id has no entry.
    uint64_t Get(int32_t id) const { return Contains(id) ? anchors_[id] : 0; }
    std::vector<Cell> List(int32_t id) const {
        std::vector<Cell> cells;
        for (uint64_t a = Get(id); a != 0; a &= a - 1) {
            cells.push_back(board::CellOf(board::LowestBit(a)));
        }
        return cells;
    }
    int32_t Size() const { return board::Count(present_); }

private:
    std::array<uint64_t, kShapeIdLimit> anchors_{};
    uint64_t present_ = 0;
};

// (anchor x, anchor y, piece type id) -> footprint, filled as anchors are found to fit and never
// emptied: a footprint depends on the anchor and the shape only.
class MaskCache {
public:
    bool Contains(int32_t x, int32_t y, int32_t id) const { return ((known_[id] >> board::BitIndex(x, y)) & 1) != 0; }
    uint64_t Get(int32_t x, int32_t y, int32_t id) const { return masks_[id][board::BitIndex(x, y)]; }
    void Add(int32_t x, int32_t y, int32_t id, uint64_t mask) {
        masks_[id][board::BitIndex(x, y)] = mask;
        known_[id] |= uint64_t{1} << board::BitIndex(x, y);
    }
    int32_t Size() const {
        int32_t n = 0;
        for (uint64_t k : known_) {
            n += board::Count(k);
        }
        return n;
    }

private:
    std::array<std::array<uint64_t, 64>, kShapeIdLimit> masks_{};
    std::array<uint64_t, kShapeIdLimit> known_{};
};

}  // namespace minigame_6
