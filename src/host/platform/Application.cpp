#include "host/platform/Application.h"

#include "host/core/Files.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <string_view>

namespace host {

namespace {

constexpr const char* kFolderName = "vossel";
constexpr const char* kProductName = "Vossel";
constexpr const char* kIdentifier = "com.vossel.game";
constexpr const char* kDefaultVersion = "1.0.0";
constexpr const char* kDeviceIdFile = "device_id";
constexpr int kDeviceIdBytes = 16;

struct Values {
    std::mutex mutex;
    std::string dataPath;
    std::string streamingPath;
    std::string version = kDefaultVersion;
    std::string deviceId;
    std::atomic<int> reachability{static_cast<int>(NetworkReachability::ViaLocalAreaNetwork)};
    std::atomic<bool> quit{false};
};

Values& Current() {
    static Values values;
    return values;
}

// $XDG_DATA_HOME/vossel, else ~/.local/share/vossel.
std::string DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/" + kFolderName;
    }
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/" + kFolderName;
}

std::string NewDeviceId() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < kDeviceIdBytes; ++i) {
        id += fmt::format("{:02x}", device() & 0xffu);
    }
    return id;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string Application::persistentDataPath() {
    auto& v = Current();
    std::lock_guard lock(v.mutex);
    if (v.dataPath.empty()) {
        v.dataPath = DefaultDataPath();
    }
    return v.dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    auto& v = Current();
    std::lock_guard lock(v.mutex);
    v.dataPath = std::move(path);
    v.deviceId.clear();
}

std::string Application::streamingAssetsPath() {
    auto& v = Current();
    std::lock_guard lock(v.mutex);
    return v.streamingPath;
}

void Application::SetStreamingAssetsPath(std::string path) {
    auto& v = Current();
    std::lock_guard lock(v.mutex);
    v.streamingPath = std::move(path);
}

std::string Application::version() {
    auto& v = Current();
    std::lock_guard lock(v.mutex);
    return v.version;
}

void Application::SetVersion(std::string version) {
    auto& v = Current();
    std::lock_guard lock(v.mutex);
    v.version = std::move(version);
}

std::string Application::productName() {
    return kProductName;
}

std::string Application::platformName() {
    return "Android";
}

std::string Application::deviceModel() {
    struct utsname name {};
    if (uname(&name) != 0) {
        return "desktop";
    }
    return std::string(name.machine);
}

std::string Application::operatingSystem() {
    struct utsname name {};
    if (uname(&name) != 0) {
        return "Linux";
    }
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string Application::processorType() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    constexpr std::string_view kModelName = "model name";
    for (std::string line; std::getline(cpuinfo, line);) {
        const auto colon = line.find(':');
        if (line.starts_with(kModelName) && colon != std::string::npos && colon + 2 <= line.size()) {
            return line.substr(colon + 2);
        }
    }
    return deviceModel();
}

std::string Application::identifier() {
    return kIdentifier;
}

std::string Application::deviceUniqueIdentifier() {
    const std::string folder = persistentDataPath();
    auto& v = Current();
    std::lock_guard lock(v.mutex);
    if (!v.deviceId.empty()) {
        return v.deviceId;
    }
    const auto path = files::fs::path(folder) / kDeviceIdFile;
    if (auto stored = files::ReadText(path); stored && !Trimmed(*stored).empty()) {
        v.deviceId = Trimmed(*stored);
    } else {
        v.deviceId = NewDeviceId();
        files::WriteAtomic(path, v.deviceId);
    }
    return v.deviceId;
}

NetworkReachability Application::internetReachability() {
    return static_cast<NetworkReachability>(Current().reachability.load());
}

void Application::Quit() {
    Current().quit.store(true);
}

bool Application::quitRequested() {
    return Current().quit.load();
}
}  // namespace host
