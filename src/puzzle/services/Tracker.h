#pragma once

#include "puzzle/services/Singleton.h"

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

// Sends one analytics event per call to the trace collector, as a form post in the body format of every trace
// (`TraceMessage`); a failed post is not retried.
class Tracker : public Singleton<Tracker> {
public:
    static constexpr const char* kClassName = "Tracker";
    void LogClientEvent(const std::string& name, const std::optional<EventData>& data = std::nullopt);

    // "[k, v],[k2, v2]"; empty for no data.
    static std::string DataText(const std::optional<EventData>& data);

    static void Describe(host::script::Class<Tracker>& c);
};

}  // namespace minigame_6
