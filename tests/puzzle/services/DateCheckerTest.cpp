// The puzzle clock and its roll-over: the Date header and its forms, test-mode overrides, the daily play-time
// count, and which resets a server answer runs.

#include "ServicesFixture.h"

#include "puzzle/services/DataManager.h"
#include "puzzle/services/DateChecker.h"

#include <gtest/gtest.h>

namespace minigame_6 {
namespace {

using host::DateTime;

// Drives the puzzle clock with a settable device time and a server reply that each test hands
// over, then reads the outcome from the store and the data manager. The usual order is to store
// old check dates, start the clock, which leaves one time request pending, and answer it with a
// Date header built here. The answer sets the offset from the device clock and decides which
// resets run. Clock and data manager are singletons, so a second start within a test needs the old
// clock destroyed first, while stored values carry over.
std::string Header(const DateTime& utc) {
    return DateTime::FromTicks(utc.ticks(), DateTime::Kind::Utc).ToRfc1123();
}

class DateCheckerTest : public testing::ServicesTest {
protected:
    DateChecker& clock() { return Singleton<DateChecker>::Instance(); }
    DataManager& data() { return Singleton<DataManager>::Instance(); }

    // Starts the clock with these stored last checks; its time request is then pending.
    DateChecker& StartClock(std::optional<DateTime> lastDay = std::nullopt,
                            std::optional<DateTime> lastMonth = std::nullopt) {
        // The dates go into the store before the clock's first use, because that use creates it. A
        // date left out writes nothing, so a value that the test stored itself stays in force.
        if (lastDay) {
            Store().SetString("LASTCHECKDATE", lastDay->ToGeneralString());
        }
        if (lastMonth) {
            Store().SetString("LASTMONTHDATE", lastMonth->ToGeneralString());
        }
        DateChecker& c = clock();
        // One frame lets the new component start and send its request. The count also shows up a
        // request left over from an earlier clock.
        Frames(1);
        EXPECT_EQ(pendingReplies.size(), 1u);
        return c;
    }

    // A fresh run: the old clock's object goes, and the next use makes and starts another.
    void Restart() {
        // A DateChecker reference taken before this dangles afterwards, so take a new one from
        // StartClock. Old replies are dropped too, or an unanswered one would be counted together
        // with the new clock's request.
        host::World::Instance().DestroyImmediate(&clock().gameObject());
        pendingReplies.clear();
    }

