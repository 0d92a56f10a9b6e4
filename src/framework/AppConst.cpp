/*
 * Supplies the client's configuration component and the settings around it. The first call to
 * Instance asks the template source for the built-in template, instantiates it and keeps a
 * reference that later calls return, so SetTemplateSource has to come before that first call.
 * Per-class bundle versions live in two lists matched by index, where a class without an entry
 * reads as "1".
 */
#include "framework/AppConst.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/Template.h"
#include "host/graph/World.h"
#include "host/platform/Application.h"

namespace Vossel {

namespace {

const std::vector<std::string> kDefaultBundleClasses = {
    "Scene",     "City",     "Map",          "Promotion",       "AssetsMap",     "Events",    "FirstIAP",
    "MonthCard", "Facial",   "AdventureCar", "HeadFrame",       "Title",         "SlotsSkin", "Emoji",
    "Mascot",    "UserBuff", "VipGroup",     "AssetsRecommend", "InviteFriends", "Activity",  "Album",
    "News",      "MiniGame", "CampBaseSkin", "CampBaseEffect",  "Pets"};
// One fewer than the 26 class names above: "Pets", at index 25, starts without an entry and reads
// "1" through the fallback in SeparateBundleVersion. Setting its version grows the list to 26.
constexpr size_t kDefaultVersionCount = 25;

struct Statics {
    AppConst::TemplateSource source;
    host::Ref<AppConst> instance;
};

// A function-local static is built on first use, so SetTemplateSource also works during the
// start-up of other globals.
Statics& S() {
    static Statics statics;
    return statics;
}

}  // namespace

AppConst::AppConst()
    : separateBundleClasses(kDefaultBundleClasses), separateBundleVersions(kDefaultVersionCount, "1") {}

void AppConst::SetTemplateSource(TemplateSource source) {
    S().source = std::move(source);
}

AppConst& AppConst::Instance() {
    auto& s = S();
    if (!s.instance) {
        // An unset source and a source that finds nothing both end in the same failure. The code
        // below dereferences the result, so it relies on Fail not returning.
        auto found = s.source ? s.source(CONST_VALUE_PATH) : nullptr;
        if (!found) {
            host::Fail("the built-in template '{}' is missing", CONST_VALUE_PATH);
        }
        host::GameObject* object = found->Instantiate();
        AppConst* component = object ? object->GetComponent<AppConst>() : nullptr;
        if (!component) {
            host::Fail("the template '{}' carries no Vossel.AppConst", CONST_VALUE_PATH);
        }
        // Keeps the object across scene loads, because the reference stored next is handed out for
        // the rest of the run.
        host::World::Instance().DontDestroyOnLoad(*object);
        s.instance = component;
    }
    return *s.instance;
}

void AppConst::Reset() {
    // Drops the reference without destroying the object and keeps the template source, so the next
    // Instance call instantiates the template again.
    S().instance = nullptr;
    TRY_DOWNLOAD_TIMES = 3;
    DDOWNLOAD_TIMEOUT = 10;
    WebUrl.clear();
    UserId.clear();
    SocketPort = 9871;
    WSSPort = 8441;
    SocketAddress.clear();
    Zone = "Tamber";
    CachedSceneBg = "1";
    SmartFoxDebug = false;
}

std::string AppConst::SeparateBundleVersion(const std::string& bundleClass) const {
    for (size_t i = 0; i < separateBundleClasses.size(); ++i) {
        if (separateBundleClasses[i] == bundleClass) {
            return i < separateBundleVersions.size() ? separateBundleVersions[i] : "1";
        }
    }
    return "1";
}

// Matches names exactly and case-sensitively. An unknown class changes nothing.
void AppConst::SetSeparateBundleVersion(const std::string& bundleClass, const std::string& version) {
    for (size_t i = 0; i < separateBundleClasses.size(); ++i) {
        if (separateBundleClasses[i] == bundleClass) {
            // A class beyond the end of the version list gets the list padded with "1" up to it.
            if (i >= separateBundleVersions.size()) {
                separateBundleVersions.resize(i + 1, "1");
            }
            separateBundleVersions[i] = version;
        }
    }
}

std::string AppConst::FrameworkRoot() {
    return host::Application::persistentDataPath() + "/Vossel";
}

}  // namespace Vossel
