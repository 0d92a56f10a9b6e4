/*
 * Describes the service classes to the script layer and gives GameManager its hooks into them.
 * Each Describe function takes a Class object and binds script names to C++ members, by pointer
 * where one fits and by lambda where an overload or a type has to be settled first.
 * RegisterServiceClasses passes these functions on once per process, after the framework classes.
 * The quoted names are what scripts use, so changing one breaks scripts even though the C++ still
 * builds.
 */
#include "services/Register.h"

#include "framework/GameManager.h"
#include "framework/Register.h"
#include "host/render/UIVertex.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "services/AppsFlyerUtil.h"
#include "services/FacebookUtil.h"
#include "services/GoogleSignInUtil.h"
#include "services/InteAdManager.h"
#include "services/InviteFriend.h"
#include "services/LocalNotification.h"
#include "services/SignInWithApple.h"

#include <utility>
#include <vector>

namespace host::script {
// Marks the classes whose constructors below return an object by value instead of a pointer to a
// kept one. A specialisation has to be declared before the first use that would instantiate the
// general template, so these stand above the Describe functions.
template <>
struct IsValueClass<LocalNotification> : std::true_type {};
template <>
struct IsValueClass<InviteFriend> : std::true_type {};
template <>
struct IsValueClass<AppsFlyerUtil> : std::true_type {};
}  // namespace host::script

