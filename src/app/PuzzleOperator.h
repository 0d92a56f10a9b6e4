#pragma once

#include "framework/GameBridge.h"

namespace app {

// The operator of game 6: loads the puzzle's scene when this build has it, and says so when it does not.
class PuzzleOperator : public ScoreGameInOut {
public:
    static constexpr int32_t kGameId = 6;
    void StartGame(int32_t gameId, const std::string& jsonData) override;
};

}  // namespace app
