// vossel-levels: writes the challenge level texts that ship with the game (the levels of test mode), one file
// per level, made like the offline origin's levels from a month of their own.

#include "puzzle/services/ChallengeLevelMaker.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {
// No month is ever served for year 0, so the shipped set never repeats a downloaded one.
constexpr int32_t kShippedYear = 0;
constexpr int32_t kShippedMonth = 1;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vossel-levels OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    using minigame_6::ChallengeLevelMaker;
    for (int32_t level = 1; level <= ChallengeLevelMaker::kLevels; ++level) {
        const std::filesystem::path file = folder / ("Level_" + std::to_string(level) + ".txt");
        const std::string text = *ChallengeLevelMaker::Text(kShippedYear, kShippedMonth, level) + "\n";
        if (!(std::ofstream(file, std::ios::binary | std::ios::trunc) << text)) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
