/*
 * Passes vibration, mail and app requests on to the platform and formats numbers for display.
 * NumberSpFormat writes grouped digits up to a limit and turns to NumberShortM beyond it; that
 * picks plain digits, K, M or B by size, and NumberShort does the division and adds the suffix.
 */
#include "puzzle/services/Utils.h"

#include "framework/CommonUtils.h"
#include "host/core/Log.h"
#include "host/platform/Android.h"
#include "host/platform/Application.h"
#include "host/platform/Device.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

namespace minigame_6 {

namespace {

constexpr const char* kPluginClass = "plugin.util";
constexpr int64_t kStrongEffectId = 1520;
constexpr int64_t kStrongEffectMs = 200;
constexpr int64_t kOtherEffectMs = 100;
constexpr double kThousand = 1000.0;
constexpr double kMillion = 1000000.0;
constexpr double kBillion = 1000000000.0;

std::string TrimPointZero(std::string text) {
    if (text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text;
}

}  // namespace

void Utils::CallVibrateSec(int64_t miSec) {
    host::Device::Vibrate(miSec);
}

// Effect 1520 vibrates for 200 ms, any other id for 100 ms.
void Utils::CallVibrate(int32_t id) {
    CallVibrateSec(id == kStrongEffectId ? kStrongEffectMs : kOtherEffectMs);
}

void Utils::OpenEmailClient() {
    const std::string product = host::Application::productName();
    SendEmail(product, {}, supportAddress, "ProductName:" + product, false);
}

// The second and last arguments have no effect. The application's version is appended to the
// subject, and a plugin failure is logged and not passed to the caller.
void Utils::SendEmail(const std::string& subject, const std::string&, const std::string& address,
                      const std::string& content, bool) {
    if (address.empty()) {
        host::LogWarning("no support address is set; the mail is not opened");
        return;
    }
    // The application's plugin composes the mail; without it nothing happens.
    try {
        host::Android::Current().CallStatic(kPluginClass, "SendEmail",
                                            {subject + " ver: " + host::Application::version(), content, address, ""});
    } catch (const host::Android::Failure& e) {
        host::LogWarning("Exception: {}", e.what());
    }
}

void Utils::OpenExternalApp(const std::string& package, const std::string& intent, const std::string& fallback) {
    CommonUtils::OpenExternalApp(package, intent, fallback);
}

bool Utils::HasAppInstalled(const std::string& package) {
    return CommonUtils::HasAppInstalled(package);
}

std::string Utils::NumberSpFormat(double num, double max) {
    const double n = std::floor(num);
    // Covers fractions below 1, zero and negatives. It also ensures at least one group below,
    // which groups.back() needs.
    if (n < 1) {
        return "0";
    }
    if (n > max) {
        return NumberShortM(n, false, false);
    }
    auto rest = static_cast<int64_t>(n);
    std::vector<int64_t> groups;
    // Groups come out lowest first: 1005007 gives 7, 5, 1.
    while (rest >= 1) {
        groups.push_back(rest % 1000);
        rest /= 1000;
    }
    std::string text = fmt::format("{}", groups.back());
    // Only the leading group goes unpadded: the others need their zeros, or 1005007 would read
    // 1,5,7 and not 1,005,007.
    for (auto group = groups.rbegin() + 1; group != groups.rend(); ++group) {
        text += fmt::format(",{:03}", *group);
    }
    return text;
}

// Each limit belongs to the next band: with both flags false, 999 stays "999" and 1000 becomes
// "1K".
std::string Utils::NumberShortM(double num, bool nofrac, bool ceil) {
    if (num < kThousand) {
        return fmt::format("{}", static_cast<int64_t>(num));
    }
    if (num < kMillion) {
        return NumberShortK(num, nofrac, ceil);
    }
    if (num < kBillion) {
        return NumberShort(num, static_cast<int64_t>(kMillion), "M", nofrac, ceil);
    }
    return NumberShort(num, static_cast<int64_t>(kBillion), "B", nofrac, ceil);
}

std::string Utils::NumberShortK(double num, bool nofrac, bool ceil) {
    if (num < kThousand) {
        return fmt::format("{}", static_cast<int64_t>(num));
    }
    return NumberShort(num, static_cast<int64_t>(kThousand), "K", nofrac, ceil);
}

std::string Utils::NumberShort(double num, int64_t unit, const std::string& suffix, bool nofrac, bool ceil) {
    if (nofrac) {
        return fmt::format("{}", num / static_cast<double>(unit)) + suffix;
    }
    std::string text;
    if (ceil) {
        text = fmt::format("{:.2f}", num / static_cast<double>(unit));
        text.pop_back();
    } else {
        // Counting whole tenths of the unit rounds down, so a value is not shown as more than it
        // is: 1290 has 12 whole hundreds and gives "1.2K", and 999999 gives "999.9K", not "1000K".
        const auto tenth = static_cast<double>(unit / 10);
        text = fmt::format("{:.1f}", std::floor(num / tenth) / 10.0);
    }
    return TrimPointZero(std::move(text)) + suffix;
}

}  // namespace minigame_6
