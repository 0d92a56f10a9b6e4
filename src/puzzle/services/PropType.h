#pragma once

#include <cstdint>

namespace minigame_6 {

// The props a player can own; the enumerator's name is part of its preference key.
enum class PropType : int32_t { Rotate = 0 };

}  // namespace minigame_6
