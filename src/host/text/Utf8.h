#pragma once

#include <cstdint>
#include <optional>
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

// The first character of a text, counted as DecodeUtf8 counts; none for an empty text.
std::optional<char32_t> FirstChar(std::string_view text);

// The text after its first `count` characters, counted as DecodeUtf8 counts; none when it has fewer.
std::optional<std::string_view> AfterChars(std::string_view text, size_t count);

}  // namespace host::text
