#pragma once

#include "host/render/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// A new `width` x `height` texture that the bytes are decoded into, taking the picture's size: bytes that are no
// picture leave it blank at the given size, with a warning instead of an error.
std::shared_ptr<Texture> DecodeIntoTexture(std::span<const uint8_t> bytes, const std::string& name, int32_t width,
                                           int32_t height);

// The texels of one rectangle of a PNG, 8 bits a channel, bottom row first as textures hold them, written
// straight into the one buffer returned: rows below the rectangle are never inflated, columns beside it never
// kept. Nothing, with the reason in `error`, for bytes that are no PNG this reader takes (interlaced ones are
// left to the picture loader), a damaged one, or a rectangle outside the picture.
struct PngTexels {
    int32_t pictureWidth = 0;
    int32_t pictureHeight = 0;
    std::vector<uint8_t> rgba;
};
std::optional<PngTexels> DecodePngRegion(std::span<const uint8_t> png, const Texture::Region& region,
                                         std::string& error);

}  // namespace host
