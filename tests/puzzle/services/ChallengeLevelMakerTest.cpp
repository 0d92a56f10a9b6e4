// The made challenge levels: each reads back as itself, can be won, differs from its neighbours and from the
// same level of other months, and grows harder over its month.

#include "puzzle/services/ChallengeLevelMaker.h"
#include "puzzle/services/ChallengeLevelText.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace minigame_6 {
namespace {

using Maker = ChallengeLevelMaker;

// The first and last month of one year, a month of the next, and a February far ahead.
constexpr std::array<std::pair<int32_t, int32_t>, 4> kMonths{{{2025, 1}, {2025, 12}, {2026, 6}, {2040, 2}}};

// Counts entries and ignores SubType, which suits ice and bubbles: one entry can meet one unit of
// a goal.
int32_t CountOf(const std::vector<LevelObstacle>& obstacles, Obstacle type) {
    return static_cast<int32_t>(
        std::count_if(obstacles.begin(), obstacles.end(), [&](const LevelObstacle& o) { return o.Type == type; }));
}
// Adds up SubType, the hits a box takes, because firework and drink goals are counted in hits. Two
// fireworks of 3 and 1 give 4.
int32_t HitsOf(const std::vector<LevelObstacle>& obstacles, Obstacle type) {
    int32_t hits = 0;
    for (const LevelObstacle& o : obstacles) {
        hits += o.Type == type ? o.SubType : 0;
    }
    return hits;
}

// What can be collected of a goal's kind, with the cell-level rules every level keeps.
void ExpectWinnable(const LevelData& level) {
    // Guards the dereferences below. A failure here returns from this helper only, and the calling
    // loop goes on to the next level.
    ASSERT_TRUE(level.GoalList && level.CubeList);
    const auto& obstacles = level.ObstacleList.value_or(std::vector<LevelObstacle>{});
    // Filled cells per line, indexed by y for rows and by x for columns. Cubes and boxes both add
    // to them.
    std::array<int32_t, kBoardSize> rowBlocked{};
    std::array<int32_t, kBoardSize> columnBlocked{};
    std::set<std::pair<int32_t, int32_t>> cubes;
    // Kept apart from the cubes because ice or a bubble may lie on a cube's cell, while two
    // obstacles may not share one.
    std::set<std::pair<int32_t, int32_t>> covered;
    for (const LevelCube& cube : *level.CubeList) {
        EXPECT_TRUE(cubes.insert({cube.Pos.x, cube.Pos.y}).second) << "two cubes on one cell";
        EXPECT_GE(cube.ColorIndex, 1);
        EXPECT_LE(cube.ColorIndex, Maker::kColours);
        // -1 stands for a cube without a gem, so 0 is not a valid index.
        EXPECT_TRUE(cube.GemIndex == -1 || (cube.GemIndex >= 1 && cube.GemIndex <= Maker::kGemKinds));
        ++rowBlocked[cube.Pos.y];
        ++columnBlocked[cube.Pos.x];
    }
    for (const LevelObstacle& o : obstacles) {
        EXPECT_TRUE(covered.insert({o.Pos.x, o.Pos.y}).second) << "two obstacles on one cell";
        // Fireworks and drinks take up a cell of their own, so they may not sit on a cube and they
        // count as blocked. Ice and bubbles do neither.
        if (o.Type == Obstacle::Firework || o.Type == Obstacle::Drink) {
            EXPECT_FALSE(cubes.contains({o.Pos.x, o.Pos.y})) << "a box on a cube";
            EXPECT_GE(o.SubType, 1);
            EXPECT_LE(o.SubType, o.Type == Obstacle::Firework ? 3 : 4);
            ++rowBlocked[o.Pos.y];
            ++columnBlocked[o.Pos.x];
        }
    }
    for (int32_t line = 0; line < kBoardSize; ++line) {
        // Holds for lines without any cube too, so every row and column keeps at least
        // kFreeCellsPerLine cells open at the start.
        EXPECT_LE(rowBlocked[line], kBoardSize - Maker::kFreeCellsPerLine) << "row " << line;
        EXPECT_LE(columnBlocked[line], kBoardSize - Maker::kFreeCellsPerLine) << "column " << line;
    }
    for (const LevelGoal& goal : *level.GoalList) {
        EXPECT_GT(goal.Num, 0);
        switch (goal.GoalType) {
            case GoalType::Gem:
                EXPECT_TRUE(goal.GemIndex >= 1 && goal.GemIndex <= Maker::kGemKinds);
                break;
            // The goal may ask for less than the board holds, but never more, or the level could
            // not be finished.
            case GoalType::Ice:
                EXPECT_LE(goal.Num, CountOf(obstacles, Obstacle::Ice));
                break;
            case GoalType::Bubble:
                EXPECT_LE(goal.Num, CountOf(obstacles, Obstacle::Bubble));
                break;
            case GoalType::Firework:
                EXPECT_LE(goal.Num, HitsOf(obstacles, Obstacle::Firework));
                break;
            case GoalType::Drink:
                EXPECT_LE(goal.Num, HitsOf(obstacles, Obstacle::Drink));
                break;
            // A score goal has no supply on the board to compare with; the rule is that it stands
            // alone in its level.
            case GoalType::Score:
                EXPECT_EQ(level.GoalList->size(), 1u);
                break;
        }
    }
}

TEST(ChallengeLevelMakerTest, EveryLevelReadsBackAsItselfAndCanBeWon) {
    for (const auto& [year, month] : kMonths) {
        for (int32_t n = 1; n <= Maker::kLevels; ++n) {
            SCOPED_TRACE(testing::Message() << year << "_" << month << " level " << n);
            const auto made = Maker::Make(year, month, n);
            ASSERT_TRUE(made);
            const auto text = Maker::Text(year, month, n);
            ASSERT_TRUE(text);
            // Compares the whole level, so a field that the text loses or alters shows up here,
            // with the text printed.
            EXPECT_EQ(ChallengeLevelText::Parse(*text), *made) << *text;
            EXPECT_EQ(made->ColorIndex, LevelData::kParsed);
            ExpectWinnable(*made);
        }
    }
}

TEST(ChallengeLevelMakerTest, LevelsAreTheSameEachTimeAndDifferBetweenLevelsAndMonths) {
    // Texts from all months go into one set, so two equal levels anywhere make it smaller than
    // months times levels.
    std::set<std::string> texts;
    for (const auto& [year, month] : kMonths) {
        for (int32_t n = 1; n <= Maker::kLevels; ++n) {
            const std::string text = *Maker::Text(year, month, n);
            EXPECT_EQ(text, *Maker::Text(year, month, n));
            texts.insert(text);
        }
    }
    EXPECT_EQ(texts.size(), kMonths.size() * Maker::kLevels);
    // One step past each end: months 0 and 13, levels 0 and 101. Both functions must return
    // nothing, not a clamped level.
    const std::array<std::array<int32_t, 3>, 4> outside{{{2025, 0, 1}, {2025, 13, 1}, {2025, 5, 0}, {2025, 5, 101}}};
    for (const auto& [year, month, level] : outside) {
        EXPECT_FALSE(Maker::Make(year, month, level)) << year << "_" << month << " " << level;
        EXPECT_FALSE(Maker::Text(year, month, level));
    }
}

TEST(ChallengeLevelMakerTest, AMonthIntroducesObstaclesOneAtATimeAndGrowsHarder) {
    // An absent level or goal list gives an empty set. value_or returns the vector by value, so
    // the loop owns it after the temporary LevelData is gone.
    const auto goalKinds = [](const std::optional<LevelData>& level) {
        std::set<GoalType> kinds;
        for (const LevelGoal& goal : level.value_or(LevelData{}).GoalList.value_or(std::vector<LevelGoal>{})) {
            kinds.insert(goal.GoalType);
        }
        return kinds;
    };
    for (const auto& [year, month] : kMonths) {
        SCOPED_TRACE(testing::Message() << year << "_" << month);
        std::map<GoalType, int32_t> firstAsked;
        double early = 0;
        double late = 0;
        int32_t scoreLevels = 0;
        for (int32_t n = 1; n <= Maker::kLevels; ++n) {
            const auto made = Maker::Make(year, month, n);
            ASSERT_TRUE(made && made->GoalList && made->CubeList);
            const LevelData& level = *made;
            for (const GoalType kind : goalKinds(made)) {
                // try_emplace leaves an existing entry alone, so the map keeps the lowest level
                // number that asks for each kind.
                firstAsked.try_emplace(kind, n);
            }
            // Looking at the front goal is enough, as a score goal has no other beside it.
            scoreLevels += level.GoalList->front().GoalType == GoalType::Score ? 1 : 0;
            // Crowding is cubes plus obstacles, so an iced cube counts twice.
            const double crowd = static_cast<double>(level.CubeList->size() +
                                                     level.ObstacleList.value_or(std::vector<LevelObstacle>{}).size());
            // Levels 1 to 20 are weighed against those from 81 on; the middle of the month may
            // rise and dip freely.
            if (n <= 20) {
                early += crowd;
            } else if (n > 80) {
                late += crowd;
            }
            if (n < 10) {
                EXPECT_EQ(level.GoalList->size(), 1u) << "level " << n;
            }
        }
        // Each obstacle is first asked for alone, on its own level.
        const std::array<std::pair<GoalType, int32_t>, 4> introductions{{{GoalType::Ice, Maker::kIceFrom},
                                                                         {GoalType::Bubble, Maker::kBubbleFrom},
                                                                         {GoalType::Firework, Maker::kFireworkFrom},
                                                                         {GoalType::Drink, Maker::kDrinkFrom}}};
        for (const auto& [kind, from] : introductions) {
            // at() throws when the month never asks for the kind, which also fails the test.
            EXPECT_EQ(firstAsked.at(kind), from);
            EXPECT_EQ(goalKinds(Maker::Make(year, month, from)), std::set<GoalType>{kind});
        }
        EXPECT_EQ(scoreLevels, 20);
        // More than double is asked for: 400 early items need at least 801 late ones.
        EXPECT_GT(late, early * 2) << "the last twenty levels are not more crowded than the first twenty";
    }
}

}  // namespace
}  // namespace minigame_6
