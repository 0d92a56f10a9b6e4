#include "host/platform/Identity.h"

#include "host/core/Log.h"

#include <nlohmann/json.hpp>

namespace host {

namespace {

constexpr const char* kNoService = "no account sign-in service on this device";

class DesktopSignIn : public AccountSignIn::Backend {
public:
    void SetConfiguration(const AccountSignIn::Configuration& configuration) override {
        configuration_ = configuration;
    }
    AccountSignIn::Configuration& configuration() override { return configuration_; }
    void SignIn(AccountSignIn::Done done) override {
        AccountSignIn::Answer answer;
        answer.failure = AccountSignIn::Failure{"DeveloperError", kNoService};
        answer.failureText = kNoService;
        done(answer);
    }
    void SignOut() override {}

private:
    AccountSignIn::Configuration configuration_;
};

class DesktopAttribution : public Attribution::Backend {
public:
    void Init(const std::string&, const std::string&, const std::string&) override {}
    void SubscribeDeepLink(Attribution::DeepLinkHandler) override {}
    void SetInviteTemplate(const std::string&) override {}
    void Start() override {}
    void GenerateInviteLink(const std::map<std::string, std::string>&, const std::string&) override {}
    void SetCustomerUserId(const std::string&) override {}
    void DebugLog(const std::string& method, const std::string& message) override {
        LogInfo("{}: {}", method, message);
    }
};

template <typename Backend>
std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

}  // namespace

void AccountSignIn::Install(std::unique_ptr<Backend> backend) {
    Installed<Backend>() = std::move(backend);
}

AccountSignIn::Backend& AccountSignIn::Current() {
    static DesktopSignIn desktop;
    return Installed<Backend>() ? *Installed<Backend>() : desktop;
}

void Attribution::Install(std::unique_ptr<Backend> backend) {
    Installed<Backend>() = std::move(backend);
}

Attribution::Backend& Attribution::Current() {
    static DesktopAttribution desktop;
    return Installed<Backend>() ? *Installed<Backend>() : desktop;
}

Attribution::DeepLink Attribution::ParseDeepLink(const std::string& response) {
    DeepLink link;
    const nlohmann::json json = nlohmann::json::parse(response, nullptr, false);
    if (!json.is_object()) {
        return link;
    }
    const std::string status =
        json.value("status", nlohmann::json()).is_string() ? json["status"].get<std::string>() : std::string();
    link.status = status == "FOUND"       ? DeepLinkStatus::Found
                  : status == "NOT_FOUND" ? DeepLinkStatus::NotFound
                                          : DeepLinkStatus::Error;
    if (const auto deferred = json.find("is_deferred"); deferred != json.end() && deferred->is_boolean()) {
        link.deferred = deferred->get<bool>();
    }
    if (const auto value = json.find("deep_link_value"); value != json.end() && value->is_string()) {
        link.value = value->get<std::string>();
    }
    return link;
}

}  // namespace host
