// The daily and monthly roll-over of the player data, run after each answer of the time source.

#include "puzzle/services/DateChecker.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/ServiceLinks.h"
#include "puzzle/services/StoredValues.h"

namespace minigame_6 {
namespace {

constexpr int32_t kCoinVideosPerDay = 10;
constexpr int32_t kSignInResetHour = 3;  // from 04:00 on a new day clears the sign-in
constexpr int32_t kSignInResetGapDays = 2;
constexpr const char* kLastDayKey = "LASTCHECKDATE";
constexpr const char* kLastMonthKey = "LASTMONTHDATE";

DataManager& Data() {
    return Singleton<DataManager>::Instance();
}

}  // namespace

void DateChecker::LoadLastChecks() {
    lastCheckedDate = StoredValues::Date(kLastDayKey).value_or(host::DateTime{});
    lastMonthUtc = StoredValues::Date(kLastMonthKey).value_or(host::DateTime{});
}

void DateChecker::CheckAndUpdateData() {
    const host::DateTime now = GetNowTime();
    // A late answer must not move the month of a challenge game being played, or its save and win would
    // land under another month.
    if (!ServiceLinks::Get().ChallengeRunning()) {
        Data().SelectedChallengeDate = now;
    }
    if (now.DayOfYear() > lastCheckedDate.DayOfYear() || now.Year() > lastCheckedDate.Year()) {
        StoredValues::SetDate(kLastDayKey, now);
        UpdateDailyData();
        if (now.Hour() > kSignInResetHour || now.DayOfYear() - lastCheckedDate.DayOfYear() >= kSignInResetGapDays) {
            Data().SetTodaySign(false);
        }
        lastCheckedDate = now;
    }
    if (now.Month() > lastMonthUtc.Month() || now.Year() > lastMonthUtc.Year()) {
        StoredValues::SetDate(kLastMonthKey, now);
        UpdateMonthData();
        lastMonthUtc = now;
    }
}

void DateChecker::UpdateDailyData() {
    DataManager& data = Data();
    data.SaveTodayBestScore(GameMode::Classical, 0);
    data.SetShowOpenBestScoreToday(GameMode::Classical, false);
    data.SetTodayHaveCoinVideoNum(kCoinVideosPerDay);
    data.SetChallengeRedClick(false);
    data.SetJigsawPuzzleToday(0);
}

// A month's level, claim flag and saved run are keyed by the month and start at their defaults, so a new
// month needs no reset; wiping them would lose what was played while the time source was unreachable. Only
// the test hook asks for the full reset.
void DateChecker::UpdateMonthData() {
    DataManager& data = Data();
    if (std::exchange(fullMonthReset_, false)) {
        const host::DateTime now = GetNowTime();
        data.SetCurrentLevel(now.Year(), now.Month(), 1);
        data.SetIsClaimGold(now.Year(), now.Month(), false);
        data.SaveGoalAndMapData(std::nullopt, std::nullopt);
        data.SaveObstacleChallenge(std::nullopt);
        data.SaveBlockDataChallenge(std::nullopt);
    }
    data.SetNotFirstMonth();
}

void DateChecker::Update4Test() {
    getServerTime();
    lastCheckedDate = host::DateTime{};
    lastMonthUtc = host::DateTime{};
    fullMonthReset_ = true;
}

}  // namespace minigame_6
