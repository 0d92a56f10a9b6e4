#pragma once

#include <cstdint>
#include <string>

namespace minigame_6 {

// Device helpers and the number texts the screens show.
class Utils {
public:
    Utils() = delete;

    static void CallVibrateSec(int64_t miSec);
    static void CallVibrate(int32_t id);
    static void OpenEmailClient();
    static void SendEmail(const std::string& subject, const std::string& userid, const std::string& address,
                          const std::string& content, bool useZip);
    static void OpenExternalApp(const std::string& package, const std::string& intent = {},
                                const std::string& fallback = {});
    static bool HasAppInstalled(const std::string& package);

    // 12345 -> "12,345"; above `max` the short form ("1.2M"); below 1, "0".
    static std::string NumberSpFormat(double num, double max);
    static std::string NumberShortM(double num, bool nofrac, bool ceil);
    static std::string NumberShortK(double num, bool nofrac, bool ceil);
    static std::string NumberShort(double num, int64_t unit, const std::string& suffix, bool nofrac, bool ceil);

    // The support address the mail goes to; a setting of the app.
    static inline std::string supportAddress;
};

}  // namespace minigame_6
