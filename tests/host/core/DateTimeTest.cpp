/*
 * Checks calendar arithmetic, two text forms and the replaceable clock of DateTime. The clock is
 * state shared by the whole process: SetClock installs a source of Unix seconds and ShiftClock
 * moves whatever source is running. The tests that touch it therefore end with SetClock(nullptr),
 * and the zone test also unsets TZ, so that later tests do not inherit either.
 */
#include "host/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace host {
namespace {

TEST(DateTime, CalendarArithmeticFromYearOne) {
    const DateTime first(1, 1, 1);
    EXPECT_EQ(first.ticks(), 0);
    EXPECT_EQ(first.DayOfWeek(), 1);  // a Monday
    const DateTime leap(2024, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(leap.DayOfYear(), 366);
    EXPECT_EQ(leap.AddMilliseconds(1), DateTime(2025, 1, 1));
    // The day is cut to the length of the target month: 31 January plus one month becomes 28
    // February in 2025, and 31 March minus one month becomes 29 February in leap year 2024.
    EXPECT_EQ(DateTime(2025, 1, 31).AddMonths(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31, 4).AddMonths(-1), DateTime(2024, 2, 29, 4));
    EXPECT_EQ(DateTime(2025, 12, 15).AddMonths(1).Year(), 2026);
    EXPECT_DOUBLE_EQ((DateTime(2026, 3, 15) - DateTime(2026, 3, 14, 12)).TotalSeconds(), 12 * 3600.0);
    EXPECT_EQ(DateTime(2026, 3, 14, 10, 5, 9, 7).ToLogString(), "2026/03/14 10:05:09.007");
}

TEST(DateTime, TextFormsRoundTripAndRefuseGarbage) {
    const auto parsed = DateTime::ParseRfc1123("Sun, 06 Nov 1994 08:49:37 GMT");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(parsed->ToRfc1123(), "Sun, 06 Nov 1994 08:49:37 GMT");
    // The third text has the right shape but names a day that does not exist; the fourth differs
    // from the good one only in its zone.
    for (const char* bad : {"", "yesterday", "Sun, 31 Feb 2026 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 PST"}) {
        EXPECT_FALSE(DateTime::ParseRfc1123(bad)) << bad;
    }
    const DateTime local(2026, 3, 14, 10, 0, 0, 0, DateTime::Kind::Local);
    EXPECT_EQ(local.ToGeneralString(), "03/14/2026 10:00:00");
    EXPECT_EQ(DateTime::ParseGeneral(local.ToGeneralString()), local);
    EXPECT_FALSE(DateTime::ParseGeneral("14.03.2026 10:00"));
}

TEST(DateTime, AShiftMovesWhicheverClockRunsAndAddsUp) {
    double now = 1'773'482'400.0;  // 2026-03-14 10:00:00 UTC
    DateTime::SetClock([&now] { return now; });
    DateTime::ShiftClock(86'400.0);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 15, 10));
    now += 60.0;  // the shifted clock still runs
    DateTime::ShiftClock(-3'600.0);
    // 10:00 on the 14th plus 86400 s, minus 3600 s, plus the 60 s the clock ran gives 09:01 on the
    // 15th.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 15, 9, 1));
    DateTime::SetClock(nullptr);
    // On the system clock a shift shows at once.
    const DateTime before = DateTime::UtcNow();
    DateTime::ShiftClock(86'400.0);
    EXPECT_NEAR((DateTime::UtcNow() - before).TotalSeconds(), 86'400.0, 60.0);
    DateTime::SetClock(nullptr);
}

TEST(DateTime, NowFollowsTheInjectedClockAndTheLocalZone) {
    setenv("TZ", "Asia/Kolkata", 1);  // +05:30, no daylight saving
    // The C library reads TZ again here; 10:00 UTC then shows as 15:30 local.
    tzset();
    DateTime::SetClock([] { return 1'773'482'400.0; });  // 2026-03-14 10:00:00 UTC
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 3, 14, 10));
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.Hour(), 15);
    EXPECT_EQ(now.Minute(), 30);
    EXPECT_EQ(now.ToUniversalTime(), DateTime(2026, 3, 14, 10));
    DateTime::SetClock(nullptr);
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace host
