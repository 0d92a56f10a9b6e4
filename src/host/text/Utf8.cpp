/*
 * Turns UTF-8 bytes into code points, with DecodeAt alone deciding where a character ends. The
 * public functions step by the length it returns, so their counts agree even on malformed bytes.
 * That length is at least 1, which keeps their loops moving.
 */
#include "host/text/Utf8.h"

namespace host::text {

namespace {

bool IsContinuation(uint8_t b) {
    return (b & 0xC0u) == 0x80u;
}

struct OneChar {
    char32_t code = kReplacement;
    size_t length = 1;
};

// The character whose bytes start at `i` (< text.size()).
OneChar DecodeAt(std::string_view text, size_t i) {
    const auto lead = static_cast<uint8_t>(text[i]);
    size_t length = 1;
    char32_t code = kReplacement;
    char32_t minimum = 0;
    if (lead < 0x80u) {
        code = lead;
    } else if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
        code = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
        code = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
        code = lead & 0x07u;
        minimum = 0x10000;
    } else {
        length = 0;  // a stray continuation or an invalid lead byte
    }
    bool valid = length > 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
        const auto b = static_cast<uint8_t>(text[i + k]);
        valid = IsContinuation(b);
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (b & 0x3Fu);
    }
    // Refuses overlong forms (C0 80 gives 0, below the minimum 0x80), values past the Unicode
    // range and surrogates.
    valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (!valid) {
        code = kReplacement;
        length = 1;
        // Takes the continuation bytes that follow as well, so that they do not each become a
        // replacement of their own.
        while (i + length < text.size() && IsContinuation(static_cast<uint8_t>(text[i + length]))) {
            ++length;
        }
    }
    return {code, length};
}

}  // namespace

std::vector<DecodedChar> DecodeUtf8(std::string_view text) {
    std::vector<DecodedChar> out;
    out.reserve(text.size());
    uint32_t unit = 0;
    size_t i = 0;
    while (i < text.size()) {
        const OneChar c = DecodeAt(text, i);
        out.push_back({c.code, static_cast<uint32_t>(i), unit});
        // Code points from 0x10000 up take a surrogate pair in UTF-16.
        unit += c.code >= 0x10000 ? 2 : 1;
        i += c.length;
    }
    return out;
}

std::optional<char32_t> FirstChar(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return DecodeAt(text, 0).code;
}

std::optional<std::string_view> AfterChars(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t k = 0; k < count; ++k) {
        // Asking for exactly as many characters as there are gives an empty view, not none.
        if (i >= text.size()) {
            return std::nullopt;
        }
        i += DecodeAt(text, i).length;
    }
    return text.substr(i);
}

}  // namespace host::text
