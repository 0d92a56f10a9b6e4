#pragma once

#include "puzzle/services/LevelData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace minigame_6 {

// Challenge levels made from their month and number, for a level server that has no files of its own. The same
// three numbers always give the same level, and every month has a hundred of its own. The months ramp up: the
// first levels hold one goal on a nearly empty board, and obstacles join one kind at a time (ice, bubbles,
// fireworks, drinks) until the last levels ask for several goals on a crowded board. Every level can be won:
// an item goal never asks for more than its obstacles give, and no row or column starts full or blocked.
class ChallengeLevelMaker {
public:
    ChallengeLevelMaker() = delete;

    static constexpr int32_t kLevels = 100;
    static constexpr int32_t kGemKinds = 5;  // gem kinds 1 to 5
    static constexpr int32_t kColours = 8;   // colours 1 to 8
    // Levels from which each obstacle kind appears.
    static constexpr int32_t kIceFrom = 4;
    static constexpr int32_t kBubbleFrom = 9;
    static constexpr int32_t kFireworkFrom = 15;
    static constexpr int32_t kDrinkFrom = 22;
    // Every row and column keeps at least this many cells free of cubes and boxes.
    static constexpr int32_t kFreeCellsPerLine = 3;

    // Level 1 to 100 of a month; nothing for another level or month.
    static std::optional<LevelData> Make(int32_t year, int32_t month, int32_t level);
    // The same level as a level text.
    static std::optional<std::string> Text(int32_t year, int32_t month, int32_t level);
    // The level text of a level: goals, cubes and obstacles.
    static std::string Write(const LevelData& level);
};

}  // namespace minigame_6
