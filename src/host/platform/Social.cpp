#include "host/platform/Social.h"

namespace host {

namespace {

class DesktopSocial : public Social::Backend {
public:
    bool IsInitialized() override { return false; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override { onInitComplete(); }
    void EnableAdvertiserTracking() override {}
    void LogInWithReadPermissions(const std::vector<std::string>&, Social::ResultHandler done) override {
        done(std::nullopt);
    }
    bool IsLoggedIn() override { return false; }
    void LogOut() override {}
    std::optional<Social::AccessToken> CurrentAccessToken() override { return std::nullopt; }
    void GraphGet(const std::string&, Social::ResultHandler done) override { done(std::nullopt); }
    void ShareLink(const std::string&, Social::ResultHandler done) override { done(std::nullopt); }
    void AppRequest(const std::string&, const std::optional<std::vector<std::string>>&, const std::string&,
                    Social::ResultHandler done) override {
        done(std::nullopt);
    }
    void LogAppEvent(const std::string&, std::optional<float>, const Social::Parameters&) override {}
    void LogPurchase(float, const std::string&, const Social::Parameters&) override {}
};

std::unique_ptr<Social::Backend>& Installed() {
    static std::unique_ptr<Social::Backend> backend;
    return backend;
}

}  // namespace

void Social::Install(std::unique_ptr<Backend> backend) {
    Installed() = std::move(backend);
}

Social::Backend& Social::Current() {
    static DesktopSocial desktop;
    return Installed() ? *Installed() : desktop;
}

}  // namespace host
