/*
 * Names the phases of a game, with fixed integer values.
 */
#pragma once

#include <cstdint>

namespace minigame_6 {

enum class GameState : int32_t { None = 0, Playing = 1, Pause = 2, GameOver = 3 };

}  // namespace minigame_6
