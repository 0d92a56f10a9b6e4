#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace scene {

// The most members a gate can bring a squad to.
constexpr int64_t kMaxSquad = INT32_MAX;

// The squad's size after a count gate whose label is `text` ("x3", "+5", "-2", "÷2": an operator character,
// letter case ignored, and a decimal count), from `count` members: from 0 to kMaxSquad, or nothing when the text
// is not of that form.
std::optional<int64_t> CountAfterGate(std::string_view text, int64_t count);

}  // namespace scene
