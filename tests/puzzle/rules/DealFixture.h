#pragma once

// A controller stand-in for dealer tests: its fields, seeded random sources, a clock and a label log.

#include "Boards.h"

#include "puzzle/rules/AlgorithmsUtils1.h"
#include "puzzle/rules/ChallengeGenerator.h"
#include "puzzle/rules/DealContext.h"
#include "puzzle/rules/Generator.h"
#include "puzzle/rules/RandomSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace minigame_6::testing {

class DealFixture : public ::testing::Test, public DealListener {
public:
    void UpdateLogicTxt(std::string_view label) override { labels.emplace_back(label); }

    DealContext Context() { return DealContext{state, dealer, generator, random, generators, now, this}; }

    void SetBoard(uint64_t bits) { state.mapCubes = GridOf(bits); }

    ControllerState state;
    AlgorithmsUtils1 dealer;
    ChallengeGenerator generator;
    SeededRandom random{11};
    GeneratorFactory generators{12};
    PuzzleTime now{std::chrono::hours(1000)};
    std::vector<std::string> labels;
};

}  // namespace minigame_6::testing
