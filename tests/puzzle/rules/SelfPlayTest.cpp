// Seeded self-play through the real dealers: what every deal must satisfy in long games of both modes.

#include "SelfPlay.h"

#include "puzzle/rules/BlockHelpers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace minigame_6 {
namespace {

using testing::SelfPlay;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer makes each deal slower, so that build plays a quarter as many.
constexpr int32_t kDeals = 1500;
#else
constexpr int32_t kDeals = 6000;
#endif

// Totals over all seeds of one run. finalLabels counts deals by the last label posted, and a deal
// without labels adds nothing there.
struct Tally {
    std::map<std::string, int32_t> finalLabels;
    int32_t deals = 0;
    int32_t puzzles = 0;
    int32_t games = 0;
    int32_t mostClearAll = 0;
};

// Plays seeded games until `deals` deals were made, checking every deal as it comes.
Tally Play(GameMode mode, int32_t deals) {
    Tally tally;
    for (uint64_t seed = 1; tally.deals < deals; ++seed) {
        // Spreads challenge seeds over levels 1 to 130: seed 1 gives 18, seed 8 gives 136 % 130 +
        // 1 = 7. Classic games stay at level 1.
        const int32_t level = mode == GameMode::Challange ? static_cast<int32_t>(seed * 17 % 130) + 1 : 1;
        SelfPlay play(seed, mode, level);
        // A seed gives at most 1000 deals, so 6000 deals use six seeds and, in challenge mode, six
        // levels.
        for (int32_t n = 0; n < 1000 && tally.deals < deals; ++n) {
            const std::vector<int32_t> tray = play.Deal();
            ++tally.deals;
            EXPECT_EQ(tray.size(), 3u);
            for (int32_t id : tray) {
                EXPECT_TRUE(BlockHelpers::IsCatalogueId(id)) << "seed " << seed << " dealt " << id;
            }
            if (!play.labels.empty()) {
                ++tally.finalLabels[play.labels.back()];
            }
            // Checked before PlayTray, which empties the tray that LockedPiece needs.
            if (play.DealtPuzzle()) {
                ++tally.puzzles;
                EXPECT_TRUE(play.AnswerUnlocks()) << "seed " << seed << " deal " << n;
            }
            if (!play.PlayTray()) {
                play.NewGame();
            }
        }
        // Includes the game still running when the seed stops.
        tally.games += play.games;
        tally.mostClearAll = std::max(tally.mostClearAll, play.mostClearAllInAGame);
    }
    return tally;
}

TEST(SelfPlay, ClassicGamesMeetEveryStrategy) {
    const Tally tally = Play(GameMode::Classical, kDeals);
    // On a map, count is 0 or 1, so this asks that the label ended at least one deal, not how
    // many.
    for (const char* label : {"ClearAll", "End", "Puzzle", "Hard", "Simple", "Fill"}) {
        EXPECT_GT(tally.finalLabels.count(label), 0u) << label;
    }
    // The largest number of trays in a single game whose deal posted ClearAll, not a total over
    // the run.
    EXPECT_LE(tally.mostClearAll, 10);
    EXPECT_GT(tally.puzzles, 0);
    for (const auto& [label, count] : tally.finalLabels) {
        std::printf("  %-8s %d\n", label.c_str(), count);
    }
    std::printf("  %d deals in %d games\n", tally.deals, tally.games);
}

TEST(SelfPlay, ChallengeGamesDealPiecesAndSolvablePuzzles) {
    const Tally tally = Play(GameMode::Challange, kDeals);
    // B and C are the labels DealtPuzzle takes for puzzles in this mode, so their answers were
    // checked during Play.
    for (const char* label : {"A", "B", "C", "D"}) {
        EXPECT_GT(tally.finalLabels.count(label), 0u) << label;
    }
    EXPECT_GT(tally.puzzles, 0);
    for (const auto& [label, count] : tally.finalLabels) {
        std::printf("  %-8s %d\n", label.c_str(), count);
    }
    std::printf("  %d deals in %d games\n", tally.deals, tally.games);
}

}  // namespace
}  // namespace minigame_6
