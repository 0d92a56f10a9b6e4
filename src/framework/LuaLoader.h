#pragma once

#include "host/assets/AssetBundle.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vossel {

// Finds the bytes of every script the Lua state runs or requires: in bundle mode inside the loaded script
// bundles (or single texts), in folder mode in the search folders.
// Held through a shared pointer: a bundle load answered after its owner let the loader go finds it gone.
class LuaLoader : public std::enable_shared_from_this<LuaLoader> {
public:
    using Loaded = std::function<void(const std::string& bundleName)>;

    explicit LuaLoader(bool bundleMode) : beZip(bundleMode) {}

    // Loads one script bundle; `loaded` runs when it is in the map, or when it failed (the failure is logged).
    void AddBundle(const std::string& bundleName, Loaded loaded, const std::string& manifestName = "StreamingAssets",
                   const std::string& bundlekey = "", bool reload = false);
    void RemoveLuaBundle(const std::string& bundleName, const std::string& manifestName) {
        RemoveBundle(bundleName, manifestName);
    }
    std::optional<std::string> ReadFile(const std::string& fileName) const;

    bool AddSearchPath(const std::string& path, bool front = false);
    void AddSearchBundle(const std::string& name, std::shared_ptr<host::AssetBundle> bundle);
    void RemoveBundle(const std::string& bundleName, const std::string& manifestName);
    void AddSingleText(const std::string& name, std::optional<std::string> text);
    bool BundleLoaded(const std::string& name, const std::string& manifestName, bool reload);
    void UnloadZips();
    std::string FindFile(const std::string& fileName) const;
    std::optional<std::string> ReadZipFile(const std::string& fileName) const;
    // The places searched for a missing script, for the error text.
    std::string FindFileError(const std::string& fileName) const;

    // The asset name and the plain bundle name of a script ("Logic/Game" -> "Game.lua.bytes", "lua_logic").
    static std::pair<std::string, std::string> AssetOf(const std::string& fileName);

    bool beZip;
    std::vector<std::string> searchPaths;
    std::map<std::string, std::shared_ptr<host::AssetBundle>> zipMap;
    std::map<std::string, std::string> singleBufferMap;
};

}  // namespace Vossel
