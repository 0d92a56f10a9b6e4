#pragma once

#include <cstdint>
#include <string>

namespace minigame_6 {

inline constexpr const char* kBoardAtlas = "tgamepanel";

// The sprite of a block colour (1..8; 10 is the neutral block under a gem).
inline std::string BlockSpriteName(int32_t colorIndex) {
    return "block_" + std::to_string(colorIndex);
}

}  // namespace minigame_6
