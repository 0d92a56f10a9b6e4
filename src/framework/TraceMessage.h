#pragma once

#include <functional>
#include <string>

namespace host {
class Component;
}

// The form body of an analytics trace event, and the one way traces leave the client.
class TraceMessage {
public:
    static constexpr const char* kCollectorPath = "/maven-logwriter/trace/log/marrowfen/ver1";

    struct Device {
        int32_t eventTime = 0;
        std::string appVersion, os, deviceId, uniqueId, model, sysRelease;
    };
    static Device CurrentDevice();
    static std::string Build(const Device& device, const std::string& event, const std::string& arg);
    // The launch event: arg 2 without internet, else 1.
    static std::string Launch(const Device& device, bool internetReachable);
    static std::string CollectorUrl();

    // Posts a form body through the poster the network layer installs when it registers (its form POST);
    // before that, traces are discarded.
    using Poster = std::function<void(const std::string& url, const std::string& body, host::Component* host)>;
    static void SetPoster(Poster poster);
    static void Post(const std::string& url, const std::string& body, host::Component* host);
};
