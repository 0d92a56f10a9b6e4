#include "host/platform/Android.h"

#include "host/core/Log.h"
#include "host/platform/Device.h"
#include "host/render/Screen.h"

#include <fmt/format.h>

#include <cctype>

namespace host {

namespace {

constexpr const char* kUtilClass = "plugin.util";
constexpr const char* kDeepLinkClass = "com.nelvaro.deeplink.DeepLinkActivity";
constexpr int64_t kVibrationMilliseconds = 100;
constexpr size_t kMailTexts = 4;  // subject, content, address, a fourth text; an attach flag may follow
constexpr size_t kMailArguments = 5;

// Percent-encodes everything but the unreserved characters, for a mail address's query.
std::string MailEscape(const std::string& text) {
    std::string escaped;
    for (unsigned char byte : text) {
        if (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.' || byte == '~' || byte == '@') {
            escaped += static_cast<char>(byte);
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

const std::string& Text(const Android::Arguments& arguments, size_t index) {
    static const std::string empty;
    const auto* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return text ? *text : empty;
}

// No Android here: mail goes to the desktop's mail handler, vibration to the device, the rating prompt and
// notifications have nothing behind them and are dropped; any other class call fails.
class DesktopAndroid : public Android::Backend {
public:
    Android::Value CallStatic(const std::string& className, const std::string& method,
                              const Android::Arguments& arguments) override {
        if (className == kUtilClass && method == "SendEmail" &&
            (arguments.size() == kMailTexts || arguments.size() == kMailArguments)) {
            SendEmail(arguments);
            return {};
        }
        if (className == kUtilClass && method == "inAppRate") {
            return {};
        }
        if (className == kDeepLinkClass && method == "CallVibrate") {
            Device::Vibrate(kVibrationMilliseconds);
            return {};
        }
        if (method == "SetNotification" || method == "SetRepeatingNotification" || method == "CreateChannel" ||
            method == "CancelPendingNotification" || method == "ClearShowingNotifications") {
            return {};
        }
        throw Android::Failure(fmt::format("no Android class {} with {} on this host", className, method));
    }

    void OpenSettings(const std::string& actionField, const std::string&) override {
        LogInfo("no settings page {} on this host", actionField);
    }
    bool AreNotificationsEnabled() override { return false; }
    bool HasLaunchIntent(const std::string&) override { return false; }
    void StartLaunchIntent(const std::string& packageName) override {
        throw Android::Failure("no application " + packageName + " on this host");
    }
    Android::DisplayMetrics Metrics() override { return {Screen::dpi(), Screen::dpi()}; }

private:
    // Arguments: subject line, content, address, log archive path and, optionally, whether to attach the archive.
    // A mail address cannot carry an attachment, so the body names the archive.
    static void SendEmail(const Android::Arguments& arguments) {
        std::string body = Text(arguments, 1);
        const auto* attach = arguments.size() > kMailTexts ? std::get_if<bool>(&arguments[kMailTexts]) : nullptr;
        if (attach && *attach && !Text(arguments, 3).empty()) {
            body += "\n\nLog archive: " + Text(arguments, 3);
        }
        Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", MailEscape(Text(arguments, 2)),
                                    MailEscape(Text(arguments, 0)), MailEscape(body)));
    }
};

std::unique_ptr<Android::Backend>& Installed() {
    static std::unique_ptr<Android::Backend> backend;
    return backend;
}

}  // namespace

void Android::Install(std::unique_ptr<Backend> backend) {
    Installed() = std::move(backend);
}

Android::Backend& Android::Current() {
    static DesktopAndroid desktop;
    return Installed() ? *Installed() : desktop;
}

}  // namespace host
