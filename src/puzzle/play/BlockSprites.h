#pragma once

#include "puzzle/play/PlayLinks.h"

#include <string>

namespace minigame_6 {

inline constexpr const char* kBoardAtlas = "tgamepanel";

// The sprite of a block colour (1..8; 10 is the neutral block under a gem).
inline void LoadBlockSprite(int32_t colorIndex, PlayLinks::SpriteReply reply) {
    PlayLinks::LoadSprite(kBoardAtlas, "block_" + std::to_string(colorIndex), std::move(reply));
}

}  // namespace minigame_6