    // Today's state that the daily reset puts back.
    void SpendTheDay() {
        // Each value differs from what the reset leaves, so that a reset shows: 2 coin videos
        // against 10, a best score of 900 against 0. The sign-in flag is not part of
        // DailyResetRan, because it follows a rule of its own.
        data().SetTodayHaveCoinVideoNum(2);
        data().SaveTodayBestScore(GameMode::Classical, 900);
        data().SetShowOpenBestScoreToday(GameMode::Classical, true);
        data().SetChallengeRedClick(true);
        data().SetJigsawPuzzleToday(1);
        data().SetTodaySign(true);
    }
    // True needs all five values to be back, so false means that at least one kept its spent
    // value.
    bool DailyResetRan() {
        return data().GetTodayHaveCoinVideoNum() == 10 && data().GetTodayBestScore(GameMode::Classical) == 0 &&
               !data().GetShowOpenBestScoreToday(GameMode::Classical) && !data().GetChallengeRedClick() &&
               !data().GetJigsawPuzzleToday();
    }
};

TEST_F(DateCheckerTest, DateHeaderFormsConvertToLocalTime) {
    const DateTime expected(2025, 6, 18, 10, 0, 0);
    // The four texts name one moment: 12:00 less 2:00 and 12:30 less 2:30 are both 10:00 GMT, and
    // the last form has no zone and is taken as it stands. The expected local time equals GMT, so
    // the test counts on a local zone without an offset.
    for (const char* text : {"Wed, 18 Jun 2025 10:00:00 GMT", "Wed, 18 Jun 2025 12:00:00 +02:00",
                             "Wed, 18 Jun 2025 12:30:00 GMT+02:30", "06/18/2025 10:00:00"}) {
        EXPECT_EQ(DateChecker::GMT2Local(text).ticks(), expected.ticks()) << text;
    }
    // Only offsets starting "+0" are read as offsets; other texts go to the general parser.
    for (const char* text : {"", "yesterday", "Wed, 18 Jun 2025 GMT", "Wed, 18 Jun 2025 12:00:00 +0200",
                             "Wed, 18 Jun 2025 07:00:00 -03:00"}) {
        EXPECT_EQ(DateChecker::GMT2Local(text), DateTime{}) << text;
    }
}

TEST_F(DateCheckerTest, ServerAnswerCorrectsTheDeviceClock) {
    DateChecker& c = StartClock();
    EXPECT_EQ(c.GetNowTime().ticks(), DateTime(2025, 6, 18, 10, 0, 0).ticks());
    // The answer is 26 hours 30 minutes ahead of the device, and the clock keeps that difference.
    // With the device at 11:00 on the 18th it therefore gives 13:30 on the 19th.
    Answer(Header(DateTime(2025, 6, 19, 12, 30, 0)));
    EXPECT_TRUE(c.hasServerTime);
    EXPECT_EQ(c.GetNowTime().ticks(), DateTime(2025, 6, 19, 12, 30, 0).ticks());
    SetNow(DateTime(2025, 6, 18, 11, 0, 0));  // the device clock moves on, and the offset stays
    EXPECT_EQ(c.GetNowTime().ticks(), DateTime(2025, 6, 19, 13, 30, 0).ticks());
    EXPECT_EQ(c.GetTimeStamp(),
              static_cast<int64_t>((DateTime(2025, 6, 19, 13, 30, 0) - DateTime(1970, 1, 1)).TotalSeconds()));
}

TEST_F(DateCheckerTest, MissingOrUnreadableHeaderKeepsDeviceTimeAndRunsNoRollOver) {
    // One header is empty and the other holds an impossible date. Both must end alike, with no
    // offset, no stored check date and a month count still at 0, so that no reset runs on device
    // time alone.
    for (const char* header : {"", "Wed, 99 Foo 2025 10:00:00 GMT"}) {
        SCOPED_TRACE(header);
        DateChecker& c = StartClock();
        Answer(header);
        EXPECT_FALSE(c.hasServerTime);
        EXPECT_EQ(c.GetNowTime().ticks(), DateTime(2025, 6, 18, 10, 0, 0).ticks());
        EXPECT_FALSE(Store().HasKey("LASTCHECKDATE"));
        EXPECT_EQ(data().IsFirstMonth(), 0);
        Restart();
    }
    EXPECT_NE(std::find(lines().begin(), lines().end(), "DATE is null"), lines().end());
}

TEST_F(DateCheckerTest, TestModeShiftsTheClock) {
    DateChecker& c = StartClock();
    const DateTime device(2025, 6, 18, 10, 0, 0);
    // 999 pins the clock to a fixed date, while 902 and 930 add the part above 900 as months: June
    // 2025 plus 30 months is December 2027. With 997, 900 and 0 the device time stands.
    const std::vector<std::pair<int32_t, DateTime>> cases{{999, DateTime(2024, 12, 1)},
                                                          {902, DateTime(2025, 8, 18, 10, 0, 0)},
                                                          {930, DateTime(2027, 12, 18, 10, 0, 0)},
                                                          {997, device},
                                                          {900, device},
                                                          {0, device}};
    for (const auto& [value, expected] : cases) {
        Store().SetInt("TestChangeGameTime", value);
        SetTestMode(true);
        EXPECT_EQ(c.GetNowTime().ticks(), expected.ticks()) << value;
        // The stored value counts only in test mode, so device time is back although the value is
        // still in the store. No restart is needed for either switch.
        SetTestMode(false);
        EXPECT_EQ(c.GetNowTime().ticks(), device.ticks()) << value;
    }
}

TEST_F(DateCheckerTest, PlayTimeReportsEachTenMinutesOnceADay) {
    DateChecker& c = StartClock();
    Answer(Header(DateTime(2025, 6, 18, 10, 0, 0)));
    const int32_t day = static_cast<int32_t>(DateTime(2025, 6, 18).ticks() / host::TimeSpan::kTicksPerDay);
    // Each call counts one second of play, so 599 calls stop just short of ten minutes and the
    // next one reports.
    for (int32_t tick = 0; tick < 599; ++tick) {
        c.UpdatePlayingTime();
    }
    EXPECT_TRUE(Events().empty());
    c.UpdatePlayingTime();
    EXPECT_EQ(Events(), std::vector<std::string>{"playtime_10min"});
    // The record is the count, the day number and the number of reports sent, joined by dashes.
    EXPECT_EQ(Store().GetString("UserPlayingInteCount"), fmt::format("600-{}-1", day));

    // A restarted clock goes on from the record. The 600 further calls bring the count to 1200 and
    // send the twenty-minute event, while the stored report count of 1 keeps the first event from
    // going out again.
    Restart();
    DateChecker& again = StartClock();
    EXPECT_EQ(again.inteCount, 600);
    EXPECT_EQ(again.inteTrackedCount, 1);
    Answer(Header(DateTime(2025, 6, 18, 10, 0, 0)));
    for (int32_t tick = 0; tick < 600; ++tick) {
        again.UpdatePlayingTime();
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{"playtime_10min", "playtime_20min"}));

