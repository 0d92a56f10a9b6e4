#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vossel::testing {

// RGBA (red in the top byte) of the pixel at (x, y) from the lower-left corner of a frame read back top row
// first, four bytes a pixel.
inline uint32_t PixelAt(const std::vector<uint8_t>& rgba, int32_t width, int32_t height, int32_t x, int32_t y) {
    const size_t at = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return (uint32_t{rgba[at]} << 24) | (uint32_t{rgba[at + 1]} << 16) | (uint32_t{rgba[at + 2]} << 8) |
           uint32_t{rgba[at + 3]};
}

}  // namespace vossel::testing
