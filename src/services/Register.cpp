#include "services/Register.h"

#include "host/render/UIVertex.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "services/FacebookUtil.h"
#include "services/InteAdManager.h"
#include "services/LocalNotification.h"

#include <utility>
#include <vector>

namespace host::script {
template <>
struct IsValueClass<LocalNotification> : std::true_type {};
}  // namespace host::script

namespace Vossel {

namespace {

using host::script::Class;
using host::script::Defaults;
using host::script::Describe;
using Fn = host::script::Function;

#define VOSSEL_AD_TEXT(NAME, FIELD) \
    c.Property(                     \
        NAME, [](InteAdManager& m) { return m.FIELD; }, [](InteAdManager& m, const std::string& v) { m.FIELD = v; })

void DescribeInteAdManager(Class<InteAdManager>& c) {
    c.Static("getInstance", [] { return &InteAdManager::getInstance(); });
    // Instances made by scripts live as long as the process, as the shared one does.
    c.Constructor([] {
        static std::vector<std::unique_ptr<InteAdManager>> made;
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
    c.Method("ConsentInitialize", &InteAdManager::ConsentInitialize, Defaults(true));
    c.Method("PrepareAds", &InteAdManager::PrepareAds);
    c.Method("PrepareIntes", &InteAdManager::PrepareIntes);
    c.Method("VideoInitialized", &InteAdManager::VideoInitialized);
    c.Method("isAvailable", &InteAdManager::isAvailable);
    c.Method("isInteAvailable", &InteAdManager::isInteAvailable);
    c.Method("showRewardedVideo", &InteAdManager::showRewardedVideo, Defaults(Fn(), Fn(), Fn()));
    c.Method("showInterstitial", &InteAdManager::showInterstitial, Defaults(Fn(), Fn()));
    c.Method("showBanner", &InteAdManager::showBanner);
    c.Method("hideBanner", &InteAdManager::hideBanner);
    c.Method("SetMuted", &InteAdManager::SetMuted);
    c.Method("SetAdRevenueListener", &InteAdManager::SetAdRevenueListener);
    c.Method("OnApplicationPause", &InteAdManager::OnApplicationPause);
}

#undef VOSSEL_AD_TEXT

void DescribeFacebookUtilDevice(Class<FacebookUtil>& c) {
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
    c.Static("ATTAuthorize", [] {});
    c.Static("RegisterNotificationListener", [] {});
    c.Static("EnablePauseBlur", [](bool) {});
    c.Static("GoToLocationSetting", [](const std::string&) {});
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
    c.Constructor([] { return LocalNotification(); });
    c.Static(
        "SendNotification",
        [](int64_t delay, const std::string& title, const std::string& message, const std::string& context,
           bool sound) { return L::SendNotification(delay, title, message, context, sound); },
        Defaults(false));
    c.Static(
        "SendNotification",
        [](int32_t id, int64_t delay, const std::string& title, const std::string& message, const std::string& context,
           bool sound) { return L::SendNotification(id, delay, title, message, context, sound); },
        Defaults(false));
    c.Static("SendRepeatingNotification", &L::SendRepeatingNotification);
    c.Static("CancelNotification", &L::CancelNotification);
    c.Static("ClearNotifications", &L::ClearNotifications);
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

}  // namespace

void RegisterServiceClasses() {
    static bool done = false;
    if (std::exchange(done, true)) {
        return;
    }
    Describe<InteAdManager>("InteAdManager", &DescribeInteAdManager);
    Describe<FacebookUtil>("FacebookUtil", &DescribeFacebookUtilDevice);
    Describe<LocalNotification>("LocalNotification", &DescribeLocalNotification);
}

}  // namespace Vossel
