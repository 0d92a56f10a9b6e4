// The monthly map's reckoning: months across years, the paging buttons, the countdown, the badge rows and the
// level-up wave.

#include "puzzle/screens/ChallengeCalendar.h"

#include <gtest/gtest.h>

namespace minigame_6 {
namespace {

TEST(ChallengeCalendar, MonthsStepAcrossYears) {
    const YearMonth jan{2025, 1};
    EXPECT_EQ(jan.Plus(-1), (YearMonth{2024, 12}));
    // Twelve steps back reach January 2024 and the thirteenth crosses into December 2023, so one
    // call can span two year changes.
    EXPECT_EQ(jan.Plus(-13), (YearMonth{2023, 12}));
    EXPECT_EQ((YearMonth{2025, 12}).Plus(1), (YearMonth{2026, 1}));
    EXPECT_EQ((YearMonth{2025, 11}).Plus(14), (YearMonth{2027, 1}));
    // The year outweighs the month: December 2025 sorts before January 2026 although 12 is greater
    // than 1.
    EXPECT_LT((YearMonth{2025, 12}), (YearMonth{2026, 1}));
    // The month carries no leading zero. The map screen's tests look up monthMapDic by keys of
    // this form.
    EXPECT_EQ((YearMonth{2026, 3}).Key(), "2026_3");
    EXPECT_EQ(MonthName(3), "Mar");
    EXPECT_EQ(MonthName(12), "Dec");
    EXPECT_EQ(MonthName(13), "None");
}

TEST(ChallengeCalendar, PagingButtonsFollowTheListedYearsAndTheClock) {
    const std::vector<int32_t> years{2025, 2026};
    struct Case {
        YearMonth shown, now;
        bool back, on;
    };
    // Paging back depends on whether the previous month's year is listed; paging on depends on the
    // next month not being later than the clock.
    const Case cases[] = {
        {{2025, 1}, {2026, 1}, false, true},    // the first listed month
        {{2025, 2}, {2026, 1}, true, true},     //
        {{2025, 11}, {2026, 1}, true, true},    // December is not later than January
        {{2025, 12}, {2026, 1}, true, true},    // January itself is the clock's month
        {{2026, 1}, {2026, 1}, true, false},    // the current month
        {{2026, 12}, {2026, 12}, true, false},  // the clock's last month of the year
        {{2025, 12}, {2025, 12}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.Key() + " at " + c.now.Key());
        EXPECT_EQ(CanPageBack(c.shown, years), c.back);
        EXPECT_EQ(CanPageOn(c.shown, c.now), c.on);
    }
    // With no listed years there is nowhere to page back to.
    EXPECT_FALSE(CanPageBack({2025, 3}, {}));
}

TEST(ChallengeCalendar, CountdownShowsWholeDaysAndHoursToTheMonthsEnd) {
    struct Case {
        host::DateTime now;
        const char* text;
    };
    // The target is midnight on the first of the next month: from December 29, 10:00, that is 2
    // days and 14 hours. The last half hour of June reads 0d 0h, as minutes are dropped.
    const Case cases[] = {
        {host::DateTime(2026, 12, 29, 10, 0, 0), "2d 14h"},
        {host::DateTime(2026, 12, 29, 10, 0, 1), "2d 13h"},  // hours are whole: 13 h 59 min reads 13
        {host::DateTime(2027, 1, 1, 0, 0, 0), "31d 0h"},
        {host::DateTime(2028, 2, 1, 0, 0, 0), "29d 0h"},  // a leap February
        {host::DateTime(2027, 2, 1, 0, 0, 0), "28d 0h"},
        {host::DateTime(2025, 6, 30, 23, 30, 0), "0d 0h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountdownText(c.now), c.text) << c.now.ToLogString();
    }
}

TEST(ChallengeCalendar, TheWallTakesThreeBadgesARowOnAPhoneAndFourOnATablet) {
    EXPECT_EQ(BadgesPerRow(false), 3);
    EXPECT_EQ(BadgesPerRow(true), 4);
    EXPECT_EQ(BadgeRows(12, 3), 4);
    EXPECT_EQ(BadgeRows(12, 4), 3);
    // A part-filled row counts as a row: 13 badges at 4 a row need 3 full rows and one for the
    // last badge.
    EXPECT_EQ(BadgeRows(13, 4), 4);
    EXPECT_EQ(BadgeRows(0, 3), 0);
}

TEST(ChallengeCalendar, TheWavePopsEveryLevelWonSinceTheStartATenthApart) {
    // Nodes count from 0, so start 7 and current level 10 pop nodes 7, 8 and 9, which are levels
    // 8, 9 and 10 on the map. The marker goes with the last one, the current level.
    const std::vector<WaveStep> wave = LevelUpWave(7, 10, 100);
    const std::vector<WaveStep> expected{{7, 0.0f, false}, {8, 0.1f, false}, {9, 0.2f, true}};
    // Stops the test on a size mismatch, since the loop indexes both vectors.
    ASSERT_EQ(wave.size(), expected.size());
    for (size_t i = 0; i < wave.size(); ++i) {
        EXPECT_EQ(wave[i].node, expected[i].node);
        EXPECT_FLOAT_EQ(wave[i].delay, expected[i].delay);
        EXPECT_EQ(wave[i].marker, expected[i].marker);
    }
    EXPECT_TRUE(LevelUpWave(10, 10, 100).empty()) << "nothing won since the start";
    EXPECT_TRUE(LevelUpWave(12, 10, 100).empty());
    // Level 101 of 100 means the month is done, and then no node pops either.
    EXPECT_TRUE(LevelUpWave(97, 101, 100).empty()) << "a finished month has no marker to pop";
    // The last level can still pop: node 99 is level 100.
    EXPECT_EQ(LevelUpWave(99, 100, 100).size(), 1u);
}

}  // namespace
}  // namespace minigame_6
