#pragma once

#include "puzzle/services/LevelData.h"

#include <string_view>

namespace minigame_6 {

// The text of one challenge level as the level server delivers it: goals, cubes and obstacles in three
// sections separated by "#", entries by "=", fields by "_", a position as {x},{y}. For example
// 0_10_2=4_5#3,4_2_1=5,4_6_-1#1,1_0=6,6_0 is a Gem goal of 10 gems of kind 2 and an Ice goal of 5, two
// pre-placed cells and two ice blocks.
class ChallengeLevelText {
public:
    ChallengeLevelText() = delete;

    // Shipped level texts used in test mode for the current month; {0} is the level.
    static constexpr std::string_view kBuiltInLevel = "ChallengeLevel/Level_{0}";

    // Status -1 for an empty text. Status 0, without lists, for a text that is not three sections or
    // that breaks the grammar (a missing or non-numeric field, a position off the board, an unknown goal
    // or obstacle type); a warning names the fault. Otherwise status 1 with the goals and cubes, and the
    // obstacles when the obstacle section has two entries or more.
    static LevelData Parse(std::string_view text);

    // One goal entry, {type}_{num} or {type}_{num}_{gem}: the gem is read for a Gem goal only, -1 when not
    // given. Throws MalformedText for a missing or non-numeric field or an unknown type.
    static LevelGoal ReadGoal(std::string_view entry);
};

}  // namespace minigame_6
