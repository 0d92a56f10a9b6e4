#pragma once

#include "puzzle/rules/BlockHelpers.h"

#include <algorithm>

namespace minigame_6 {

// The catalogue's offsets of a piece type, or none for an id without a shape.
inline const BlockHelpers::Offsets* ShapeOf(int32_t type) {
    const auto it = BlockHelpers::CubeType.find(type);
    return it == BlockHelpers::CubeType.end() ? nullptr : &it->second;
}

// The largest x and y offsets of a type (0 for an id without a shape).
inline Cell Extents(int32_t type) {
    Cell most{0, 0};
    if (const BlockHelpers::Offsets* shape = ShapeOf(type)) {
        for (const Cell& c : *shape) {
            most = {std::max(most.x, c.x), std::max(most.y, c.y)};
        }
    }
    return most;
}

// The types that the rotate prop does not turn.
inline bool NoRotate(int32_t type) {
    return std::ranges::find(BlockHelpers::NoRotateIds, type) != BlockHelpers::NoRotateIds.end();
}

}  // namespace minigame_6
