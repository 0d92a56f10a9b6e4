#include "host/platform/Analytics.h"

namespace host {

namespace {

class DesktopAnalytics : public Analytics::Backend {
public:
    void LogEvent(const std::string&, const Analytics::Parameters&) override {}
};

std::unique_ptr<Analytics::Backend>& Installed() {
    static std::unique_ptr<Analytics::Backend> backend;
    return backend;
}

}  // namespace

void Analytics::Install(std::unique_ptr<Backend> backend) {
    Installed() = std::move(backend);
}

Analytics::Backend& Analytics::Current() {
    static DesktopAnalytics desktop;
    return Installed() ? *Installed() : desktop;
}

}  // namespace host
