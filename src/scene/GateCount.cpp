#include "scene/GateCount.h"

#include "host/text/Utf8.h"

#include <algorithm>
#include <charconv>

namespace scene {

std::optional<int64_t> CountAfterGate(std::string_view text, int64_t count) {
    // The operator is the first character, which may take several bytes ("÷2").
    const std::optional<char32_t> first = host::text::FirstChar(text);
    const std::optional<std::string_view> digits = host::text::AfterChars(text, 1);
    if (!first || !digits || digits->empty()) {
        return std::nullopt;
    }
    int64_t value = 0;
    const char* last = digits->data() + digits->size();
    const auto [end, error] = std::from_chars(digits->data(), last, value);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    const char32_t op = *first >= U'A' && *first <= U'Z' ? *first - U'A' + U'a' : *first;
    // The label comes with the content: the arithmetic saturates instead of overflowing.
    const auto saturate = [](int64_t n) { return std::clamp<int64_t>(n, 0, kMaxSquad); };
    count = saturate(count);
    value = std::clamp<int64_t>(value, -kMaxSquad, kMaxSquad);
    switch (op) {
        case U'x':
            return saturate(value * count);
        case U'+':
            return saturate(count + value);
        default:
            return saturate(count - value);
    }
}

}  // namespace scene
