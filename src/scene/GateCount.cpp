#include "scene/GateCount.h"

#include <algorithm>
#include <charconv>

namespace scene {

std::optional<int64_t> CountAfterGate(std::string_view text, int64_t count) {
    if (text.size() < 2) {
        return std::nullopt;
    }
    int64_t value = 0;
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    const char op = text[0] >= 'A' && text[0] <= 'Z' ? static_cast<char>(text[0] - 'A' + 'a') : text[0];
    // The label comes with the content: the arithmetic saturates instead of overflowing.
    const auto saturate = [](int64_t n) { return std::clamp<int64_t>(n, 0, kMaxSquad); };
    count = saturate(count);
    value = std::clamp<int64_t>(value, -kMaxSquad, kMaxSquad);
    switch (op) {
        case 'x':
            return saturate(value * count);
        case '+':
            return saturate(count + value);
        default:
            return saturate(count - value);
    }
}

}  // namespace scene
