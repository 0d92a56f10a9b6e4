/*
 * Converts between ticks, calendar fields, Unix seconds and text. A date is held as one tick count
 * plus a kind; Split turns the ticks into calendar fields, and the getters and formatters read
 * from it. Current time starts at the replaceable clock, becomes a UTC date and only then a local
 * one. Range errors throw through Fail, while the two parsers turn them into an empty result.
 */
#include "host/core/DateTime.h"

#include "host/core/Error.h"

#include <date/date.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace host {

namespace {

using namespace std::chrono;

constexpr int64_t kMinTicks = 0;
// The last tick of the range: 3,652,059 days of 864,000,000,000 ticks each, less one.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr const char* kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Holds the injected clock; empty means the system clock. As a function-local static it is built
// on first use, so static initialisers elsewhere may already call it.
std::function<double()>& Clock() {
    static std::function<double()> clock;
    return clock;
}

double SystemUnixSeconds() {
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Days since 1970-01-01, which itself gives 0; earlier dates are negative. The caller must pass a
// valid date.
int64_t DaysFromCivil(int32_t y, int32_t m, int32_t d) {
    const auto days =
        date::sys_days(date::year(y) / date::month(static_cast<unsigned>(m)) / date::day(static_cast<unsigned>(d)));
    return days.time_since_epoch().count();
}

int64_t CheckedTicks(int64_t ticks) {
    if (ticks < kMinTicks || ticks > kMaxTicks) {
        Fail("date out of range");
    }
    return ticks;
}

// The local zone's offset from UTC at a UTC instant, in seconds.
int64_t LocalOffsetAt(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace

struct DateTime::Civil {
    int32_t year, month, day, hour, minute, second, millisecond;
    int64_t days;  // since 1970-01-01
};

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, Kind kind)
    : kind_(kind) {
    // The month is tested before DaysInMonth runs, because that throws its own error for a bad
    // month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        Fail("invalid date {}-{}-{} {}:{}:{}.{}", year, month, day, hour, minute, second, millisecond);
    }
    const int64_t days = DaysFromCivil(year, month, day);
    // The tick constants are 64-bit and widen each product: 23 hours alone make 828,000,000,000
    // ticks, far past 32 bits.
    ticks_ = kUnixEpochTicks + days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
             minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
             millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // One second is 1e7 ticks. For present-day values a double steps by about 0.24 microseconds,
    // so the last tick or two carry no information.
    return DateTime(CheckedTicks(kUnixEpochTicks + static_cast<int64_t>(std::llround(seconds * 1e7))), Kind::Utc);
}

void DateTime::SetClock(std::function<double()> unixSecondsNow) {
    Clock() = std::move(unixSecondsNow);
}

void DateTime::ShiftClock(double seconds) {
    // The present clock is copied into the new one, so shifts add up: 60 and then 30 seconds run
    // 90 ahead. Looking up Clock() inside the lambda instead would make it call itself without
    // end.
    std::function<double()> base = Clock() ? Clock() : SystemUnixSeconds;
    Clock() = [base = std::move(base), seconds] { return base() + seconds; };
}

DateTime DateTime::UtcNow() {
    return FromUnixSeconds(Clock() ? Clock()() : SystemUnixSeconds());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime::Civil DateTime::Split() const {
    const int64_t sinceEpoch = ticks_ - kUnixEpochTicks;
    int64_t days = sinceEpoch / TimeSpan::kTicksPerDay;
    int64_t rest = sinceEpoch % TimeSpan::kTicksPerDay;
    // Division truncates towards zero, so times before 1970 need a borrow. One tick before the
    // epoch first gives day 0 and rest -1, then day -1 and 863,999,999,999: the last tick of
    // 1969-12-31.
    if (rest < 0) {
        rest += TimeSpan::kTicksPerDay;
        --days;
    }
    const date::year_month_day ymd{date::sys_days(date::days(days))};
    return {static_cast<int32_t>(static_cast<int>(ymd.year())),
            static_cast<int32_t>(static_cast<unsigned>(ymd.month())),
            static_cast<int32_t>(static_cast<unsigned>(ymd.day())),
            static_cast<int32_t>(rest / TimeSpan::kTicksPerHour),
            static_cast<int32_t>(rest / TimeSpan::kTicksPerMinute % 60),
            static_cast<int32_t>(rest / TimeSpan::kTicksPerSecond % 60),
            static_cast<int32_t>(rest / TimeSpan::kTicksPerMillisecond % 1000),
            days};
}

int32_t DateTime::Year() const {
    return Split().year;
}
int32_t DateTime::Month() const {
    return Split().month;
}
int32_t DateTime::Day() const {
    return Split().day;
}
int32_t DateTime::Hour() const {
    return Split().hour;
}
int32_t DateTime::Minute() const {
    return Split().minute;
}
int32_t DateTime::Second() const {
    return Split().second;
}

int32_t DateTime::DayOfYear() const {
    const Civil c = Split();
    // Counts from 1, so 1 January is day 1; 1 March of a leap year is 60 days later and gives 61.
    return static_cast<int32_t>(c.days - DaysFromCivil(c.year, 1, 1)) + 1;
}

int32_t DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const int64_t days = Split().days;
    // The added 7 keeps the remainder positive before 1970: day -1 gives (-1 + 7 + 4) % 7 = 3, a
    // Wednesday.
    return static_cast<int32_t>(((days % 7) + 7 + 4) % 7);
}

DateTime DateTime::Date() const {
    // Ticks start at a midnight, so the remainder of a day is the time of day.
    return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_);
}

