#include "framework/LuaManager.h"

#include "framework/AppConst.h"
#include "framework/AppFacade.h"
#include "framework/Lowercase.h"
#include "framework/LuaLooper.h"
#include "framework/NotiConst.h"
#include "framework/ResourceManager.h"
#include "framework/Util.h"
#include "host/assets/TextAsset.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/graph/Routine.h"
#include "host/graph/World.h"
#include "host/script/LuaState.h"

#include <filesystem>

namespace Vossel {

namespace {

constexpr const char* kFullList = "lua/lua_bundles.txt";
constexpr const char* kLiteList = "lua/lua_bundles_lite.txt";
constexpr const char* kMainFile = "Main.lua";
constexpr const char* kMainFunction = "Main";
constexpr const char* kManifest = "StreamingAssets";

host::Routine WaitForBundles(const std::set<std::string>* pending, LuaManager::Completion done) {
    while (!pending->empty()) {
        co_await host::NextFrame();
    }
    done();
}

void RemoveAll(std::string& text, const std::string& what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}

// The text of the i-th loaded object, when it is a text asset.
std::optional<std::string> TextOf(const ResourceManager::Objects& objects, size_t i) {
    auto text = i < objects.size() ? std::dynamic_pointer_cast<host::TextAsset>(objects[i]) : nullptr;
    return text ? std::optional<std::string>(text->text()) : std::nullopt;
}

}  // namespace

LuaManager::LuaManager() = default;
LuaManager::~LuaManager() = default;

void LuaManager::Awake() {
    loader_ = std::make_shared<LuaLoader>(AppConst::Instance().LuaBundleMode());
    lua_ = std::make_unique<host::script::LuaState>();
    LuaLoader* loader = loader_.get();
    lua_->SetReader([loader](const std::string& name) { return loader->ReadFile(name); });
    lua_->SetSearchDescription([loader](const std::string& name) { return loader->FindFileError(name); });
    lua_->SetRoutineHost(this);
}

LuaLoader& LuaManager::Loader() const {
    // A manager whose wake failed (no configuration) has no loader: its calls fail instead of crashing.
    if (!loader_) {
        host::Fail("the Lua manager has not woken");
    }
    return *loader_;
}

void LuaManager::InitLuaPath() {
    if (AppConst::Instance().DebugMode()) {
        Loader().AddSearchPath(AppConst::FrameworkRoot() + "/Lua/?.lua");
        Loader().AddSearchPath(AppConst::FrameworkRoot() + "/Binding/Lua/?.lua");
    } else {
        Loader().AddSearchPath(Util::DataPath() + "lua/?.lua");
    }
}

void LuaManager::InitStart(Completion initOK) {
    InitLuaPath();
    InitLuaBundle(host::Bind(this,
                             [initOK](LuaManager& self) {
                                 if (!self.StartMain()) {
                                     return;
                                 }
                                 self.StartLooper();
                                 if (initOK) {
                                     initOK();
                                 }
                             }),
                  false);
}

void LuaManager::InitLuaBundle(Completion initOK, bool refresh) {
    if (!Loader().beZip) {
        initOK();
        return;
    }
    const std::string listPath = Util::HotDataPath() + (refresh ? kFullList : kLiteList);
    if (!std::filesystem::is_regular_file(listPath)) {
        host::LogError("the script bundle list {} does not exist", listPath);
        return;
    }
    const std::vector<std::string> lines = Util::GetFileLines(listPath);
    luabundlesOnload.clear();
    std::vector<std::string> bundles;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty()) {  // an empty line would be waited for for ever
            bundles.push_back(lines[i]);
            luabundlesOnload.insert(lines[i]);
        }
    }
    for (const auto& line : bundles) {
        Loader().AddBundle(
            line, host::Bind(this, [line](LuaManager& self, const std::string&) { self.luabundlesOnload.erase(line); }),
            kManifest, "", false);
    }
    StartRoutine(WaitForBundles(&luabundlesOnload, std::move(initOK)));
}

