#include "puzzle/services/Tracker.h"

#include "host/core/Log.h"
#include "host/platform/Application.h"
#include "host/script/Class.h"
#include "puzzle/services/ServiceLinks.h"

#include <fmt/format.h>

#include <chrono>

namespace minigame_6 {

namespace {

// A device identifier of this shape is a placeholder, not a real one.
constexpr std::string_view kPlaceholderIdTail = "000000000000";

}  // namespace

std::string Tracker::DataText(const std::optional<EventData>& data) {
    std::string text;
    if (!data) {
        return text;
    }
    for (const auto& [key, value] : *data) {
        if (!text.empty()) {
            text += ',';
        }
        text += fmt::format("[{}, {}]", key, value);
    }
    return text;
}

std::string Tracker::TraceMessage(const TraceDevice& device, const std::string& event, const std::string& arg) {
    const int custom = device.deviceId.ends_with(kPlaceholderIdTail) ? 1 : 2;
    return fmt::format(
        "message=event_time:{},app_ver:{},os:{},device_id:{},custom:{},model:{},sysRelease:{},event:{}, arg:{}",
        device.eventTime, device.appVersion, device.os, device.deviceId, custom, device.model, device.sysRelease, event,
        arg);
}

TraceDevice Tracker::CurrentDevice() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return {static_cast<int32_t>(static_cast<uint32_t>(seconds)),
            host::Application::version(),
            host::Application::platformName(),
            host::Application::deviceUniqueIdentifier(),
            host::Application::deviceModel(),
            host::Application::operatingSystem()};
}

void Tracker::LogClientEvent(const std::string& name, const std::optional<EventData>& data) {
    const std::string arg = DataText(data);
    host::LogInfo("LogClientEvent:{} data:{}", name, arg);
    ServiceLinks::Get().PostTrace(kTracePath, TraceMessage(CurrentDevice(), name, arg));
}

void Tracker::Describe(host::script::Class<Tracker>& c) {
    c.Extends<host::Component>();
    c.Method("LogClientEvent", [](Tracker& tracker, const std::string& name) { tracker.LogClientEvent(name); });
}

}  // namespace minigame_6
