#pragma once

#include "host/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace host {

// A new `width` x `height` texture that the bytes are decoded into, taking the picture's size: bytes that are no
// picture leave it blank at the given size, with a warning instead of an error.
std::shared_ptr<Texture> DecodeIntoTexture(std::span<const uint8_t> bytes, const std::string& name, int32_t width,
                                           int32_t height);

}  // namespace host
