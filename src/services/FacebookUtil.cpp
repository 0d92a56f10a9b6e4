/*
 * Answers device questions and starts platform actions by forwarding to the host layer, through
 * static methods that keep no results between calls. Two answers are worked out here: the API
 * level is cut from the operating system's description and then parsed, and the screen diagonal is
 * derived from the pixel size and the mean density. Clipboard, vibration and mail go to static
 * Java methods named by class and method.
 */
#include "services/FacebookUtil.h"

#include "framework/LogWriter.h"
#include "host/core/Log.h"
#include "host/platform/Android.h"
#include "host/platform/Application.h"
#include "host/render/Screen.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <regex>

namespace {

// CallStatic is given its Java target as text, so a class or method renamed on the Java side must
// be renamed here too.
constexpr const char* kDeepLinkClass = "com.nelvaro.deeplink.DeepLinkActivity";
constexpr const char* kUtilClass = "plugin.util";
constexpr const char* kDefaultApiLevel = "12";
constexpr float kUnknownInches = 5.0f;

enum DpiType { kHorizontal = 1, kVertical = 2, kMean = 3 };

}  // namespace

std::string FacebookUtil::GetUniqueID() {
    return host::Application::deviceUniqueIdentifier();
}

std::string FacebookUtil::APILevel() {
    return ApiLevelOf(host::Application::operatingSystem());
}

// The first match wins and its four-character prefix is cut off: a description containing "API-33"
// gives "33".
std::string FacebookUtil::ApiLevelOf(const std::string& system) {
    static const std::regex marker("API-[0-9]+");
    std::smatch match;
    if (std::regex_search(system, match, marker)) {
        return match.str().substr(4);
    }
    return kDefaultApiLevel;
}

// ApiLevelOf yields digits only, so its text fails here just when it does not fit 32 bits: "33"
// gives 33, "99999999999" gives 0 and a warning.
int32_t FacebookUtil::LevelNumber(const std::string& level) {
    int32_t value = 0;
    if (std::from_chars(level.data(), level.data() + level.size(), value).ec != std::errc()) {
        host::LogWarning("API level \"{}\" is out of range", level);
        return 0;
    }
    return value;
}

std::string FacebookUtil::Processor() {
    return host::Application::processorType();
}

std::string FacebookUtil::GetAppVersion() {
    return host::Application::version();
}

void FacebookUtil::GoToDeviceSettings(const std::string& action) {
    host::Android::Current().OpenSettings(action, {});
}

void FacebookUtil::GoToNotificationSetting() {
    host::Android::Current().OpenSettings("ACTION_APP_NOTIFICATION_SETTINGS", "EXTRA_APP_PACKAGE");
}

bool FacebookUtil::IsNotificationOn() {
    try {
        return host::Android::Current().AreNotificationsEnabled();
    } catch (const host::Android::Failure& e) {
        LogWriter::LuaPrint(std::string("IsNotificationOn Exception:") + e.what());
        // When the permission cannot be read, callers are told that notifications are on.
        return true;
    }
}

void FacebookUtil::CopyTextToClipboard(const std::string& text) {
    host::Android::Current().CallStatic(kDeepLinkClass, "CopyTextToClipboard", {host::Android::Activity{}, text});
}

void FacebookUtil::CallVibrate(int32_t) {
    host::Android::Current().CallStatic(kDeepLinkClass, "CallVibrate", {host::Android::Activity{}});
}

float FacebookUtil::GetDPI(int32_t dpiType) {
    const auto metrics = host::Android::Current().Metrics();
    switch (dpiType) {
        case kHorizontal:
            return metrics.xdpi;
        case kVertical:
            return metrics.ydpi;
        case kMean:
            return (metrics.xdpi + metrics.ydpi) * 0.5f;
        default:
            return host::Screen::dpi();
    }
}

float FacebookUtil::GetInch() {
    LogWriter::LuaPrint("IntPtr.Size " + std::to_string(sizeof(void*)));
    const float dpi = GetDPI(kMean);
    // The smallest positive float as the bound catches a density of zero or below, which could not
    // serve as a divisor.
    if (dpi < std::numeric_limits<float>::denorm_min()) {
        return kUnknownInches;
    }
    // 32-bit arithmetic that wraps rather than overflows.
    const auto w = static_cast<uint32_t>(host::Screen::width());
    const auto h = static_cast<uint32_t>(host::Screen::height());
    const auto squares = static_cast<int32_t>(w * w + h * h);
    // For 1080 by 2400 pixels at 400 dpi, the root of 6926400 is about 2632, which gives roughly
    // 6.6 inches.
    return std::sqrt(static_cast<float>(squares)) / dpi;
}

void FacebookUtil::SendEmail(const std::string& subject, const std::string& userId, const std::string& address,
                             const std::string& content, bool with_log) {
    const std::string line = subject + " ver: " + host::Application::version() +
                             " os: " + host::Application::operatingSystem() +
                             " model: " + host::Application::deviceModel() + " id: " + userId;
    const std::string archive = LogWriter::CompressLog();
    // The values are passed by position, in an order that differs from this method's own
    // parameters.
    host::Android::Current().CallStatic(kUtilClass, "SendEmail", {line, content, address, archive, with_log});
}
