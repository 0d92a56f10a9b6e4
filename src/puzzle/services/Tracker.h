#pragma once

#include "puzzle/services/Singleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host::script {
template <typename T>
class Class;
}

namespace minigame_6 {

// Event data: pairs in the order they were added.
using EventData = std::vector<std::pair<std::string, std::string>>;

// The device fields every trace carries.
struct TraceDevice {
    int32_t eventTime = 0;  // UTC seconds since 1970, cut to 32 bits
    std::string appVersion;
    std::string os;
    std::string deviceId;
    std::string model;
    std::string sysRelease;
};

// Sends one analytics event per call to the trace collector, as a form post; a failed post is not retried.
class Tracker : public Singleton<Tracker> {
public:
    static constexpr const char* kClassName = "Tracker";
    static constexpr const char* kTracePath = "/maven-logwriter/trace/log/marrowfen/ver1";

    void LogClientEvent(const std::string& name, const std::optional<EventData>& data = std::nullopt);

    // "[k, v],[k2, v2]"; empty for no data.
    static std::string DataText(const std::optional<EventData>& data);
    // The form body of one event; no part is escaped.
    static std::string TraceMessage(const TraceDevice& device, const std::string& event, const std::string& arg);
    static TraceDevice CurrentDevice();

    static void Describe(host::script::Class<Tracker>& c);
};

}  // namespace minigame_6
