/*
 * Keeps a clock corrected by a time server and measures how long the player plays each day. Start
 * loads the stored state and sends the request; the answer arrives in ReceiveDateHeader, which
 * converts it, stores the device clock's deviation and runs the daily and monthly roll-over.
 * GetNowTime applies that deviation, so the roll-over, the time stamp and the playing time share
 * one clock. Update counts seconds only after a first usable answer, and the count survives a
 * restart as a short text in the preferences.
 */
#include "puzzle/services/DateChecker.h"

#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/script/Class.h"
#include "puzzle/services/ServiceLinks.h"
#include "puzzle/services/StoredValues.h"
#include "puzzle/services/TextFields.h"
#include "puzzle/services/Tracker.h"
#include "puzzle/services/UIManager.h"

#include <fmt/format.h>

#include <cmath>

namespace minigame_6 {
namespace {

constexpr int32_t kFixedTestTime = 999;
// In test mode, values from 901 to 930 move the clock ahead by 1 to 30 months: 905 means five
// months.
constexpr int32_t kMonthShiftBase = 900;
constexpr int32_t kMonthShiftLast = 930;
constexpr float kTickSeconds = 1.0f;
constexpr int32_t kSecondsPerMinute = 60;
constexpr const char* kPlayingKey = "UserPlayingInteCount";
constexpr std::string_view kUtcOffsetMark = "+0";
constexpr std::string_view kGmt = "GMT";

// Changes ASCII letters only and so does not depend on the locale.
std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "+hh:mm" or "-hh:mm" as a span.
std::optional<host::TimeSpan> ParseUtcOffset(std::string_view text) {
    // The length is tested first, which keeps every index below within the text.
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':' || !IsDigit(text[1]) ||
        !IsDigit(text[2]) || !IsDigit(text[4]) || !IsDigit(text[5])) {
        return std::nullopt;
    }
    const int64_t hours = (text[1] - '0') * 10 + (text[2] - '0');
    const int64_t minutes = (text[4] - '0') * 10 + (text[5] - '0');
    const int64_t ticks = hours * host::TimeSpan::kTicksPerHour + minutes * host::TimeSpan::kTicksPerMinute;
    // The sign covers hours and minutes together: "-05:30" is minus five and a half hours.
    return host::TimeSpan{text[0] == '-' ? -ticks : ticks};
}

// "ddd, dd MMM yyyy HH:mm:ss +hh:mm" (every "GMT" removed first) as a UTC time.
std::optional<host::DateTime> ParseWithOffset(std::string gmt) {
    // With the marks gone, "Tue, 04 Mar 2025 10:00:00 GMT+08:00" ends in " +08:00", and its last
    // space separates the time from the offset.
    for (size_t at = gmt.find(kGmt); at != std::string::npos; at = gmt.find(kGmt)) {
        gmt.erase(at, kGmt.size());
    }
    const size_t space = gmt.rfind(' ');
    if (space == std::string::npos) {
        return std::nullopt;
    }
    const auto offset = ParseUtcOffset(std::string_view(gmt).substr(space + 1));
    // The RFC 1123 form ends in GMT, so the mark is put back for the parser. The result is still
    // the time at the given offset, not yet UTC.
    const auto local = host::DateTime::ParseRfc1123(gmt.substr(0, space) + " GMT");
    if (!offset || !local) {
        return std::nullopt;
    }
    // Subtracting the offset gives UTC: 10:00 at +08:00 becomes 02:00, and 10:00 at -05:00 becomes
    // 15:00.
    return host::DateTime::FromTicks(local->ticks() - offset->ticks, host::DateTime::Kind::Utc);
}

}  // namespace

void DateChecker::Describe(host::script::Class<DateChecker>& c) {
    c.Extends<host::Component>();
}

void DateChecker::Start() {
    // The stored state is read before the request goes out, so that an answer can never find it unread.
    LoadLastChecks();
    TrackerInit();
    getServerTime();
}

host::DateTime DateChecker::GetNowTime() const {
    // The stored value is device time minus server time, so taking it off yields server time: a
    // device at 12:05 that is five minutes fast gives 12:00.
    const host::DateTime now = host::DateTime::Now() + host::TimeSpan{-NowOffestTime.ticks};
    if (UIManager::IsTestMode()) {
        const int32_t shift = StoredValues::Int("TestChangeGameTime");
        if (shift == kFixedTestTime) {
            return host::DateTime(2024, 12, 1, 0, 0, 0, 0, host::DateTime::Kind::Local);
        }
        if (shift > kMonthShiftBase && shift <= kMonthShiftLast) {
            return now.AddMonths(shift - kMonthShiftBase);
        }
    }
    return now;
}

int64_t DateChecker::GetTimeStamp() const {
    const host::TimeSpan sinceEpoch = GetNowTime() - host::DateTime(1970, 1, 1);
    // Rounds to the nearest second instead of cutting off; in the default rounding mode an exact
    // half goes to the even number.
    return static_cast<int64_t>(std::nearbyint(sinceEpoch.TotalSeconds()));
}

