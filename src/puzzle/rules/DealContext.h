#pragma once

#include "puzzle/rules/CellState.h"
#include "puzzle/rules/CompactBoard.h"

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

namespace minigame_6 {

class AlgorithmsUtils1;
class ChallengeGenerator;
class GeneratorFactory;
class RandomSource;

enum class GameMode : int32_t { Classical = 1, Challange = 2 };

using PuzzleTime = std::chrono::system_clock::time_point;

// One placement of a puzzle answer: the piece type and its anchor.
struct PuzzleStep {
    int32_t cubeType = 0;
    Cell pos;
    friend bool operator==(const PuzzleStep&, const PuzzleStep&) = default;
};

// The game controller's fields that the dealers read and write. The controller owns them (or mirrors
// them here before a deal) and reads the outputs back afterwards.
struct ControllerState {
    ::minigame_6::GameMode GameMode = ::minigame_6::GameMode::Classical;
    int32_t score = 0;
    int32_t playerStep = 0;
    int32_t refreshCubeTimes = 0;
    int32_t currentLevel = 0;
    CubeGrid mapCubes{};

    bool IsPuzzle = false;
    std::vector<PuzzleStep> PuzzleAnswer;
    bool IsForceOrder = false;
    bool IsPazzleAllRight = false;
};

// Where the dealers report: the strategy label for the in-game bar's debug text, and diagnostic lines
// for the log (formatted only when wanted).
class DealListener {
public:
    virtual ~DealListener() = default;
    virtual void UpdateLogicTxt(std::string_view label) = 0;
    virtual bool WantsDiagnostics() const { return false; }
    virtual void Diagnostic(std::string_view /*line*/) {}
};

// Everything one deal works with besides the dealer objects' own state: the controller's fields,
// both random sources, the puzzle clock's time of the deal, and the listener (may be null).
struct DealContext {
    ControllerState& game;
    AlgorithmsUtils1& algorithmsUtils;
    ChallengeGenerator& generator;
    RandomSource& random;
    GeneratorFactory& generators;
    PuzzleTime now{};
    DealListener* listener = nullptr;

    void Label(std::string_view label) const {
        if (listener != nullptr) {
            listener->UpdateLogicTxt(label);
        }
    }
    DealListener* Diagnostics() const {
        return listener != nullptr && listener->WantsDiagnostics() ? listener : nullptr;
    }
};

}  // namespace minigame_6
