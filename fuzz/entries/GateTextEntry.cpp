#include "entries/Entries.h"

#include "host/text/Utf8.h"
#include "scene/GateCount.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace vossel::fuzz {

// A count gate's label as the content writes it, then the squad's size before the gate.
void GateText(Input input) {
    const auto parts = Parts(input, 2);
    int64_t count = 0;
    std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), count);
    const auto after = scene::CountAfterGate(parts[0], count);
    if (!after) {
        return;
    }
    Require(*after >= 0 && *after <= scene::kMaxSquad, "a gate took the squad outside its bounds");
    // Small numbers give the plain arithmetic. The operator is the first character, of however many bytes.
    const char32_t first = *host::text::FirstChar(parts[0]);
    const std::string_view digits = *host::text::AfterChars(parts[0], 1);
    int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (count >= 0 && count < 1000 && value > -1000 && value < 1000) {
        const char32_t op = first >= U'A' && first <= U'Z' ? first - U'A' + U'a' : first;
        const int64_t plain = op == U'x' ? value * count : op == U'+' ? count + value : count - value;
        Require(*after == std::max<int64_t>(plain, 0), "a gate miscounted");
    }
}

}  // namespace vossel::fuzz
