/*
 * Works out months, paging, countdown, badge rows and level-up steps for the challenge calendar,
 * keeping no state between calls. Plus turns a month into a running count and back, and both
 * paging checks build on it. The other functions derive their result from their arguments and the
 * constants here.
 */
#include "puzzle/screens/ChallengeCalendar.h"

#include <algorithm>
#include <array>

namespace minigame_6 {

namespace {

constexpr int32_t kMonthsAYear = 12;
constexpr int32_t kPhoneRow = 3;
constexpr int32_t kTabletRow = 4;
constexpr std::array<const char*, kMonthsAYear + 1> kMonthNames{"None", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                "Jul",  "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string MonthName(int32_t month) {
    return month >= 1 && month <= kMonthsAYear ? kMonthNames[static_cast<size_t>(month)] : kMonthNames[0];
}

YearMonth YearMonth::Plus(int32_t months) const {
    // Months are counted from January of year 0, so crossing a year needs no special case: January
    // 2024 less one month is 24287, which gives year 2023 and month 12.
    const int32_t index = year * kMonthsAYear + (month - 1) + months;
    // Integer division rounds towards zero, so a negative count is rounded down by hand: -1 gives
    // year -1, month 12.
    const int32_t y = index >= 0 ? index / kMonthsAYear : -((-index + kMonthsAYear - 1) / kMonthsAYear);
    return {y, index - y * kMonthsAYear + 1};
}

std::string YearMonth::Key() const {
    return std::to_string(year) + "_" + std::to_string(month);
}

bool CanPageBack(YearMonth shown, const std::vector<int32_t>& years) {
    if (years.empty()) {
        return false;
    }
    return shown.Plus(-1).year >= *std::ranges::min_element(years);
}

bool CanPageOn(YearMonth shown, YearMonth now) {
    return shown.Plus(1) <= now;
}

std::string CountdownText(const host::DateTime& now) {
    const int32_t year = now.Year();
    const int32_t month = now.Month();
    const host::DateTime end =
        host::DateTime(year, month, host::DateTime::DaysInMonth(year, month), 0, 0, 0, 0, now.kind()).AddDays(1);
    const int64_t left = std::max<int64_t>(0, (end - now).ticks);
    const int64_t days = left / host::TimeSpan::kTicksPerDay;
    const int64_t hours = left % host::TimeSpan::kTicksPerDay / host::TimeSpan::kTicksPerHour;
    return std::to_string(days) + "d " + std::to_string(hours) + "h";
}

int32_t BadgesPerRow(bool tablet) {
    return tablet ? kTabletRow : kPhoneRow;
}

int32_t BadgeRows(int32_t months, int32_t perRow) {
    return perRow > 0 ? (months + perRow - 1) / perRow : 0;
}

std::vector<WaveStep> LevelUpWave(int32_t startLevel, int32_t currentLevel, int32_t levelMax) {
    std::vector<WaveStep> wave;
    if (currentLevel > levelMax) {
        return wave;
    }
    for (int32_t k = 0; startLevel + k < currentLevel; ++k) {
        const int32_t node = startLevel + k;
        // Going from level 3 to 6 gives nodes 3, 4 and 5 with delays 0, 0.1 and 0.2, and the
        // marker on node 5.
        wave.push_back({node, static_cast<float>(k) * kWaveGap, node + 1 == currentLevel});
    }
    return wave;
}

}  // namespace minigame_6
