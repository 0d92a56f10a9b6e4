/*
 * Puts a check for the scene file in front of the base class's start; game 6 needs
 * "minigame_main6".
 */
#include "app/PuzzleOperator.h"

#include "app/Launch.h"
#include "framework/StringParser.h"
#include "host/core/Log.h"

namespace app {

void PuzzleOperator::StartGame(int32_t gameId, const std::string& jsonData) {
    const std::string scene = "minigame_main" + std::to_string(gameId);
    if (!Launch::HasScene(scene)) {
        // The id and parsed data are still stored, since the base call is skipped on this path.
        game_id = gameId;
        Minigame_Data = StringParser::String2Dict(jsonData);
        host::LogWarning("the puzzle is not part of this build yet (no scene {})", scene);
        return;
    }
    ScoreGameInOut::StartGame(gameId, jsonData);
}

}  // namespace app
