#include "entries/Entries.h"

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
    // Small numbers give the plain arithmetic.
    int64_t value = 0;
    std::from_chars(parts[0].data() + 1, parts[0].data() + parts[0].size(), value);
    if (count >= 0 && count < 1000 && value > -1000 && value < 1000) {
        const char first = parts[0][0];
        const char op = first >= 'A' && first <= 'Z' ? static_cast<char>(first - 'A' + 'a') : first;
        const int64_t plain = op == 'x' ? value * count : op == '+' ? count + value : count - value;
        Require(*after == std::max<int64_t>(plain, 0), "a gate miscounted");
    }
}

}  // namespace vossel::fuzz
