#pragma once

#include "host/core/DateTime.h"
#include "puzzle/services/Singleton.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace host::script {
template <typename T>
class Class;
}

namespace minigame_6 {

// The puzzle's clock: device time corrected by the Date header of one reply from the time source, fetched
// when the component starts. After each answer it runs the daily and monthly roll-over of the player data;
// while running it counts the seconds played each day and reports each ten minutes up to an hour.
class DateChecker : public Singleton<DateChecker> {
public:
    static constexpr const char* kClassName = "DateChecker";
    static void Describe(host::script::Class<DateChecker>& c);

    DateChecker() { UseHooks(host::kUpdate); }
    void Start() override;
    void Update() override;

    // The address asked for the time (a setting of the app).
    static inline std::string timeSource;

    host::DateTime GetNowTime() const;
    int64_t GetTimeStamp() const;
    void getServerTime();
    // The time source answered: `dateHeader` is its Date header, "" when it had none. A header that does not
    // convert is treated as a missing one, so the clock stays on device time.
    void ReceiveDateHeader(std::string_view dateHeader);
    static host::DateTime GMT2Local(std::string_view gmt);
    void TrackerInit();
    void UpdatePlayingTime();
    static bool IsNewerHour(const host::DateTime& time0, const host::DateTime& time1);

    // Roll-over.
    void CheckAndUpdateData();
    void UpdateDailyData();
    void UpdateMonthData();
    // Asks for the time again and forgets both last-check dates; the next answer runs both resets in full.
    void Update4Test();

    host::DateTime lastCheckedDate;
    host::DateTime lastMonthUtc;
    host::TimeSpan NowOffestTime;
    bool hasServerTime = false;
    float timeSecond = 0;
    int32_t inteTrackDay = 0;
    int32_t inteCount = 0;
    int32_t inteTrackedCount = 0;
    static constexpr std::array<int32_t, 6> TRACK_LIST{600, 1200, 1800, 2400, 3000, 3600};

private:
    void LoadLastChecks();
    void StorePlayingTime() const;

    // Set by the test hook: the next month roll-over also resets the new month's level, claim and saved run.
    bool fullMonthReset_ = false;
};

}  // namespace minigame_6
