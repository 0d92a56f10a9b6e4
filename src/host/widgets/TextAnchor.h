#pragma once

#include <cstdint>

namespace host {

// Where content sits in a larger rectangle: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

}  // namespace host
