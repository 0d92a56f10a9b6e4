#pragma once

#include <cstdint>
#include <string>

// Device facts and device services for the scripts and the rest of the client: the device identifier, system and
// processor, screen density and size, settings pages, notification permission, clipboard, vibration and the
// support mail.
class FacebookUtil {
public:
    static std::string GetUniqueID();
    static std::string GetIOSUniqueID() { return GetUniqueID(); }
    static std::string GetFinalUniqueID() { return GetUniqueID(); }
    // Questions only another mobile platform asks; fixed answers here.
    static std::string Get_IOS_IDFV() { return {}; }
    static std::string Get_IOS_IDFA() { return {}; }
    static std::string GetTopView() { return {}; }
    static int32_t RemoteNotificationTypes() { return -1; }
    static int32_t UserInterfaceStyle() { return -1; }
    static bool IsAttNeedToPopup() { return false; }
    static bool CanSendEmail() { return true; }

    // The digits after "API-" in the system description, else "12".
    static std::string APILevel();
    static std::string ApiLevelOf(const std::string& systemDescription);
    static int32_t APILevelD() { return LevelNumber(APILevel()); }
    // The level as a number; 0 when it does not fit.
    static int32_t LevelNumber(const std::string& level);
    static bool Check64Bit() { return sizeof(void*) == 8; }
    static std::string Processor();
    static std::string GetAppVersion();

    static void GoToDeviceSettings(const std::string& action);
    static void GoToNotificationSetting();
    static bool IsNotificationOn();
    static void CopyTextToClipboard(const std::string& text);
    static void CallVibrate(int32_t eID);
    // 1: horizontal dpi, 2: vertical, 3: their mean, anything else: the screen density.
    static float GetDPI(int32_t dpiType);
    // The screen's diagonal in inches; 5 when the density is unknown.
    static float GetInch();
    // Writes the log archive and hands the mail to the platform, which attaches the archive when `with_log`.
    static void SendEmail(const std::string& subject, const std::string& userId, const std::string& address,
                          const std::string& content, bool with_log);
};
