#include "host/platform/Device.h"

#include "host/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <string_view>
#include <thread>

extern char** environ;

namespace host {

namespace {

constexpr std::array<std::string_view, 3> kOpenableSchemes{"https://", "http://", "mailto:"};

bool Openable(const std::string& url) {
    for (std::string_view scheme : kOpenableSchemes) {
        if (url.starts_with(scheme)) {
            return true;
        }
    }
    return false;
}

class DesktopDevice : public Device::Backend {
public:
    void Vibrate(int64_t) override {}

    void OpenUrl(const std::string& url) override {
        if (!Openable(url)) {
            LogError("refused to open \"{}\": only web and mail addresses are opened", url);
            return;
        }
        std::string program = "xdg-open";
        std::string argument = url;
        std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            LogWarning("no desktop opener for \"{}\"", url);
        }
        // The opener hands the address on and exits; reap it off the main thread.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    }
};

std::unique_ptr<Device::Backend>& Installed() {
    static std::unique_ptr<Device::Backend> backend;
    return backend;
}

}  // namespace

void Device::Install(std::unique_ptr<Backend> backend) {
    Installed() = std::move(backend);
}

Device::Backend& Device::Current() {
    static DesktopDevice desktop;
    return Installed() ? *Installed() : desktop;
}

}  // namespace host
