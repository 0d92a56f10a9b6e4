/*
 * Forwards share and toast requests to the static methods of one Android plugin class, and turns
 * its answers about installed apps and enabled services into plain bools. InviteFriend's requests
 * go through CallPlugin, and its questions through AskPlugin, which calls CallPlugin and reads the
 * result. The rest keeps a single ZendeskManager component and one script function in
 * function-local statics: init fills the first, SetHintCallBack the second, and Reset empties
 * both.
 */
#include "services/InviteFriend.h"

#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/platform/Android.h"

namespace {

using host::Android;

Android::Value CallPlugin(const char* method, Android::Arguments arguments = {}) {
    return Android::Current().CallStatic(InviteFriend::_androidPluginClass, method, arguments);
}

// Only an answer that holds a bool and is true counts as yes; a value of another type, such as an
// empty one, reads as false.
bool AskPlugin(const char* method, Android::Arguments arguments = {}) {
    const Android::Value answer = CallPlugin(method, std::move(arguments));
    const bool* flag = std::get_if<bool>(&answer);
    return flag && *flag;
}

bool Installed(const char* package) {
    return AskPlugin("isAppInstalled", {std::string(package)});
}

host::Ref<ZendeskManager>& Instance() {
    static host::Ref<ZendeskManager> instance;
    return instance;
}

host::script::Function& HintCallback() {
    static host::script::Function callback;
    return callback;
}

}  // namespace

void InviteFriend::openSMS(const std::string& text) {
    CallPlugin("openSMS", {text});
}
void InviteFriend::openWhatsApp(const std::string& text) {
    CallPlugin("openWhatsApp", {text});
}
void InviteFriend::openFacebookMsg(const std::string& text) {
    CallPlugin("openFacebookMsg", {text});
}
// The string selects the plugin's method, so its spelling "openEmail" matters and differs from
// this method's own name.
void InviteFriend::openEMail(const std::string& text, const std::string& subject) {
    CallPlugin("openEmail", {text, subject});
}
void InviteFriend::openInstagram(const std::string& text) {
    CallPlugin("openInstagram", {text});
}
void InviteFriend::openTumblr(const std::string& text) {
    CallPlugin("openTumblr", {text});
}
void InviteFriend::openTwitter(const std::string& text) {
    CallPlugin("openTwitter", {text});
}
void InviteFriend::openTelegram(const std::string& text, const std::string&) {
    CallPlugin("openTelegram", {text});
}
void InviteFriend::openDiscord(const std::string& text) {
    CallPlugin("openDiscord", {text});
}
void InviteFriend::openPinterest(const std::string& desc, const std::string& imgUrl, const std::string& link) {
    CallPlugin("openPinterest", {desc, imgUrl, link});
}
void InviteFriend::openFacebook(const std::string& text) {
    CallPlugin("openFacebook", {text});
}
void InviteFriend::commonShareWithImage(const std::string& desc, const std::string& imgPath) {
    CallPlugin("commonShareWithImage", {desc, imgPath});
}
void InviteFriend::Toast(const std::string& text) {
    CallPlugin("ToastText", {text});
}

// Messenger's package is a different app from com.facebook.katana, which IsFacebookInstalled looks
// up; either can be present without the other.
bool InviteFriend::IsFacebookMsgInstalled() {
    return Installed("com.facebook.orca");
}
bool InviteFriend::IsWhatsappInstalled() {
    return Installed("com.whatsapp");
}
bool InviteFriend::IsFacebookInstalled() {
    return Installed("com.facebook.katana");
}
bool InviteFriend::IsTwitterInstalled() {
    return Installed("com.twitter.android");
}
bool InviteFriend::IsTelegramInstalled() {
    return Installed("org.telegram.messenger");
}
bool InviteFriend::IsDiscordInstalled() {
    return Installed("com.discord");
}
bool InviteFriend::IsSMSEnabled() {
    return AskPlugin("isSMSEnabled");
}
bool InviteFriend::IsEmailEnabled() {
    return AskPlugin("isEmailEnabled");
}

// A second call finds the ref set and returns, so no second persistent object is made unless Reset
// has cleared the ref.
void ZendeskManager::init() {
    if (Instance()) {
        return;
    }
    host::Ref<host::GameObject> object = host::GameObject::Create("ZendeskManager");
    host::World::Instance().DontDestroyOnLoad(*object);
    Instance() = object->AddComponent<ZendeskManager>();
}

// Null before init and after Reset; unlike SignInWithApple::GetInstance, it creates nothing.
ZendeskManager* ZendeskManager::instance() {
    return Instance().get();
}

// The old function is released before the new one is moved in, so only the last one set is called.
// After an empty func, iosFunc does nothing.
void ZendeskManager::SetHintCallBack(host::script::Function func) {
    HintCallback().Release();
    HintCallback() = std::move(func);
}

void ZendeskManager::iosFunc(int32_t value) {
    if (HintCallback()) {
        HintCallback().Call(value);
    }
}

void ZendeskManager::Reset() {
    Instance() = {};
    HintCallback().Release();
}