double DateTime::ToUnixSeconds() const {
    const DateTime utc = ToUniversalTime();
    return static_cast<double>(utc.ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(CheckedTicks(ticks_ + ticks), kind_);
}
DateTime DateTime::AddMilliseconds(double ms) const {
    return AddTicks(static_cast<int64_t>(std::llround(ms * TimeSpan::kTicksPerMillisecond)));
}
DateTime DateTime::AddDays(double days) const {
    return AddMilliseconds(days * 86'400'000.0);
}

DateTime DateTime::AddMonths(int32_t months) const {
    const Civil c = Split();
    // Counts months from year 0 with January as 0, so carrying and borrowing come from plain
    // division. January 2024 less one month is 24287, which splits into year 2023 and remainder
    // 11, December.
    const int32_t total = c.year * 12 + (c.month - 1) + months;
    const int32_t year = total / 12;
    const int32_t month = total % 12 + 1;
    // A negative total can leave the month below 1 too, so the year is checked before the month is
    // used.
    if (year < 1 || year > 9999) {
        Fail("date out of range");
    }
    const int32_t day = std::min(c.day, DaysInMonth(year, month));
    // Carried over as ticks, since the constructor takes nothing finer than milliseconds.
    const int64_t timeOfDay = ticks_ % TimeSpan::kTicksPerDay;
    return DateTime(DateTime(year, month, day).ticks_ + timeOfDay, kind_);
}

// A date of unspecified kind is read as local time here, but as UTC in ToLocalTime.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == Kind::Utc) {
        return *this;
    }
    const int64_t approx = (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    // The offset depends on the UTC instant, which is what is being sought, so a first guess is
    // refined once. Where a zone goes from +1 to +2 hours at 01:00 UTC, local 01:30 first finds
    // +2, looks again at 23:30 UTC, finds +1 and correctly gives 00:30 UTC.
    const int64_t offset = LocalOffsetAt(approx - LocalOffsetAt(approx));
    return DateTime(CheckedTicks(ticks_ - offset * TimeSpan::kTicksPerSecond), Kind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == Kind::Local) {
        return *this;
    }
    const int64_t unixSeconds = (ticks_ - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    return DateTime(CheckedTicks(ticks_ + LocalOffsetAt(unixSeconds) * TimeSpan::kTicksPerSecond), Kind::Local);
}

std::string DateTime::ToLogString() const {
    const Civil c = Split();
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}.{:03}", c.year, c.month, c.day, c.hour, c.minute, c.second,
                       c.millisecond);
}

std::string DateTime::ToGeneralString() const {
    const Civil c = Split();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, c.hour, c.minute, c.second);
}

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    const std::string copy(text);
    // The final %c catches trailing text: a clean match converts six fields, while "01/02/2024
    // 03:04:05x" converts seven and is refused. The copy supplies the terminating zero that sscanf
    // needs.
    if (std::sscanf(copy.c_str(), "%d/%d/%d %d:%d:%d%c", &month, &day, &year, &hour, &minute, &second, &tail) != 6) {
        return std::nullopt;
    }
    try {
        // The constructor does the range checks, so 02/30/2024 ends as an empty result.
        return DateTime(year, month, day, hour, minute, second, 0, Kind::Local);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string DateTime::ToRfc1123() const {
    // Converted first, so that the weekday and the day both belong to the UTC date.
    const DateTime utc = ToUniversalTime();
    const Civil c = utc.Split();
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDayNames[utc.DayOfWeek()], c.day,
                       kMonthNames[c.month - 1], c.year, c.hour, c.minute, c.second);
}

std::optional<DateTime> DateTime::ParseRfc1123(std::string_view text) {
    char dayName[4] = {}, monthName[4] = {}, zone[4] = {};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    const std::string copy(text);
    // Each width of 3 leaves room for the terminating zero in the four-character buffers.
    if (std::sscanf(copy.c_str(), "%3s, %d %3s %d %d:%d:%d %3s", dayName, &day, monthName, &year, &hour, &minute,
                    &second, zone) != 8 ||
        std::string_view(zone) != "GMT") {
        return std::nullopt;
    }
    // Stays 0 for an unknown month name, which the constructor then rejects.
    int month = 0;
    for (int i = 0; i < 12; ++i) {
        if (std::string_view(monthName) == kMonthNames[i]) {
            month = i + 1;
        }
    }
    try {
        return DateTime(year, month, day, hour, minute, second, 0, Kind::Utc);
    } catch (const Error&) {
        return std::nullopt;
    }
}

bool DateTime::IsLeapYear(int32_t year) {
    // Century years need to divide by 400: 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        Fail("month {} out of range", month);
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace host
