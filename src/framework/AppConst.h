#pragma once

#include "host/graph/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Template;
}

namespace Vossel {

enum class PublishMode { Release = 0, Debug = 1 };

// The client's configuration: one component made from the built-in template "AppConst" on first use, whose
// saved values override the defaults below, plus class-wide settings.
class AppConst : public host::Component {
public:
    AppConst();

    // Where built-in templates come from (the app reads the content folder; tests give their own).
    using TemplateSource = std::function<std::shared_ptr<const host::Template>(const std::string& path)>;
    static void SetTemplateSource(TemplateSource source);
    static AppConst& Instance();
    // Forgets the component and restores the class-wide defaults (tests).
    static void Reset();

    std::string SeparateBundleVersion(const std::string& bundleClass) const;
    void SetSeparateBundleVersion(const std::string& bundleClass, const std::string& version);
    bool LuaBundleMode() const { return publishMode == PublishMode::Release || luaBundleMode; }
    bool DebugMode() const { return publishMode == PublishMode::Debug; }
    bool OutAndroidStore() const { return androidStore != "Google"; }
    static std::string FrameworkRoot();

    // --- instance settings (the template's) ---
    PublishMode publishMode = PublishMode::Release;
    bool updateMode = true;
    bool isEntrypt = false;
    bool delayUserMode = true;
    bool useLocalConfig = true;
    bool luaByteMode = false;
    bool luaBundleMode = true;
    std::string configVersion = "1";
    std::vector<std::string> separateBundleClasses;
    std::vector<std::string> separateBundleVersions;
    std::string configWebUrl;
    std::string _appsflyerKey;
    std::string _appsflyerAppID = "3187290451";
    std::string _appsflyerInviteOneLink = "zk3t";
    std::string _buglyIOS = "c9a3e1b7f2";
    std::string _buglyAndroid = "e4f0a8c5d1";
    std::string _svrVersion = "10000";
    std::string _bundleMaskPrefix = "vssbn_";
    std::string _bundleMask = "qzx";
    std::string androidStore;

    // --- class-wide settings ---
    static inline int32_t TRY_DOWNLOAD_TIMES = 3;
    static inline int32_t DDOWNLOAD_TIMEOUT = 10;
    static inline std::string WebUrl;
    static inline std::string UserId;
    static inline int32_t SocketPort = 9871;
    static inline int32_t WSSPort = 8441;
    static inline std::string SocketAddress;
    static inline std::string Zone = "Tamber";
    static inline std::string CachedSceneBg = "1";
    // The bundles' file extension: the app sets it from the setting the content packer names bundles with.
    static inline std::string ExtName = ".vbundle";
    static inline bool SmartFoxDebug = false;

    // --- constants ---
    static constexpr const char* CONST_VALUE_PATH = "AppConst";
    static constexpr const char* CONST_VALUE_ASSET_PATH = "content/templates/AppConst.json";
    static constexpr int32_t TimerInterval = 1;
    static constexpr int32_t GameFrameRate = 60;
    static constexpr const char* AppName = "Vossel";
    static constexpr const char* AppPrefix = "Vossel_";
    static constexpr const char* AssetDir = "StreamingAssets";
};

}  // namespace Vossel
