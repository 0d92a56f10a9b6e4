#pragma once

#include "puzzle/rules/BlockData.h"

#include <cstdint>
#include <functional>

namespace minigame_6 {

// The `Id` of an empty piece slot.
inline constexpr int32_t kEmptySlotId = -1;

// Answers whether an id names a piece of the shape catalogue. The save readers take it so that a save
// naming a piece this build does not know is dropped rather than dealt.
using IsPieceId = std::function<bool(int32_t id)>;

}  // namespace minigame_6
