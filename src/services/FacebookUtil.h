#pragma once

#include "host/graph/Object.h"
#include "host/platform/Social.h"
#include "host/script/Function.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Device facts and device services for the scripts and the rest of the client: the device identifier, system and
// processor, screen density and size, settings pages, notification permission, clipboard, vibration and the
// support mail. The instance is the scripts' bridge to the social service (its results reach one registered
// function as an event name and a table) and sends the analytics events.
class FacebookUtil : public host::Object {
public:
    const host::ClassInfo& GetClass() const override;
    static FacebookUtil& Instance();

    void RegisterRcvListener(host::script::Function luaFunction) { _luaCallback = std::move(luaFunction); }
    void InitSDK();
    void Login();
    bool IsLogined();
    void Logout();
    std::string GetAceessToken();
    std::string GetUserId();
    bool CheckFBToken();
    void GetProfile(const std::string& strFields);
    void GetTokenForBusiness();
    bool hasUserFriendPermission();
    // Pages through the friends who use the application; an empty `after` starts a new walk.
    void GetInstalledFriend(const std::string& after);
    void Share(const std::string& url, host::script::Function callback);
    void Share_callback_contain_cancel(const std::string& url, host::script::Function callback);
    void inviteDlg(const std::string& title, const std::string& message, host::script::Function callback);
    void appRequest(const std::string& to, const std::string& title, const std::string& message,
                    host::script::Function callback);

    static void LogEvent(const std::string& logEvent, const nlohmann::json& parameters,
                         std::optional<float> valueToSum);
    static void LogPurchase(const std::string& logEvent, float valueToSum, const nlohmann::json& parameters);
    static void LogGAEvent(const std::string& logEvent, const nlohmann::json& parameters);
    static void LogGAPurchaseEvent(const std::string& product, const std::string& currency, float price);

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
    static void ATTAuthorize() {}
    static void RegisterNotificationListener() {}
    static void EnablePauseBlur(bool /*enable*/) {}
    static void GoToLocationSetting(const std::string& /*detail*/) {}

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

private:
    void OnInitComplete();
    void Send(const std::string& event, const nlohmann::json& table);
    void OnFriendsPage(const std::optional<host::Social::Result>& result);
    void EndFriendsWalk(const std::string& status);
    void ShareLink(const std::string& url, host::script::Function callback, bool callOnCancel);
    void SendAppRequest(const std::string& message, const std::optional<std::vector<std::string>>& to,
                        const std::string& title, host::script::Function callback, bool needsRequestId);

    host::script::Function _luaCallback;
    std::map<std::string, std::string> _cachedFriends;
};
