#pragma once

#include "puzzle/rules/CellState.h"
#include "puzzle/services/BoardPos.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace minigame_6 {

enum class GoalType : int32_t { Gem = 0, Firework = 1, Drink = 2, Score = 3, Ice = 4, Bubble = 5 };
enum class Obstacle : int32_t { Ice = 0, Firework = 1, Drink = 2, Bubble = 3 };

inline constexpr int32_t kGoalTypeCount = 6;
inline constexpr int32_t kObstacleTypeCount = 4;

// One goal of a challenge level: items to collect, or for Score the score to reach.
struct LevelGoal {
    minigame_6::GoalType GoalType = minigame_6::GoalType::Gem;
    int32_t Num = 0;
    int32_t GemIndex = -1;  // gem kind of a Gem goal, -1 otherwise
    friend bool operator==(const LevelGoal&, const LevelGoal&) = default;
};

// A pre-placed or saved board cell.
struct LevelCube {
    BoardPos Pos;
    int32_t ColorIndex = 0;
    int32_t GemIndex = -1;  // gem kind on the cell, -1 for none
    friend bool operator==(const LevelCube&, const LevelCube&) = default;
};

// The filled cells of a live board, x as the outer loop and y as the inner one: the order the savers write.
std::vector<LevelCube> FilledCells(const CubeGrid& board);

struct LevelObstacle {
    BoardPos Pos;
    Obstacle Type = Obstacle::Ice;
    int32_t SubType = -1;  // starting hit count of a firework or drink box, -1 when not given
    friend bool operator==(const LevelObstacle&, const LevelObstacle&) = default;
};

// One challenge level, or the goals and board of a resumed challenge game. `ColorIndex` is the parse
// status, not a colour: 1 parsed, -1 no text, 0 a malformed text (and 0 in a resumed game). An absent
// list is not the same as an empty one: a resumed game has no obstacle list, nothing to resume has none.
struct LevelData {
    static constexpr int32_t kParsed = 1;
    static constexpr int32_t kMalformed = 0;
    static constexpr int32_t kNoText = -1;

    int32_t ColorIndex = kMalformed;
    std::optional<std::vector<LevelGoal>> GoalList;
    std::optional<std::vector<LevelCube>> CubeList;
    std::optional<std::vector<LevelObstacle>> ObstacleList;
    friend bool operator==(const LevelData&, const LevelData&) = default;
};

}  // namespace minigame_6
