#include "puzzle/services/Utils.h"

#include "host/core/Log.h"
#include "host/platform/Application.h"
#include "host/platform/Device.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

namespace minigame_6 {

namespace {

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

// "%20" for each character a mail address's parts may not carry as they are.
std::string MailEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("-._~@").find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

}  // namespace

void Utils::CallVibrateSec(int64_t miSec) {
    host::Device::Vibrate(miSec);
}

void Utils::CallVibrate(int32_t id) {
    CallVibrateSec(id == kStrongEffectId ? kStrongEffectMs : kOtherEffectMs);
}

void Utils::OpenEmailClient() {
    const std::string product = host::Application::productName();
    SendEmail(product, {}, supportAddress, "ProductName:" + product, false);
}

void Utils::SendEmail(const std::string& subject, const std::string&, const std::string& address,
                      const std::string& content, bool) {
    if (address.empty()) {
        host::LogWarning("no support address is set; the mail is not opened");
        return;
    }
    const std::string fullSubject = subject + " ver: " + host::Application::version();
    host::Device::OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", MailEscape(address), MailEscape(fullSubject), MailEscape(content)));
}

void Utils::OpenExternalApp(const std::string& package, const std::string&, const std::string& fallback) {
    if (package.empty()) {
        return;
    }
    // No other app can be launched from here: the fallback link stands in, as when the app is missing.
    if (!fallback.empty()) {
        host::Device::OpenUrl(fallback);
    }
}

bool Utils::HasAppInstalled(const std::string&) {
    return false;
}

std::string Utils::NumberSpFormat(double num, double max) {
    const double n = std::floor(num);
    if (n < 1) {
        return "0";
    }
    if (n > max) {
        return NumberShortM(n, false, false);
    }
    auto rest = static_cast<int64_t>(n);
    std::vector<int64_t> groups;
    while (rest >= 1) {
        groups.push_back(rest % 1000);
        rest /= 1000;
    }
    std::string text = fmt::format("{}", groups.back());
    for (auto group = groups.rbegin() + 1; group != groups.rend(); ++group) {
        text += fmt::format(",{:03}", *group);
    }
    return text;
}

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
        const auto tenth = static_cast<double>(unit / 10);
        text = fmt::format("{:.1f}", std::floor(num / tenth) / 10.0);
    }
    return TrimPointZero(std::move(text)) + suffix;
}

}  // namespace minigame_6
