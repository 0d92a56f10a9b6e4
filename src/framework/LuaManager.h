#pragma once

#include "framework/Base.h"
#include "framework/LuaLoader.h"
#include "host/script/Function.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace host::script {
class LuaState;
}

namespace Vossel {

class LuaLooper;

// Owns the one Lua state: creates it when it wakes, loads the script bundles of the lists, runs "Main.lua" and
// `Main`, starts the beats, and offers file runs, calls by name and shut-down.
class LuaManager : public Manager {
public:
    using Completion = std::function<void()>;

    LuaManager();
    ~LuaManager() override;

    void Awake() override;

    void InitStart(Completion initOK);
    void LoadLuaBundle(const std::string& bundle, std::function<void(std::string)> callback,
                       const std::string& manifestName = "StreamingAssets", const std::string& bundlekey = "",
                       bool reload = false);
    void RemoveLuaBundle(const std::string& bundleName, const std::string& manifestName);
    // Loads text assets of a resource bundle as single scripts, read when no script bundle holds them; then calls
    // `func` with the loaded objects, in the order of `textnames`.
    void AddSingleTexts(const std::string& bundle, const std::vector<std::string>& textnames,
                        host::script::Function func, const std::string& manifestName = "StreamingAssets");
    void RefreshLuaBundle(Completion onRefresh, bool unload = true);
    void DoFile(const std::string& filename);
    void LoadPbBuffer(const std::string& pbFileName, host::script::Function onLoad);
    // Calls a global function by dotted name; nothing when it does not exist (the miss is logged).
    std::optional<host::script::Results> CallFunction(const std::string& funcName, host::script::Varargs args);
    void LuaGC();
    // Closes the state; when a script asks, once the outermost script call has returned.
    void Close();
    host::script::LuaState* GetLuaState() const;
    LuaLooper* GetLuaLooper() const;
    LuaLoader* loader() const { return loader_.get(); }

private:
    LuaLoader& Loader() const;
    void InitLuaPath();
    void InitLuaBundle(Completion initOK, bool refresh);
    bool StartMain();
    void StartLooper();

    std::shared_ptr<LuaLoader> loader_;
    std::unique_ptr<host::script::LuaState> lua_;
    host::Ref<LuaLooper> loop_;
    std::set<std::string> luabundlesOnload;
};

}  // namespace Vossel
