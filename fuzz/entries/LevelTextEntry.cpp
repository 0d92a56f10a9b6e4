/*
 * Feeds raw bytes to the level parser and checks the answer: ColorIndex carries the parse status,
 * and the lists are read only once it says parsed.
 */
#include "entries/Entries.h"

#include "puzzle/services/ChallengeLevelText.h"

namespace vossel::fuzz {

using namespace minigame_6;

// A downloaded challenge level: either rejected whole or every listed cell and kind is usable as it stands.
void LevelText(Input input) {
    const LevelData level = ChallengeLevelText::Parse(AsText(input));
    if (level.ColorIndex != LevelData::kParsed) {
        Require(level.ColorIndex == LevelData::kNoText || level.ColorIndex == LevelData::kMalformed,
                "an unknown parse status");
        Require(!level.GoalList && !level.CubeList && !level.ObstacleList, "lists beside a failed parse");
        return;
    }
    // Only the lists' presence is required here: an empty list passes, and the loops below then
    // check nothing.
    Require(level.GoalList && level.CubeList, "a parsed level without goals or cubes");
    for (const LevelGoal& goal : *level.GoalList) {
        const auto type = static_cast<int32_t>(goal.GoalType);
        Require(type >= 0 && type < kGoalTypeCount, "a goal of an unknown type");
        Require(goal.GoalType == GoalType::Gem || goal.GemIndex == -1, "a gem kind on a goal that is not Gem");
        // The size is compared with 1, so two Score goals fail just as a Score beside a Gem does.
        Require(goal.GoalType != GoalType::Score || level.GoalList->size() == 1, "a Score goal beside others");
    }
    for (const LevelCube& cube : *level.CubeList) {
        Require(IsOnBoard(cube.Pos), "a cube off the board");
    }
    // Obstacles are optional, unlike goals and cubes, so the list is tested before it is
    // dereferenced.
    if (level.ObstacleList) {
        for (const LevelObstacle& obstacle : *level.ObstacleList) {
            const auto type = static_cast<int32_t>(obstacle.Type);
            Require(IsOnBoard(obstacle.Pos), "an obstacle off the board");
            Require(type >= 0 && type < kObstacleTypeCount, "an obstacle of an unknown type");
        }
    }
}

}  // namespace vossel::fuzz
