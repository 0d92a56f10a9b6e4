#pragma once

#include "host/graph/Component.h"
#include "host/script/Function.h"

#include <string>

// Sharing through the application's share plugin: each operation is one call of the plugin's static method of
// the same purpose. A failing call is raised to the caller.
class InviteFriend {
public:
    static constexpr const char* _androidPluginClass = "plugin.invite.InviteFriend";

    static void openSMS(const std::string& text);
    static void openWhatsApp(const std::string& text);
    static void openFacebookMsg(const std::string& text);
    static void openEMail(const std::string& text, const std::string& subject);
    static void openInstagram(const std::string& text);
    static void openTumblr(const std::string& text);
    static void openTwitter(const std::string& text);
    // The plugin takes the text alone.
    static void openTelegram(const std::string& text, const std::string& url);
    static void openDiscord(const std::string& text);
    static void openPinterest(const std::string& desc, const std::string& imgUrl, const std::string& link);
    static void openFacebook(const std::string& text);
    static void commonShareWithImage(const std::string& desc, const std::string& imgPath);
    static void Toast(const std::string& text);

    static bool IsFacebookMsgInstalled();
    static bool IsWhatsappInstalled();
    static bool IsFacebookInstalled();
    static bool IsTwitterInstalled();
    static bool IsTelegramInstalled();
    static bool IsDiscordInstalled();
    static bool IsSMSEnabled();
    static bool IsEmailEnabled();
};

// The scripts' entry to the support desk. No desk is connected here: the desk operations do nothing; the one
// persistent component and the hint function are kept.
class ZendeskManager : public host::Component {
public:
    using IOSCallBack = void (*)(int32_t);

    static void init();
    static void setUserInfo(const std::string&, const std::string&) {}
    static void openHelpCenter() {}
    static void openRequestList(const std::string&) {}
    static void CheckHasHintCount() {}
    static void SetHintCallBack(host::script::Function func);
    // Hands the desk's hint count to the hint function, when one is set.
    static void iosFunc(int32_t value);

    static ZendeskManager* instance();
    // Forgets the component and the function (tests).
    static void Reset();
};