namespace Vossel {

namespace {

using host::script::Class;
using host::script::Defaults;
using host::script::Describe;
using host::script::DescribeHidden;
using Fn = host::script::Function;

// Needs a Class variable named c in scope, and is undefined again after the one function that uses
// it. The getter's deduced return type is not a reference, so scripts get a copy of the text and
// change the field only through the setter.
#define VOSSEL_AD_TEXT(NAME, FIELD) \
    c.Property(                     \
        NAME, [](InteAdManager& m) { return m.FIELD; }, [](InteAdManager& m, const std::string& v) { m.FIELD = v; })

void DescribeInteAdManager(Class<InteAdManager>& c) {
    // Returns an address, so scripts work on the shared manager itself and not on a copy.
    c.Static("getInstance", [] { return &InteAdManager::getInstance(); });
    // Instances made by scripts live as long as the process, as the shared one does.
    c.Constructor([] {
        static std::vector<std::unique_ptr<InteAdManager>> made;
        // The vector owns each object through a unique_ptr, so the pointer handed out stays valid
        // when the vector grows and moves its elements.
        made.push_back(std::make_unique<InteAdManager>());
        return made.back().get();
    });
    VOSSEL_AD_TEXT("MaxSdkKey", _MaxSdkKey);
    VOSSEL_AD_TEXT("MaxRewardUnit", _MaxRewardUnit);
    VOSSEL_AD_TEXT("MaxInterstitialUnit", _MaxInterstitialUnit);
    VOSSEL_AD_TEXT("MaxBannerUnit", _MaxBannerUnit);
    VOSSEL_AD_TEXT("IronSourceAd", _IronSourceAd);
    VOSSEL_AD_TEXT("ADMobRewardUnit", _ADMobRewardUnit);
    VOSSEL_AD_TEXT("ADMobInterstitialUnit", _ADMobInterstitialUnit);
    c.WriteOnly("MaxTryTimes", [](InteAdManager& m, int32_t v) { m.maxTryTimes = v; });
    c.Method("Init", &InteAdManager::Init);
    c.Method("InitializedState", &InteAdManager::InitializedState);
    // Defaults fills the trailing parameters: when a script leaves out the last argument, it
    // arrives as true.
    c.Method("ConsentInitialize", &InteAdManager::ConsentInitialize, Defaults(true));
    c.Method("PrepareAds", &InteAdManager::PrepareAds);
    c.Method("PrepareIntes", &InteAdManager::PrepareIntes);
    c.Method("VideoInitialized", &InteAdManager::VideoInitialized);
    c.Method("isAvailable", &InteAdManager::isAvailable);
    c.Method("isInteAvailable", &InteAdManager::isInteAvailable);
    // A script may leave out any of the three functions from the end; a missing one arrives as an
    // empty Function, which tests false.
    c.Method("showRewardedVideo", &InteAdManager::showRewardedVideo, Defaults(Fn(), Fn(), Fn()));
    c.Method("showInterstitial", &InteAdManager::showInterstitial, Defaults(Fn(), Fn()));
    c.Method("showBanner", &InteAdManager::showBanner);
    c.Method("hideBanner", &InteAdManager::hideBanner);
    c.Method("SetMuted", &InteAdManager::SetMuted);
    c.Method("SetAdRevenueListener", &InteAdManager::SetAdRevenueListener);
    // The adsPause hook set in RegisterServiceClasses calls this same method on the shared
    // instance.
    c.Method("OnApplicationPause", &InteAdManager::OnApplicationPause);
}

#undef VOSSEL_AD_TEXT

void DescribeFacebookUtilSocial(Class<FacebookUtil>& c) {
    using F = FacebookUtil;
    c.StaticProperty("Instance", [] { return &F::Instance(); });
    // Objects made here are separate from the shared Instance, and the static vector keeps them
    // until the process ends, so a script never holds a pointer to a deleted one.
    c.Constructor([] {
        static std::vector<std::unique_ptr<F>> made;
        made.push_back(std::make_unique<F>());
        return made.back().get();
    });
    c.Method("RegisterRcvListener", &F::RegisterRcvListener);
    c.Method("InitSDK", &F::InitSDK);
    c.Method("Login", &F::Login);
    c.Method("IsLogined", &F::IsLogined);
    c.Method("Logout", &F::Logout);
    c.Method("GetAceessToken", &F::GetAceessToken);
    c.Method("GetUserId", &F::GetUserId);
    c.Method("CheckFBToken", &F::CheckFBToken);
    c.Method("GetProfile", &F::GetProfile);
    c.Method("GetTokenForBusiness", &F::GetTokenForBusiness);
    c.Method("hasUserFriendPermission", &F::hasUserFriendPermission);
    c.Method("GetInstalledFriend", &F::GetInstalledFriend, Defaults(std::string()));
    c.Method("Share", &F::Share, Defaults(Fn()));
    c.Method("Share_callback_contain_cancel", &F::Share_callback_contain_cancel, Defaults(Fn()));
    c.Method("inviteDlg", &F::inviteDlg, Defaults(Fn()));
    c.Method("appRequest", &F::appRequest, Defaults(Fn()));
    // Left-out arguments arrive as a null JSON value and an empty optional, so a missing number
    // can be told from 0.
    c.Static("LogEvent", &F::LogEvent, Defaults(nlohmann::json(), std::optional<float>()));
    c.Static("LogPurchase", &F::LogPurchase, Defaults(nlohmann::json()));
    c.Static("LogGAEvent", &F::LogGAEvent, Defaults(nlohmann::json()));
    c.Static("LogGAPurchaseEvent", &F::LogGAPurchaseEvent);
}

// The full description of FacebookUtil: it runs the social half first and adds the device calls to
// the same Class object. Passing only the social function to Describe would leave scripts without
// everything below.
void DescribeFacebookUtilDevice(Class<FacebookUtil>& c) {
    DescribeFacebookUtilSocial(c);
    c.Static("GetUniqueID", &FacebookUtil::GetUniqueID);
    c.Static("GetIOSUniqueID", &FacebookUtil::GetIOSUniqueID);
    c.Static("GetFinalUniqueID", &FacebookUtil::GetFinalUniqueID);
    c.Static("Get_IOS_IDFV", &FacebookUtil::Get_IOS_IDFV);
    c.Static("Get_IOS_IDFA", &FacebookUtil::Get_IOS_IDFA);
    c.Static("GetTopView", &FacebookUtil::GetTopView);
    c.Static("APILevel", &FacebookUtil::APILevel);
    c.Static("APILevelD", &FacebookUtil::APILevelD);
    c.Static("Check64Bit", &FacebookUtil::Check64Bit);
    c.Static("Processor", &FacebookUtil::Processor);
    c.Static("GetAppVersion", &FacebookUtil::GetAppVersion);
    c.Static("RemoteNotificationTypes", &FacebookUtil::RemoteNotificationTypes);
    c.Static("UserInterfaceStyle", &FacebookUtil::UserInterfaceStyle);
    c.Static("IsAttNeedToPopup", &FacebookUtil::IsAttNeedToPopup);
    c.Static("CanSendEmail", &FacebookUtil::CanSendEmail);
    c.Static("ATTAuthorize", &FacebookUtil::ATTAuthorize);
    c.Static("RegisterNotificationListener", &FacebookUtil::RegisterNotificationListener);
    c.Static("EnablePauseBlur", &FacebookUtil::EnablePauseBlur);
    c.Static("GoToLocationSetting", &FacebookUtil::GoToLocationSetting);
    c.Static("GoToDeviceSettings", &FacebookUtil::GoToDeviceSettings);
    c.Static("GoToNotificationSetting", &FacebookUtil::GoToNotificationSetting);
    c.Static("IsNotificationOn", &FacebookUtil::IsNotificationOn);
    c.Static("CopyTextToClipboard", &FacebookUtil::CopyTextToClipboard);
    c.Static("CallVibrate", &FacebookUtil::CallVibrate);
    c.Static("GetDPI", &FacebookUtil::GetDPI, Defaults(0));
    c.Static("GetInch", &FacebookUtil::GetInch);
    // Four arguments from the puzzle's screens, five from the scripts.
    c.Static("SendEmail", &FacebookUtil::SendEmail, Defaults(std::string(), false));
}

void DescribeLocalNotification(Class<LocalNotification>& c) {
    using L = LocalNotification;
    // The class has only static members, so an object made by a script carries no state.
    c.Constructor([] { return LocalNotification(); });
    // SendNotification is overloaded, so its bare name has no single address; the lambda's
    // parameter list picks the overload. A lambda or function pointer does not carry the header's
    // default arguments, so Defaults repeats the false for sound.
    c.Static(
        "SendNotification",
        [](int64_t delay, const std::string& title, const std::string& message, const std::string& context,
           bool sound) { return L::SendNotification(delay, title, message, context, sound); },
        Defaults(false));
    // The same script name with the id in front. Five arguments can fit either form, and then the
    // second one differs: a text is the title of the form above, a number is the delay of this
    // one.
    c.Static(
        "SendNotification",
        [](int32_t id, int64_t delay, const std::string& title, const std::string& message, const std::string& context,
           bool sound) { return L::SendNotification(id, delay, title, message, context, sound); },
        Defaults(false));
    c.Static("SendRepeatingNotification", &L::SendRepeatingNotification);
    c.Static("CancelNotification", &L::CancelNotification);
    c.Static("ClearNotifications", &L::ClearNotifications);
    // Converts what scripts pass into what the C++ method takes: a Color into a Color32, and a
    // plain number into Importance, 4 becoming High. The defaults cover the last five parameters,
    // so identifier, name, description and colour are enough. They repeat those in
    // LocalNotification.h, and the two lists have to be kept in step.
    c.Static(
        "CreateChannel",
        [](const std::string& identifier, const std::string& name, const std::string& description,
           const host::Color& lightColor, bool enableLights, std::optional<std::string> soundName, int32_t importance,
           bool vibrate, std::optional<std::vector<int64_t>> pattern) {
            L::CreateChannel(identifier, name, description, host::Color32::From(lightColor), enableLights,
                             std::move(soundName), static_cast<L::Importance>(importance), vibrate, std::move(pattern));
        },
        Defaults(true, std::optional<std::string>(), static_cast<int32_t>(L::Importance::Default), true,
                 std::optional<std::vector<int64_t>>()));
}

void DescribeGoogleSignIn(Class<GoogleSignInUtil>& c) {
    using G = GoogleSignInUtil;
    c.StaticProperty("Instance", [] { return &G::Instance(); });
    // Instances made by scripts live as long as the process, as the shared one does.
    c.Constructor([] {
        static std::vector<std::unique_ptr<G>> made;
        made.push_back(std::make_unique<G>());
        return made.back().get();
    });
    c.Property("webClientId", &G::webClientId);
    c.Method("RegisterRcvListener", &G::RegisterRcvListener);
    c.Method("LoginGoogle", &G::LoginGoogle);
    c.Method("GetAceessToken", &G::GetAceessToken);
    c.Method("GetUserId", &G::GetUserId);
    c.Method("OnSignOut", &G::OnSignOut);
    c.Method("Update", &G::Update);
}

void DescribeSignInWithApple(Class<SignInWithApple>& c) {
    using S = SignInWithApple;
    // Manager has to be described before this class, which is why RegisterServiceClasses starts
    // with the framework classes.
    c.Extends<Manager>();
    c.ComponentConstructor();
    c.Static("GetInstance", &S::GetInstance);
    c.Method("ReqLogin", &S::ReqLogin);
    c.Method("Login", &S::Login);
    c.Method("CheckAuth", &S::CheckAuth);
    c.Method("OnLoginCallback", &S::OnLoginCallback);
    c.Method("OnAuthCallback", &S::OnAuthCallback);
    // The two answer handlers are bound twice: above as methods that scripts can call, and here as
    // messages, for a sender that reaches them by name with a text. Both names have to stay as the
    // sender spells them.
    c.Message("OnLoginCallback", &S::OnLoginCallback);
    c.Message("OnAuthCallback", &S::OnAuthCallback);
}

void DescribeAppsFlyerUtil(Class<AppsFlyerUtil>& c) {
    using A = AppsFlyerUtil;
    c.Constructor([] { return AppsFlyerUtil(); });
    c.Static("GenerateInviteLink", &A::GenerateInviteLink, Defaults(std::string()));
    c.Static("SetConvertionCallback", &A::SetConvertionCallback);
    c.Static("RcvConversionData", &A::RcvConversionData);
    c.Static("GetConversionData", &A::GetConversionData);
    c.Static("SetUserID", &A::SetUserID);
    c.Static("SetDeepLinkCallback", &A::SetDeepLinkCallback);
    c.Static("GetDeepLink", &A::GetDeepLink);
}

void DescribeInviteFriend(Class<InviteFriend>& c) {
    using I = InviteFriend;
    c.Constructor([] { return InviteFriend(); });
    c.Static("openSMS", &I::openSMS);
    c.Static("openWhatsApp", &I::openWhatsApp);
    c.Static("openFacebookMsg", &I::openFacebookMsg);
    c.Static("openEMail", &I::openEMail);
    c.Static("openInstagram", &I::openInstagram);
    c.Static("openTumblr", &I::openTumblr);
    c.Static("openTwitter", &I::openTwitter);
    c.Static("openTelegram", &I::openTelegram);
    c.Static("openDiscord", &I::openDiscord);
    c.Static("openPinterest", &I::openPinterest);
    c.Static("openFacebook", &I::openFacebook);
    c.Static("commonShareWithImage", &I::commonShareWithImage);
    c.Static("Toast", &I::Toast);
    c.Static("IsFacebookMsgInstalled", &I::IsFacebookMsgInstalled);
    c.Static("IsWhatsappInstalled", &I::IsWhatsappInstalled);
    c.Static("IsFacebookInstalled", &I::IsFacebookInstalled);
    c.Static("IsTwitterInstalled", &I::IsTwitterInstalled);
    c.Static("IsTelegramInstalled", &I::IsTelegramInstalled);
    c.Static("IsDiscordInstalled", &I::IsDiscordInstalled);
    c.Static("IsSMSEnabled", &I::IsSMSEnabled);
    c.Static("IsEmailEnabled", &I::IsEmailEnabled);
}

void DescribeZendeskManager(Class<ZendeskManager>& c) {
    using Z = ZendeskManager;
    c.Extends<host::Component>();
    c.ComponentConstructor();
    c.Static("init", &Z::init);
    c.Static("setUserInfo", &Z::setUserInfo);
    c.Static("openHelpCenter", &Z::openHelpCenter);
    c.Static("openRequestList", &Z::openRequestList);
    c.Static("CheckHasHintCount", &Z::CheckHasHintCount);
    c.Static("SetHintCallBack", &Z::SetHintCallBack);
    c.Static("iosFunc", &Z::iosFunc);
    // Compares addresses, so two nulls are equal. The parameters are base pointers, so either side
    // may be another kind of component.
    c.Static("op_Equality", [](host::Component* a, host::Component* b) { return a == b; });
}

}  // namespace

void RegisterServiceClasses() {
    static bool done = false;
    // The exchange sets the flag and yields its old value before any work starts, so a repeated
    // call, or one made during the registration itself, returns at once.
    if (std::exchange(done, true)) {
        return;
    }
    RegisterFrameworkClasses();  // the bases some of these extend
    Describe<InteAdManager>("InteAdManager", &DescribeInteAdManager);
    Describe<FacebookUtil>("FacebookUtil", &DescribeFacebookUtilDevice);
    Describe<LocalNotification>("LocalNotification", &DescribeLocalNotification);
    Describe<InviteFriend>("InviteFriend", &DescribeInviteFriend);
    Describe<GoogleSignInUtil>("GoogleSignInUtil", &DescribeGoogleSignIn);
    Describe<SignInWithApple>("SignInWithApple", &DescribeSignInWithApple);
    Describe<AppsFlyerUtil>("AppsFlyerUtil", &DescribeAppsFlyerUtil);
    DescribeHidden<AppsFlyerTrackerCallbacks>("AppsFlyerTrackerCallbacks", &AppsFlyerTrackerCallbacks::Describe);
    Describe<ZendeskManager>("ZendeskManager", &DescribeZendeskManager);
    // Taken by reference, so the assignments below fill the set that GameManager holds. They only
    // store functions; no service is started until a hook is called.
    GameManager::ServiceHooks& services = GameManager::Services();
    services.startAttribution = &AppsFlyerUtil::StartService;
    // The result is dropped: asking for the shared manager is all this hook does.
    services.startAds = [] { InteAdManager::getInstance(); };
    services.adsPause = [](bool paused) { InteAdManager::getInstance().OnApplicationPause(paused); };
    services.registerNotificationListener = &FacebookUtil::RegisterNotificationListener;
}

}  // namespace Vossel
