#include "host/platform/Advertising.h"

namespace host {

namespace {

// No ad service on the desktop: requests are accepted and nothing ever becomes ready.
class DesktopAdvertising : public Advertising::Backend {
public:
    void SetExtraParameter(const std::string&, const std::string&) override {}
    void SetSdkKey(const std::string&) override {}
    void Initialize() override {}
    // The handler is dropped uncalled, so nothing may wait for readiness before going on.
    void SubscribeReady(Advertising::ReadyHandler) override {}
    void SubscribeAds(Advertising::AdHandler) override {}
    void SetHasUserConsent(bool) override {}
    void Load(Advertising::Format, const std::string&) override {}
    bool IsReady(Advertising::Format, const std::string&) override { return false; }
    void Show(Advertising::Format, const std::string&) override {}
    void CreateBanner(const std::string&, Advertising::BannerPosition) override {}
    void MoveBanner(const std::string&, Advertising::BannerPosition) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, float, float, float, float) override {}
    void SetMuted(bool) override {}
};

std::unique_ptr<Advertising::Backend>& Installed() {
    static std::unique_ptr<Advertising::Backend> backend;
    return backend;
}

}  // namespace

// The previous backend is destroyed here, so references obtained from Current() before this call
// no longer hold, and subscriptions made on it do not carry over.
void Advertising::Install(std::unique_ptr<Backend> backend) {
    Installed() = std::move(backend);
}

// Looked up at each call, so a change of backend takes effect at once. The desktop object is
// static and is still there when nullptr is installed.
Advertising::Backend& Advertising::Current() {
    static DesktopAdvertising desktop;
    return Installed() ? *Installed() : desktop;
}

}  // namespace host
