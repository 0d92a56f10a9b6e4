#pragma once

#include "puzzle/services/IsPieceId.h"
#include "puzzle/services/LevelData.h"
#include "puzzle/services/ObstacleDataChallenge.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace minigame_6 {

// The seven texts of an unfinished challenge game of one month, as stored.
struct ChallengeSaveTexts {
    std::string goals;
    std::string map;
    std::string slots;
    std::string ice;
    std::string bubble;
    std::string firework;
    std::string drink;
};

// A challenge game to resume. With nothing saved (or a damaged save) `level` has status 0 and no lists,
// `slots` is absent and every obstacle list is absent.
struct ChallengeGame {
    LevelData level;
    std::optional<std::vector<BlockData>> slots;
    ObstacleDataChallenge obstacles;
};

// The texts of an unfinished challenge game. Goals are {type}_{num} ({type}_{num}_{gem} for a Gem goal)
// joined by "="; the board is {x},{y}_{c}_{g} per filled cell joined by "="; a slot is {t}_{c}_{p}_{g}_{i}
// (type, colour, gem cell, gem kind, ice cell) or the empty entry, joined by ","; ice and bubbles are {x},{y}#
// per obstacle and fireworks and drinks {x},{y}_{hits}# per box.
class ChallengeSave {
public:
    ChallengeSave() = delete;

    static std::string EncodeGoals(std::span<const LevelGoal> goals);
    static std::string EncodeBoard(std::span<const LevelCube> filled);
    static std::string EncodeSlots(std::span<const BlockData> slots);
    static std::string EncodeCells(std::span<const BoardPos> cells);
    static std::string EncodeBoxes(std::span<const ObstacleData> boxes);

    // The game to resume. Goals are what make a save: a run saved with every cell free resumes with an empty
    // cube list. Any damaged text (a missing or non-numeric field, a cell off the board, an unknown goal type
    // or piece) drops the whole save with one error line. Board entries that are not three "_" fields are
    // skipped, as are slot entries of fewer than five (empty slots).
    static ChallengeGame Load(const ChallengeSaveTexts& texts, const IsPieceId& isPieceId);
};

}  // namespace minigame_6
