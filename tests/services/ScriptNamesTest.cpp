/*
 * Checks that the bridges offer the scripts each listed member under the exact name the scripts
 * use. A table pairs a Lua expression for the owner with its member names, and the test evaluates
 * every pair in one Lua state and expects a function. Nothing listed is called, so a pass speaks
 * for the names and not for the behaviour.
 */
#include "host/script/LuaState.h"
#include "net/Register.h"
#include "services/Register.h"
#include "support/HostFixture.h"

#include <memory>

namespace {

// Every member the bridges offer the scripts, by the name the scripts use.
struct Members {
    const char* owner;  // a global class table, or an expression giving an instance
    // Names are compared exactly, including case.
    std::vector<const char*> names;
};

// Members called on a class table and methods called on an instance have separate entries, because
// the second kind is looked up through an expression such as FacebookUtil.Instance. The spellings
// are what scripts depend on: "GetAceessToken" or "SetConvertionCallback" must not be tidied here
// or in a bridge alone. A member added to a bridge is not covered until it is listed.
const Members kMembers[] = {
    {"FacebookUtil",
     {"LogEvent",
      "LogPurchase",
      "LogGAEvent",
      "LogGAPurchaseEvent",
      "GetUniqueID",
      "GetIOSUniqueID",
      "GetFinalUniqueID",
      "Get_IOS_IDFV",
      "Get_IOS_IDFA",
      "GetTopView",
      "APILevel",
      "APILevelD",
      "Check64Bit",
      "Processor",
      "GetAppVersion",
      "RemoteNotificationTypes",
      "UserInterfaceStyle",
      "IsAttNeedToPopup",
      "CanSendEmail",
      "ATTAuthorize",
      "RegisterNotificationListener",
      "EnablePauseBlur",
      "GoToLocationSetting",
      "GoToDeviceSettings",
      "GoToNotificationSetting",
      "IsNotificationOn",
      "CopyTextToClipboard",
      "CallVibrate",
      "GetDPI",
      "GetInch",
      "SendEmail",
      "New"}},
    {"FacebookUtil.Instance",
     {"RegisterRcvListener", "InitSDK", "Login", "IsLogined", "Logout", "GetAceessToken", "GetUserId", "CheckFBToken",
      "GetProfile", "GetTokenForBusiness", "hasUserFriendPermission", "GetInstalledFriend", "Share",
      "Share_callback_contain_cancel", "inviteDlg", "appRequest"}},
    {"GoogleSignInUtil", {"New"}},
    {"GoogleSignInUtil.Instance",
     {"RegisterRcvListener", "LoginGoogle", "GetAceessToken", "GetUserId", "OnSignOut", "Update"}},
    {"SignInWithApple", {"GetInstance"}},
    {"SignInWithApple.GetInstance()", {"ReqLogin", "Login", "CheckAuth", "OnLoginCallback", "OnAuthCallback"}},
    {"AppsFlyerUtil",
     {"GenerateInviteLink", "SetConvertionCallback", "RcvConversionData", "GetConversionData", "SetUserID",
      "SetDeepLinkCallback", "GetDeepLink", "New"}},
    {"InviteFriend",
     {"openSMS",
      "openWhatsApp",
      "openFacebookMsg",
      "openEMail",
      "openInstagram",
      "openTumblr",
      "openTwitter",
      "openTelegram",
      "openDiscord",
      "openPinterest",
      "openFacebook",
      "commonShareWithImage",
      "Toast",
      "IsFacebookMsgInstalled",
      "IsWhatsappInstalled",
      "IsFacebookInstalled",
      "IsTwitterInstalled",
      "IsTelegramInstalled",
      "IsDiscordInstalled",
      "IsSMSEnabled",
      "IsEmailEnabled",
      "New"}},
    {"ZendeskManager",
     {"init", "setUserInfo", "openHelpCenter", "openRequestList", "CheckHasHintCount", "SetHintCallBack", "iosFunc",
      "op_Equality"}},
    {"LocalNotification",
     {"SendNotification", "SendRepeatingNotification", "CancelNotification", "ClearNotifications", "CreateChannel",
      "New"}},
};

// Uses the plain host fixture, so the test registers the classes and makes its own Lua state.
class ScriptNamesTest : public vossel::testing::HostTest {};

TEST_F(ScriptNamesTest, EveryMemberIsThereUnderItsName) {
    // The classes are registered before the Lua state is created, so that the new state has their
    // tables.
    Vossel::RegisterServiceClasses();
    Vossel::RegisterNetClasses();
    host::GameObject::Create("GameManager");
    host::script::LuaState lua;
    for (const Members& members : kMembers) {
        for (const char* name : members.names) {
            // The owner is put in brackets because it may be a call. For the Apple entry the chunk
            // reads type((SignInWithApple.GetInstance()).ReqLogin), evaluated afresh for each
            // name. __eval is a global that each round replaces.
            lua.DoString(std::string("function __eval() return type((") + members.owner + ")." + name + ") end");
            // The expectation does not stop the loop, so one run names all the members that are
            // not functions.
            EXPECT_EQ(lua.GetFunction("__eval").Invoke<std::string>(), "function") << members.owner << "." << name;
        }
    }
    // The shared instances are fields, and the game manager's services are members of the component.
    lua.DoString(
        "function __eval() return type(FacebookUtil.Instance) .. type(GoogleSignInUtil.Instance) .. "
        "type(Vossel.GameManager.WriteAllBytes) end");
    // Three type names joined without a separator: userdata for both instances, and nil because
    // WriteAllBytes is not on the GameManager class table.
    EXPECT_EQ(lua.GetFunction("__eval").Invoke<std::string>(), "userdatauserdatanil");
    lua.DoString("function __eval() return GoogleSignInUtil.Instance.webClientId end");
    // The client id has to be filled in without any script setting it.
    EXPECT_FALSE(lua.GetFunction("__eval").Invoke<std::string>().empty());
    lua.DoString("function __eval() return type(Vossel.GameManager.S_PauseStamp) end");
    EXPECT_EQ(lua.GetFunction("__eval").Invoke<std::string>(), "number");
}

}  // namespace
