#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// A span of time in 100-nanosecond ticks.
struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A calendar date and time from year 1 to 9999, in ticks since 0001-01-01 00:00, either local or UTC. The local
// zone is the process's; "now" comes from an injectable clock, so tests and the driver choose the date.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    DateTime() = default;
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
             int32_t millisecond = 0, Kind kind = Kind::Unspecified);
    static DateTime FromTicks(int64_t ticks, Kind kind = Kind::Unspecified) { return DateTime(ticks, kind); }
    static DateTime FromUnixSeconds(double seconds);  // UTC

    static DateTime Now();
    static DateTime UtcNow();
    // Replaces the source of the current UTC time (Unix seconds); an empty function restores the system clock.
    static void SetClock(std::function<double()> unixSecondsNow);
    // Moves the current clock, whichever it is, by `seconds` from now on: a change of the device's date.
    static void ShiftClock(double seconds);

    int64_t ticks() const { return ticks_; }
    Kind kind() const { return kind_; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const;
    int32_t Minute() const;
    int32_t Second() const;
    int32_t DayOfYear() const;
    int32_t DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    DateTime Date() const;
    double ToUnixSeconds() const;  // of the UTC instant

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddDays(double days) const;
    // Keeps the day, clamped to the target month's length.
    DateTime AddMonths(int32_t months) const;

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }
    DateTime operator+(const TimeSpan& span) const { return AddTicks(span.ticks); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // "yyyy/MM/dd HH:mm:ss.fff"
    std::string ToLogString() const;
    // The one general date-and-time form of the game, whatever the locale: "MM/dd/yyyy HH:mm:ss".
    std::string ToGeneralString() const;
    static std::optional<DateTime> ParseGeneral(std::string_view text);
    // "Sun, 06 Nov 1994 08:49:37 GMT", always UTC.
    std::string ToRfc1123() const;
    static std::optional<DateTime> ParseRfc1123(std::string_view text);

    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);

private:
    DateTime(int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}
    struct Civil;
    Civil Split() const;

    int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

}  // namespace host
