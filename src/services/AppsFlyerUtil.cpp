/*
 * Passes install attribution data between the service behind host::Attribution and the scripts.
 * Requests go straight to Attribution::Current(), while answers come back as messages to the
 * component on the scene object named kCallbackObject, or through the deep link subscription made
 * in StartService. The latest conversion data and deep link stay in static strings, so scripts can
 * read them later as well as get them through a callback. StartService needs that scene object to
 * exist already, because it hooks RcvConversionData into its component.
 */
#include "services/AppsFlyerUtil.h"

#include "framework/AppConst.h"
#include "framework/AppFacade.h"
#include "framework/CommonUtils.h"
#include "framework/LuaManager.h"
#include "framework/NotiConst.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"

#include <map>
#include <stdexcept>

namespace {

using host::Attribution;

// Null covers both a missing object and an object without the component, so StartService needs
// only one test.
AppsFlyerTrackerCallbacks* CallbackComponent() {
    host::GameObject* object = host::World::Instance().Find(AppsFlyerUtil::kCallbackObject);
    return object ? object->GetComponent<AppsFlyerTrackerCallbacks>() : nullptr;
}

void Replace(host::script::Function& stored, host::script::Function next) {
    stored.Release();
    stored = std::move(next);
}

}  // namespace

void AppsFlyerUtil::GenerateInviteLink(const std::string& inviteCode, const std::string& campaign,
                                       const std::string& deeplinkValue) {
    // The campaign fills both "campaign" and "channel". The finished link is not returned here: it
    // arrives later as the onInviteLinkGenerated message.
    std::map<std::string, std::string> parameters{
        {"campaign", campaign}, {"channel", campaign}, {"af_sub1", inviteCode}};
    if (!deeplinkValue.empty()) {
        parameters["deep_link_value"] = deeplinkValue;
    }
    Attribution::Current().GenerateInviteLink(parameters, kCallbackObject);
}

void AppsFlyerUtil::SetConvertionCallback(host::script::Function luaFunction) {
    Replace(luaConvertionCallback, std::move(luaFunction));
}

// The text is stored before the script is called, so GetConversionData already gives the new value
// inside the callback. A callback set after the data came in is not called for it; such a script
// has to read the stored text.
void AppsFlyerUtil::RcvConversionData(const std::string& convertionData) {
    conversionData = convertionData;
    if (luaConvertionCallback) {
        host::Guarded("conversion data", [&] { luaConvertionCallback.Call(convertionData); });
    }
}

void AppsFlyerUtil::SetUserID(const std::string& userid) {
    Attribution::Current().SetCustomerUserId(userid);
}

void AppsFlyerUtil::SetDeepLinkCallback(host::script::Function luaFunction) {
    Replace(luaDeepLinkCallback, std::move(luaFunction));
}

void AppsFlyerUtil::OnDeepLink(const Attribution::DeepLink& link) {
    // Clearing first means that a link that is deferred, not found or in error leaves GetDeepLink
    // empty instead of showing the previous link.
    deepLinkValue.clear();
    switch (link.status) {
        case Attribution::DeepLinkStatus::Found:
            // A deferred link stops here: its value is neither stored nor passed to the script.
            if (link.deferred) {
                return;
            }
            deepLinkValue = link.value;
            if (luaDeepLinkCallback) {
                host::Guarded("deep link", [&] { luaDeepLinkCallback.Call(deepLinkValue); });
            }
            break;
        case Attribution::DeepLinkStatus::NotFound:
            Attribution::Current().DebugLog("OnDeepLink", "Deep link not found");
            break;
        case Attribution::DeepLinkStatus::Error:
            Attribution::Current().DebugLog("OnDeepLink", "Deep link error");
            break;
    }
}

void AppsFlyerUtil::StartService() {
    AppsFlyerTrackerCallbacks* callbacks = CallbackComponent();
    if (!callbacks) {
        throw std::runtime_error(std::string("no ") + kCallbackObject + " object in the scene");
    }
    const Vossel::AppConst& config = Vossel::AppConst::Instance();
    // The handler and the deep link subscription are in place before Start, so reports made during
    // the start find their receivers. Each call appends another handler, so starting twice would
    // deliver every conversion report twice.
    callbacks->rcvConvertionCallBack.push_back(&AppsFlyerUtil::RcvConversionData);
    Attribution::Backend& service = Attribution::Current();
    service.Init(config._appsflyerKey, config._appsflyerAppID, kCallbackObject);
    service.SubscribeDeepLink(&AppsFlyerUtil::OnDeepLink);
    service.SetInviteTemplate(config._appsflyerInviteOneLink);
    service.Start();
}

void AppsFlyerUtil::Reset() {
    conversionData.clear();
    deepLinkValue.clear();
    luaConvertionCallback.Release();
    luaDeepLinkCallback.Release();
}

void AppsFlyerTrackerCallbacks::onConversionDataSuccess(const std::string& conversionData) {
    for (const auto& handler : rcvConvertionCallBack) {
        handler(conversionData);
    }
}

void AppsFlyerTrackerCallbacks::onConversionDataFail(const std::string& error) {
    host::LogError("AppsFlyerTrackerCallbacks onConversionDataFail {}", error);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
    host::LogError("AppsFlyerTrackerCallbacks onAppOpenAttributionFailure {}", error);
}

void AppsFlyerTrackerCallbacks::onInviteLinkGenerated(const std::string& link) {
    // The shipped scene leaves the reference unset: the managers are then the registry's.
    auto* lua = gameManager ? gameManager->GetComponent<Vossel::LuaManager>()
                            : AppFacade::Instance().GetManager<Vossel::LuaManager>(Vossel::ManagerName::Lua);
    // Without a Lua manager the link is dropped.
    if (lua) {
        lua->OnMessage("onInviteLinkGenerated", link);
    }
}

void AppsFlyerTrackerCallbacks::onOpenStoreLinkGenerated(const std::string& link) {
    CommonUtils::OpenURL(link);
}

// Parses the text form and joins the path of the subscribed links, so both routes follow the same
// rules for storing and calling.
void AppsFlyerTrackerCallbacks::onDeepLinking(const std::string& response) {
    AppsFlyerUtil::OnDeepLink(Attribution::ParseDeepLink(response));
}

void AppsFlyerTrackerCallbacks::printCallback(const std::string& text) {
    host::LogInfo("{}", text);
}

// The strings are the message names by which the methods are reached, so they must stay as they
// are even if a method is renamed. Two of the registered methods have empty bodies in the header:
// their reports are accepted and ignored.
void AppsFlyerTrackerCallbacks::Describe(host::script::Class<AppsFlyerTrackerCallbacks>& c) {
    using A = AppsFlyerTrackerCallbacks;
    c.Extends<host::Component>();
    c.Saved("gameManager", &A::gameManager);
    c.Message("onConversionDataSuccess", &A::onConversionDataSuccess);
    c.Message("onConversionDataFail", &A::onConversionDataFail);
    c.Message("onAppOpenAttribution", &A::onAppOpenAttribution);
    c.Message("onAppOpenAttributionFailure", &A::onAppOpenAttributionFailure);
    c.Message("onInviteLinkGenerated", &A::onInviteLinkGenerated);
    c.Message("onOpenStoreLinkGenerated", &A::onOpenStoreLinkGenerated);
    c.Message("onDeepLinking", &A::onDeepLinking);
    c.Message("didReceiveConversionDataWithError", &A::didReceiveConversionDataWithError);
    c.Message("printCallback", &A::printCallback);
}
