/*
 * Hands links and application launches to the platform. Launching tries the installed application
 * first and falls back to a link, which goes through OpenURL. Platform failures are caught and
 * logged where there is a fallback answer, but inAppRate lets them reach its caller.
 */
#include "framework/CommonUtils.h"
#include "host/core/Log.h"
#include "host/platform/Android.h"
#include "host/platform/Device.h"

namespace {

constexpr const char* kDeepLinkClass = "com.nelvaro.deeplink.DeepLinkActivity";
constexpr const char* kUtilClass = "plugin.util";

}  // namespace

void CommonUtils::OpenURL(const std::string& url) {
    host::Device::OpenUrl(url);
}

void CommonUtils::OpenExternalApp(const std::string& pkgName, const std::string& intent, const std::string& failLink) {
    if (pkgName.empty()) {
        return;
    }
    auto& android = host::Android::Current();
    // Covers both the query and the launch, so a failure in either reaches the fallback link
    // below. A successful launch returns before it.
    try {
        if (android.HasLaunchIntent(pkgName)) {
            // An intent needs the deep-link activity to carry it; without one the application's
            // plain launch intent is enough.
            if (!intent.empty()) {
                android.CallStatic(kDeepLinkClass, "OpenExternalApp", {pkgName, intent});
            } else {
                android.StartLaunchIntent(pkgName);
            }
            return;
        }
    } catch (const host::Android::Failure& e) {
        host::LogWarning("Exception: {}", e.what());
    }
    if (!failLink.empty()) {
        OpenURL(failLink);
    }
}

bool CommonUtils::HasAppInstalled(const std::string& pkgName) {
    if (pkgName.empty()) {
        return false;
    }
    try {
        return host::Android::Current().HasLaunchIntent(pkgName);
    } catch (const host::Android::Failure& e) {
        host::LogWarning("Exception: {}", e.what());
        // A query that fails counts as not installed.
        return false;
    }
}

void CommonUtils::inAppRate() {
    host::Android::Current().CallStatic(kUtilClass, "inAppRate", {});
}
