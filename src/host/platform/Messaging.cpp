#include "host/platform/Messaging.h"

namespace host {

namespace {

class DesktopMessaging : public Messaging::Backend {
public:
    void CheckDependencies(Messaging::CheckDone done) override { done(Messaging::Status::UnavailableMissing); }
    void SetAnalyticsCollection(bool) override {}
    void SetCrashOnUncaught(bool) override {}
    void Subscribe(Messaging::MessageHandler, Messaging::TokenHandler) override {}
    bool TokenRegistrationOnInit() override { return false; }
    void RequestToken(Messaging::TokenDone done) override { done(std::nullopt); }
};

class DesktopCrashReports : public CrashReports::Backend {
public:
    void Init(const std::string&) override {}
    void SetUserId(const std::string&) override {}
};

template <typename Backend>
std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

}  // namespace

const char* Messaging::StatusName(Status status) {
    switch (status) {
        case Status::Available:
            return "Available";
        case Status::UnavailableDisabled:
            return "UnavailableDisabled";
        case Status::UnavailableInvalid:
            return "UnavailableInvalid";
        case Status::UnavailableMissing:
            return "UnavailableMissing";
        case Status::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

void Messaging::Install(std::unique_ptr<Backend> backend) {
    Installed<Backend>() = std::move(backend);
}

Messaging::Backend& Messaging::Current() {
    static DesktopMessaging desktop;
    return Installed<Backend>() ? *Installed<Backend>() : desktop;
}

void CrashReports::Install(std::unique_ptr<Backend> backend) {
    Installed<Backend>() = std::move(backend);
}

CrashReports::Backend& CrashReports::Current() {
    static DesktopCrashReports desktop;
    return Installed<Backend>() ? *Installed<Backend>() : desktop;
}

}  // namespace host
