#include "framework/TraceMessage.h"

#include "framework/Settings.h"
#include "framework/Util.h"
#include "host/platform/Application.h"

namespace {

constexpr const char* kTwelveZeros = "000000000000";

TraceMessage::Poster& CurrentPoster() {
    static TraceMessage::Poster poster;
    return poster;
}

}  // namespace

TraceMessage::Device TraceMessage::CurrentDevice() {
    Device d;
    d.eventTime = static_cast<int32_t>(Vossel::Util::GetTime() / 1000);
    d.appVersion = host::Application::version();
    d.os = host::Application::platformName();
    d.deviceId = host::Application::deviceUniqueIdentifier();
    d.uniqueId = d.deviceId;
    d.model = host::Application::deviceModel();
    d.sysRelease = host::Application::operatingSystem();
    return d;
}

std::string TraceMessage::Build(const Device& d, const std::string& event, const std::string& arg) {
    const int custom = d.uniqueId.ends_with(kTwelveZeros) ? 1 : 2;
    // Values go in as they are: the collector expects them unescaped.
    return "message=event_time:" + std::to_string(d.eventTime) + ",app_ver:" + d.appVersion + ",os:" + d.os +
           ",device_id:" + d.deviceId + ",custom:" + std::to_string(custom) + ",model:" + d.model +
           ",sysRelease:" + d.sysRelease + ",event:" + event + ", arg:" + arg;
}

std::string TraceMessage::Launch(const Device& device, bool internetReachable) {
    return Build(device, "open_splash_screen", internetReachable ? "1" : "2");
}

std::string TraceMessage::CollectorUrl() {
    return Vossel::Settings::Text("TraceHost", "offline://trace") + kCollectorPath;
}

void TraceMessage::SetPoster(Poster poster) {
    CurrentPoster() = std::move(poster);
}

void TraceMessage::Post(const std::string& url, const std::string& body, host::Component* host) {
    if (CurrentPoster()) {
        CurrentPoster()(url, body, host);
    }
}