    // The first call after midnight writes a zeroed record for the new day and then counts itself,
    // so the store says 0 while the count is 1.
    SetNow(DateTime(2025, 6, 19, 0, 0, 1));
    again.UpdatePlayingTime();
    EXPECT_EQ(again.inteCount, 1);
    EXPECT_EQ(Store().GetString("UserPlayingInteCount"), fmt::format("0-{}-0", day + 1));
}

TEST_F(DateCheckerTest, FramesTickOnlyOnceTheServerHasAnswered) {
    DateChecker& c = StartClock();
    // Frames before the answer add nothing and are not made up for later: the next 130 give just
    // two ticks.
    Frames(130);
    EXPECT_EQ(c.inteCount, 0);
    Answer(Header(DateTime(2025, 6, 18, 10, 0, 0)));
    Frames(130);
    EXPECT_EQ(c.inteCount, 2);
}

TEST_F(DateCheckerTest, NewerHourComparesPartsOnTheirOwn) {
    // With equal dates the hour part decides. One minute is enough between 9:59 and 10:00, but
    // twenty minutes within the same hour are not.
    EXPECT_TRUE(DateChecker::IsNewerHour(DateTime(2025, 6, 18, 10, 0, 0), DateTime(2025, 6, 18, 9, 59, 0)));
    EXPECT_FALSE(DateChecker::IsNewerHour(DateTime(2025, 6, 18, 9, 30, 0), DateTime(2025, 6, 18, 9, 10, 0)));
    EXPECT_FALSE(DateChecker::IsNewerHour(DateTime(2025, 6, 18, 9, 0, 0), DateTime(2025, 6, 18, 10, 0, 0)));
}

TEST_F(DateCheckerTest, FirstRunRunsBothResets) {
    SpendTheDay();
    StartClock();
    Answer(Header(DateTime(2025, 6, 18, 10, 0, 0)));
    EXPECT_TRUE(DailyResetRan());
    EXPECT_FALSE(data().GetTodaySign());
    EXPECT_EQ(Store().GetString("LASTCHECKDATE"), "06/18/2025 10:00:00");
    EXPECT_EQ(Store().GetString("LASTMONTHDATE"), "06/18/2025 10:00:00");
    // Despite its name this is a count, which goes up by one with each monthly reset.
    EXPECT_EQ(data().IsFirstMonth(), 1);
    EXPECT_EQ(data().SelectedChallengeDate.Month(), 6);
}

TEST_F(DateCheckerTest, NewDayAndTheSignInRule) {
    struct Case {
        DateTime last;
        DateTime answer;
        bool newDay;
        bool signCleared;
        bool newMonth;
    };
    // A new day goes by the calendar date, not by 24 hours: 23:00 to 02:00 counts, 02:00 to 09:00
    // does not. Gaps of 3 and 5 hours keep the sign-in, gaps of 12, 14 and 37 hours clear it. An
    // answer earlier than the stored date resets nothing.
    const std::vector<Case> cases{
        {DateTime(2025, 6, 17, 23, 0, 0), DateTime(2025, 6, 18, 2, 0, 0), true, false, false},
        {DateTime(2025, 6, 18, 2, 0, 0), DateTime(2025, 6, 18, 9, 0, 0), false, false, false},
        {DateTime(2025, 6, 15, 12, 0, 0), DateTime(2025, 6, 17, 1, 0, 0), true, true, false},
        {DateTime(2025, 12, 31, 20, 0, 0), DateTime(2026, 1, 1, 10, 0, 0), true, true, true},
        {DateTime(2025, 12, 31, 20, 0, 0), DateTime(2026, 1, 1, 1, 0, 0), true, false, true},
        {DateTime(2025, 5, 31, 20, 0, 0), DateTime(2025, 6, 1, 8, 0, 0), true, true, true},
        {DateTime(2025, 6, 18, 12, 0, 0), DateTime(2025, 6, 17, 12, 0, 0), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last.ToGeneralString() + " -> " + c.answer.ToGeneralString());
        SpendTheDay();
        // The month count carries over between cases, so each one compares with the value just
        // before it.
        const int32_t months = data().IsFirstMonth();
        StartClock(c.last, c.last);
        Answer(Header(c.answer));
        EXPECT_EQ(DailyResetRan(), c.newDay);
        EXPECT_EQ(!data().GetTodaySign(), c.signCleared);
        EXPECT_EQ(data().IsFirstMonth(), months + (c.newMonth ? 1 : 0));
        EXPECT_EQ(Store().GetString("LASTCHECKDATE"), (c.newDay ? c.answer : c.last).ToGeneralString());
        Restart();
    }
}

TEST_F(DateCheckerTest, NewMonthKeepsWhatWasPlayedInIt) {
    // All this belongs to June, while the last check lies in May. The roll-over into June raises
    // the month count but must leave June's own progress alone.
    data().SelectedChallengeDate = DateTime(2025, 6, 1);
    data().SetCurrentLevel(2025, 6, 7);
    data().SetIsClaimGold(2025, 6, true);
    data().SaveGoalAndMapData(std::vector<LevelGoal>{{GoalType::Ice, 5, -1}}, std::nullopt);
    StartClock(DateTime(2025, 5, 31, 20, 0, 0), DateTime(2025, 5, 31, 20, 0, 0));
    Answer(Header(DateTime(2025, 6, 1, 8, 0, 0)));
    EXPECT_EQ(Store().GetString("LASTMONTHDATE"), "06/01/2025 08:00:00");
    EXPECT_EQ(data().IsFirstMonth(), 1);
    EXPECT_EQ(data().GetCurrentLevel(2025, 6), 7);
    EXPECT_TRUE(data().GetIsClaimGold(2025, 6));
    EXPECT_TRUE(data().GetGoalAndMapData().GoalList);
}

TEST_F(DateCheckerTest, TestHookAsksAgainAndResetsInFull) {
    DateChecker& c = StartClock();
    Answer(Header(DateTime(2025, 6, 18, 10, 0, 0)));
    data().SetCurrentLevel(2025, 6, 7);
    data().SetIsClaimGold(2025, 6, true);
    data().SaveGoalAndMapData(std::vector<LevelGoal>{{GoalType::Ice, 5, -1}}, std::nullopt);
    data().SaveBlockDataChallenge(std::vector<BlockData>{{}, {}, {}, {}});
    SpendTheDay();
    // The hook forgets the last check and sends another request, which the second answer serves.
    // An answer one hour later on the same date would otherwise reset nothing.
    c.Update4Test();
    EXPECT_EQ(c.lastCheckedDate, DateTime{});
    Answer(Header(DateTime(2025, 6, 18, 11, 0, 0)));
    EXPECT_TRUE(DailyResetRan());
    EXPECT_EQ(data().IsFirstMonth(), 2);
    // Unlike an ordinary roll-over, this one also wipes the progress of the current month, so
    // level 7 goes back to 1.
    EXPECT_EQ(data().GetCurrentLevel(2025, 6), 1);
    EXPECT_FALSE(data().GetIsClaimGold(2025, 6));
    EXPECT_EQ(data().GetGoalAndMapData(), LevelData{});
    EXPECT_FALSE(data().GetBlockDataChallenge());
}

TEST_F(DateCheckerTest, LateAnswerLeavesARunningChallengesMonthAlone) {
    data().SelectedChallengeDate = DateTime(2025, 3, 1);
    // Set before the answer arrives, since that is when the selected month would move to June, as
    // it does on a first run.
    challengeRunning = true;
    StartClock();
    Answer(Header(DateTime(2025, 6, 18, 10, 0, 0)));
    EXPECT_EQ(data().SelectedChallengeDate.Month(), 3);
    EXPECT_EQ(data().IsFirstMonth(), 1);  // the roll-over itself still runs
}

TEST_F(DateCheckerTest, UnreadableStoredDatesCountAsAbsent) {
    // The text names the answer's own day in another format. If it were read, no new day would be
    // found, so the reset shows that it was ignored.
    Store().SetString("LASTCHECKDATE", "18.06.2025 10:00");
    SpendTheDay();
    StartClock();
    Answer(Header(DateTime(2025, 6, 18, 10, 0, 0)));
    EXPECT_TRUE(DailyResetRan());
}

}  // namespace
}  // namespace minigame_6
