#pragma once

// A tiny simulated game for tests and benchmarks: deal a tray with the real dealers, place each piece
// at a good fitting anchor, clear full lines, and deal again when the tray is empty. A pending puzzle
// is played by its answer.

#include "puzzle/rules/AlgorithmsUtils1.h"
#include "puzzle/rules/ChallengeGenerator.h"
#include "puzzle/rules/DealContext.h"
#include "puzzle/rules/Generator.h"
#include "puzzle/rules/RandomSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace minigame_6::testing {

class SelfPlay : public DealListener {
public:
    SelfPlay(uint64_t seed, GameMode mode, int32_t level = 1);

    void UpdateLogicTxt(std::string_view label) override { labels.emplace_back(label); }

    // Starts a new game on an empty board.
    void NewGame();
    // Refills the tray as the controller does: counts the refill, deals, orders the tray.
    const std::vector<int32_t>& Deal();
    // Places the tray's pieces; false when one of them fits nowhere (the game is over).
    bool PlayTray();

    uint64_t Board() const { return board; }
    DealContext Context();

    // The deal was an answered puzzle set.
    bool DealtPuzzle() const;
    // Whether playing the recorded answer on the board before the deal makes the locked piece fit.
    bool AnswerUnlocks() const;
    // The deal's locked piece: the id that is neither of the answer's pieces.
    int32_t LockedPiece() const;

    ControllerState state;
    AlgorithmsUtils1 dealer;
    ChallengeGenerator generator;
    SeededRandom random;
    GeneratorFactory generators;
    PuzzleTime now{};

    uint64_t board = 0;
    uint64_t boardBeforeDeal = 0;
    std::vector<int32_t> tray;
    std::vector<std::string> labels;  // labels posted during the last deal
    int32_t games = 0;
    int32_t clearAllThisGame = 0;
    int32_t mostClearAllInAGame = 0;

private:
    bool Place(int32_t id, int32_t anchor);
    int32_t BestAnchor(int32_t id, int32_t& score);
    void SyncGrid();

    SeededRandom policy_;
};

}  // namespace minigame_6::testing
