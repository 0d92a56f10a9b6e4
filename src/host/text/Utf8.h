#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace host::text {

// One decoded character: its code point, where its bytes start, and its position counted in 16-bit units
// (the positions scripts compute over the same text).
struct DecodedChar {
    char32_t code = 0;
    uint32_t byte = 0;
    uint32_t unit16 = 0;
};

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8; every malformed or truncated sequence becomes one replacement character, so any bytes give
// a usable text.
std::vector<DecodedChar> DecodeUtf8(std::string_view text);

}  // namespace host::text
