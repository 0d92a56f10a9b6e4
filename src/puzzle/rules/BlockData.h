#pragma once

#include <cstdint>

namespace minigame_6 {

// One piece slot: piece type, colour, the indexes of its ice and gem cells in the shape's cell order,
// and the gem kind. Id -1 is an empty slot.
struct BlockData {
    int32_t Id = -1;
    int32_t ColorIndex = 0;
    int32_t IceIndex = 0;
    int32_t GemPosIndex = 0;
    int32_t GemIndex = 0;
    friend bool operator==(const BlockData&, const BlockData&) = default;
};

}  // namespace minigame_6
