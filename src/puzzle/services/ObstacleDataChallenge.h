#pragma once

#include "puzzle/services/BoardPos.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace minigame_6 {

// One saved firework or drink box.
struct ObstacleData {
    BoardPos BurnPos;
    int32_t BreakNum = 0;    // hits left
    int32_t DefaultNum = 0;  // always 0 when loaded
    friend bool operator==(const ObstacleData&, const ObstacleData&) = default;
};

// The saved obstacles of a challenge game; a list is absent when its text holds no entry.
struct ObstacleDataChallenge {
    std::optional<std::vector<BoardPos>> IceList;
    std::optional<std::vector<BoardPos>> BubbleList;
    std::optional<std::vector<ObstacleData>> FireworkList;
    std::optional<std::vector<ObstacleData>> DrinkList;
    friend bool operator==(const ObstacleDataChallenge&, const ObstacleDataChallenge&) = default;
};

}  // namespace minigame_6