void DateChecker::getServerTime() {
    const ServiceLinks& links = ServiceLinks::Get();
    host::LogInfo("DateChecker: asking {} for the time", timeSource);
    // Without a connected time source no request is sent and no answer follows, so the clock stays
    // as it was.
    if (links.requestServerTime) {
        links.requestServerTime(timeSource, host::Bind(this, &DateChecker::ReceiveDateHeader));
    }
}

void DateChecker::ReceiveDateHeader(std::string_view dateHeader) {
    if (dateHeader.empty()) {
        host::LogInfo("DATE is null");
        return;
    }
    const host::DateTime server = GMT2Local(dateHeader);
    // GMT2Local reports failure as the default DateTime. Returning here, as for an empty header,
    // leaves the earlier offset in place and runs no roll-over.
    if (server == host::DateTime{}) {
        host::LogWarning("DateChecker: the Date header \"{}\" does not convert; keeping the device time", dateHeader);
        return;
    }
    // Must be set before the roll-over below, which reads GetNowTime and would otherwise judge the
    // day and month by the uncorrected clock.
    NowOffestTime = host::DateTime::Now() - server;
    CheckAndUpdateData();
    hasServerTime = true;
}

host::DateTime DateChecker::GMT2Local(std::string_view gmt) {
    std::optional<host::DateTime> parsed;
    // The offset is looked for first because a text such as "GMT+08:00" also contains GMT and
    // would otherwise go to the plain parser, which knows no offset.
    if (gmt.find(kUtcOffsetMark) != std::string_view::npos) {
        parsed = ParseWithOffset(std::string(gmt));
    } else if (Upper(gmt).find(kGmt) != std::string::npos) {
        parsed = host::DateTime::ParseRfc1123(gmt);
    } else {
        // A text with neither mark is returned as parsed, without the conversion to local time
        // that the other two forms get.
        return host::DateTime::ParseGeneral(gmt).value_or(host::DateTime{});
    }
    return parsed ? parsed->ToLocalTime() : host::DateTime{};
}

void DateChecker::Update() {
    if (!hasServerTime) {
        return;
    }
    timeSecond += host::Time::deltaTime();
    if (timeSecond >= kTickSeconds) {
        // Starts again from zero instead of carrying the rest over, so one long frame, even of 30
        // seconds, counts as a single second of play.
        timeSecond = 0;
        UpdatePlayingTime();
    }
}

// Restores seconds played, day number and milestones reported from a text such as "320-739000-1".
// A missing or unreadable field becomes 0; a day of 0 then differs from today and makes the first
// tick start a new count.
void DateChecker::TrackerInit() {
    const std::string text = StoredValues::Text(kPlayingKey, "0-0-0");
    const TextFields::Fields fields = TextFields::Split(text, '-');
    const auto field = [&fields](size_t i) {
        return i < fields.size() ? TextFields::TryInt(fields[i]).value_or(0) : 0;
    };
    inteCount = field(0);
    inteTrackDay = field(1);
    inteTrackedCount = field(2);
}

void DateChecker::StorePlayingTime() const {
    StoredValues::SetText(kPlayingKey, fmt::format("{}-{}-{}", inteCount, inteTrackDay, inteTrackedCount));
}

void DateChecker::UpdatePlayingTime() {
    // Whole days since the start of the calendar, so the number changes at midnight of the
    // corrected clock.
    const auto day = static_cast<int32_t>(GetNowTime().ticks() / host::TimeSpan::kTicksPerDay);
    if (day != inteTrackDay) {
        inteTrackDay = day;
        inteCount = 0;
        inteTrackedCount = 0;
        StorePlayingTime();
    }
    ++inteCount;
    for (int32_t i = 1; i <= static_cast<int32_t>(TRACK_LIST.size()); ++i) {
        const int32_t milestone = TRACK_LIST[i - 1];
        // The stored number of milestones reported lets each one be logged once a day, also after
        // a restart. A milestone is in seconds, so 300 would be logged as "playtime_5min". The
        // count is saved here and on a change of day, not on each tick; the seconds since then
        // exist only in memory.
        if (inteCount >= milestone && inteTrackedCount < i) {
            inteTrackedCount = i;
            Tracker::Instance().LogClientEvent(fmt::format("playtime_{}min", milestone / kSecondsPerMinute));
            StorePlayingTime();
        }
    }
}

// True when time0 is later and lies in another clock hour, however short the gap: 11:00 against
// 10:59 is newer, 10:55 against 10:05 is not. Since time0 must be later, the largest field that
// differs is greater in time0, so 00:10 against 23:50 of the day before also counts.
bool DateChecker::IsNewerHour(const host::DateTime& time0, const host::DateTime& time1) {
    return time0 > time1 && (time1.Year() < time0.Year() || time1.Month() < time0.Month() ||
                             time1.Day() < time0.Day() || time1.Hour() < time0.Hour());
}

}  // namespace minigame_6
