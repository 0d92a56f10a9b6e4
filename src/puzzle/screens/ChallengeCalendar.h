#pragma once

#include "host/core/DateTime.h"

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace minigame_6 {

// The months of the year as the challenge names them; `None` is no month.
enum class Month : int32_t { None = 0, Jan, Feb, Mar, Apr, May, Jun, Jul, Aug, Sep, Oct, Nov, Dec };

// "Jan" .. "Dec"; "None" for a number outside 1..12.
std::string MonthName(int32_t month);

// A calendar month, ordered by year and then month.
struct YearMonth {
    int32_t year = 0;
    int32_t month = 1;

    static YearMonth Of(const host::DateTime& date) { return {date.Year(), date.Month()}; }
    // The month `months` later (earlier when negative).
    YearMonth Plus(int32_t months) const;
    // "{year}_{month}", the key of a month's map and badge.
    std::string Key() const;
    auto operator<=>(const YearMonth&) const = default;
};

// The paging buttons of the monthly map while `shown` is on screen: back as long as the month before still
// falls in a listed year, on as long as the month after is not later than the clock's.
bool CanPageBack(YearMonth shown, const std::vector<int32_t>& years);
bool CanPageOn(YearMonth shown, YearMonth now);

// The time left in `now`'s month, as whole days and hours: "{days}d {hours}h".
std::string CountdownText(const host::DateTime& now);

// Badges a row on the badge wall, and the rows that `months` badges take.
int32_t BadgesPerRow(bool tablet);
int32_t BadgeRows(int32_t months, int32_t perRow);

// One node of the level-up wave: the node's index (level - 1), the wait before it pops, and whether the
// current-level marker pops with it.
struct WaveStep {
    int32_t node = 0;
    float delay = 0.0f;
    bool marker = false;

    bool operator==(const WaveStep&) const = default;
};
inline constexpr float kWaveGap = 0.1f;
// The nodes won since `startLevel`, up to the current level; none for a finished month.
std::vector<WaveStep> LevelUpWave(int32_t startLevel, int32_t currentLevel, int32_t levelMax);

}  // namespace minigame_6