bool LuaManager::StartMain() {
    DoFile(kMainFile);
    host::script::Function main = lua_->GetFunction(kMainFunction);
    if (!main) {
        host::LogError("the script function {} does not exist", kMainFunction);
        return false;
    }
    main.Call();
    return true;
}

void LuaManager::StartLooper() {
    // A second start reuses the beat component, so every beat still runs once a frame.
    if (!loop_) {
        loop_ = gameObject().AddComponent<LuaLooper>();
    }
    loop_->SetState(lua_.get());
}

void LuaManager::LoadLuaBundle(const std::string& bundle, std::function<void(std::string)> callback,
                               const std::string& manifestName, const std::string& bundlekey, bool reload) {
    Loader().AddBundle(
        bundle,
        [bundle, callback](const std::string&) {
            if (callback) {
                callback(bundle);
            }
        },
        manifestName, bundlekey, reload);
}

void LuaManager::RemoveLuaBundle(const std::string& bundleName, const std::string& manifestName) {
    std::string name = bundleName;
    if (name.ends_with(AppConst::ExtName)) {
        RemoveAll(name, AppConst::ExtName);
    }
    Loader().RemoveBundle(name, manifestName);
}

void LuaManager::AddSingleTexts(const std::string& bundle, const std::vector<std::string>& textnames,
                                host::script::Function func, const std::string& manifestName) {
    auto* resources = AppFacade::Instance().GetManager<ResourceManager>(ManagerName::Resource);
    if (!resources) {
        host::LogWarning("no resource manager to load the single texts of {}", bundle);
        return;
    }
    resources->LoadTextAssets(Lower(bundle), textnames,
                              host::Bind(this,
                                         [textnames, func](LuaManager& self, const ResourceManager::Objects& objects) {
                                             for (size_t i = 0; i < textnames.size(); ++i) {
                                                 self.Loader().AddSingleText(textnames[i], TextOf(objects, i));
                                             }
                                             if (func) {
                                                 func.Call(objects);
                                             }
                                         }),
                              manifestName);
}

void LuaManager::RefreshLuaBundle(Completion onRefresh, bool unload) {
    if (unload) {
        Loader().UnloadZips();
    }
    InitLuaBundle(std::move(onRefresh), true);
}

void LuaManager::DoFile(const std::string& filename) {
    if (!GetLuaState()) {
        host::Fail("the Lua state is closed");
    }
    lua_->DoFile(filename);
}

void LuaManager::LoadPbBuffer(const std::string& pbFileName, host::script::Function onLoad) {
    std::string name = pbFileName;
    RemoveAll(name, "lua/");
    auto bytes = Loader().ReadFile(name);
    if (!bytes) {
        host::Fail("cannot open {}: No such file or directory{}", name, Loader().FindFileError(name));
    }
    onLoad.Call(*bytes);
}

std::optional<host::script::Results> LuaManager::CallFunction(const std::string& funcName, host::script::Varargs args) {
    host::script::LuaState* state = GetLuaState();
    host::script::Function fn = state ? state->GetFunction(funcName) : host::script::Function();
    if (!fn) {
        host::LogWarning("the script function {} does not exist", funcName);
        return std::nullopt;
    }
    return fn.CallForResults(args);
}

void LuaManager::LuaGC() {
    if (auto* state = GetLuaState()) {
        state->Collect();
    }
}

void LuaManager::Close() {
    if (loop_) {
        host::World::Instance().Destroy(loop_.get());
        loop_ = nullptr;
    }
    if (lua_) {
        lua_->Close();
    }
}

host::script::LuaState* LuaManager::GetLuaState() const {
    return lua_ && !lua_->closed() ? lua_.get() : nullptr;
}

LuaLooper* LuaManager::GetLuaLooper() const {
    return loop_.get();
}

}  // namespace Vossel
