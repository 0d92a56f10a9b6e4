#pragma once

#include "host/graph/Component.h"
#include "host/graph/GameObject.h"
#include "host/platform/Identity.h"
#include "host/script/Function.h"

#include <functional>
#include <string>
#include <vector>

namespace host {
class GameObject;
}

// The scripts' side of install attribution: invite links, the install's conversion data, deep links and the
// customer user id.
class AppsFlyerUtil {
public:
    static constexpr const char* kCallbackObject = "AppsFlyerTrackerCallbacks";

    static void GenerateInviteLink(const std::string& inviteCode, const std::string& campaign,
                                   const std::string& deeplinkValue);
    static void SetConvertionCallback(host::script::Function luaFunction);
    static void RcvConversionData(const std::string& convertionData);
    static std::string GetConversionData() { return conversionData; }
    static void SetUserID(const std::string& userid);
    static void SetDeepLinkCallback(host::script::Function luaFunction);
    static std::string GetDeepLink() { return deepLinkValue; }
    static void OnDeepLink(const host::Attribution::DeepLink& link);

    // Starts the service at boot with the scene's callback component; throws when the scene has none.
    static void StartService();
    // Forgets every stored text and function (tests).
    static void Reset();

    static inline std::string conversionData;
    static inline std::string deepLinkValue;

private:
    static inline host::script::Function luaConvertionCallback;
    static inline host::script::Function luaDeepLinkCallback;
};

// The attribution service's callback target, on the scene object of that name.
class AppsFlyerTrackerCallbacks : public host::Component {
public:
    host::Ref<host::GameObject> gameManager;
    std::vector<std::function<void(const std::string&)>> rcvConvertionCallBack;

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string&) {}
    void onAppOpenAttributionFailure(const std::string& error);
    void onInviteLinkGenerated(const std::string& link);
    void onOpenStoreLinkGenerated(const std::string& link);
    void onDeepLinking(const std::string& response);
    void didReceiveConversionDataWithError(const std::string&) {}
    void printCallback(const std::string& text);

    static void Describe(host::script::Class<AppsFlyerTrackerCallbacks>& c);
};
