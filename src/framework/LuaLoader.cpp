#include "framework/LuaLoader.h"

#include "framework/AppConst.h"
#include "framework/AppFacade.h"
#include "framework/Lowercase.h"
#include "framework/NotiConst.h"
#include "framework/ResourceManager.h"
#include "framework/Util.h"
#include "host/assets/TextAsset.h"
#include "host/core/Files.h"
#include "host/core/Log.h"

#include <algorithm>
#include <filesystem>

namespace Vossel {

namespace {

constexpr const char* kLuaFolder = "lua/";
constexpr const char* kSearchPattern = "?.lua";

void RemoveAll(std::string& text, const std::string& what) {
    for (size_t at = text.find(what); !what.empty() && at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}

bool HasScriptExtension(const std::string& name) {
    return name.ends_with(".lua") || name.ends_with(".pb");
}

ResourceManager* Resources() {
    return AppFacade::Instance().GetManager<ResourceManager>(ManagerName::Resource);
}

}  // namespace

std::pair<std::string, std::string> LuaLoader::AssetOf(const std::string& fileName) {
    std::string bundle = "lua";
    std::string file = fileName;
    const size_t slash = fileName.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        bundle += "_" + fileName.substr(0, slash);
        file = fileName.substr(slash + 1);
    }
    std::string asset = file + (HasScriptExtension(file) ? "" : ".lua") + ".bytes";
    bundle = Lower(bundle);
    std::replace(bundle.begin(), bundle.end(), '/', '_');
    return {asset, bundle};
}

void LuaLoader::AddBundle(const std::string& bundleName, Loaded loaded, const std::string& manifestName,
                          const std::string& bundlekey, bool reload) {
    const std::string extension = AppConst::ExtName;
    const std::string file = Util::RelocateAbName(bundleName, false, extension);
    std::string key;
    if (bundlekey.empty()) {
        key = file;
        RemoveAll(key, kLuaFolder);
        RemoveAll(key, extension);
        key = Lower(key);
    } else {
        key = Util::RelocateAbName(bundlekey, false, "");
    }
    if (BundleLoaded(key, manifestName, reload)) {
        loaded(bundleName);
        return;
    }
    std::shared_ptr<host::AssetBundle> installed;
    Util::OpenFinalBundle(file, false, installed);
    if (installed) {
        AddSearchBundle(key, std::move(installed));
        loaded(bundleName);
        return;
    }
    ResourceManager* resources = Resources();
    if (!resources) {
        host::LogError("cannot load the script bundle {}: no resource manager", bundleName);
        loaded(bundleName);
        return;
    }
    // The wait ends served or dropped: a failed bundle is logged and taken off the caller's wait set, so that
    // one bad bundle cannot hang the start-up.
    resources->LoadAssetBundle(
        file,
        [self = weak_from_this(), key, bundleName, loaded](std::shared_ptr<host::AssetBundle> bundle) {
            if (const auto loader = self.lock()) {
                loader->AddSearchBundle(key, std::move(bundle));
                loaded(bundleName);
            }
        },
        {}, manifestName,
        [bundleName, loaded] {
            host::LogError("the script bundle {} could not be loaded", bundleName);
            loaded(bundleName);
        });
}

bool LuaLoader::BundleLoaded(const std::string& name, const std::string& manifestName, bool reload) {
    auto it = zipMap.find(name);
    const bool present = it != zipMap.end() && it->second && !it->second->isUnloaded();
    if (reload) {
        if (present) {
            RemoveBundle(name, manifestName);
        }
        return false;
    }
    return present;
}

void LuaLoader::RemoveBundle(const std::string& bundleName, const std::string& manifestName) {
    const std::string extension = AppConst::ExtName;
    std::string key = bundleName;
    std::string file = bundleName;
    if (bundleName.ends_with(extension)) {
        key.resize(key.size() - extension.size());
    } else {
        file += extension;
    }
    zipMap.erase(key);
    if (ResourceManager* resources = Resources()) {
        resources->UnloadBundle(kLuaFolder + file, manifestName);
    }
}

void LuaLoader::AddSearchBundle(const std::string& name, std::shared_ptr<host::AssetBundle> bundle) {
    zipMap[name] = std::move(bundle);
}

void LuaLoader::UnloadZips() {
    if (ResourceManager* resources = Resources()) {
        resources->UnloadLuaBundle();
    }
    zipMap.clear();
    singleBufferMap.clear();
}

void LuaLoader::AddSingleText(const std::string& name, std::optional<std::string> text) {
    if (text) {
        singleBufferMap[name] = std::move(*text);
    }
}

std::optional<std::string> LuaLoader::ReadFile(const std::string& fileName) const {
    if (beZip) {
        return ReadZipFile(fileName);
    }
    const std::string path = FindFile(Lower(fileName));
    if (path.empty() || !std::filesystem::is_regular_file(path)) {
        return std::nullopt;
    }
    auto bytes = host::files::ReadBytes(path);
    return bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

std::optional<std::string> LuaLoader::ReadZipFile(const std::string& fileName) const {
    const auto [asset, plain] = AssetOf(fileName);
    const std::string key = Util::RelocateAbName(plain, false, "");
    std::shared_ptr<host::AssetBundle> bundle;
    if (auto it = zipMap.find(key); it != zipMap.end() && it->second && !it->second->isUnloaded()) {
        bundle = it->second;
    }
    if (!bundle) {
        const std::string path = Util::DataPath() + kLuaFolder + plain + AppConst::ExtName;
        if (std::filesystem::is_regular_file(path)) {
            bundle = Util::OpenInstalledBundle(path);
        }
    }
    std::optional<std::string> bytes;
    if (bundle) {
        if (auto text = bundle->Load<host::TextAsset>(asset)) {
            bytes = std::string(text->text());
            bundle->Release(*text);  // the state keeps what it runs; the bundle need not
        }
    }
    if (!bytes) {
        if (auto it = singleBufferMap.find(asset); it != singleBufferMap.end()) {
            bytes = it->second;
        }
    }
    return bytes;
}

std::string LuaLoader::FindFile(const std::string& fileName) const {
    if (fileName.empty()) {
        return {};
    }
    if (std::filesystem::path(fileName).is_absolute()) {
        return fileName.ends_with(".lua") ? fileName : fileName + ".lua";
    }
    const std::string name = HasScriptExtension(fileName) ? fileName : fileName + ".lua";
    for (const auto& folder : searchPaths) {
        if (std::filesystem::is_regular_file(folder + name)) {
            return folder + name;
        }
    }
    return {};
}

bool LuaLoader::AddSearchPath(const std::string& path, bool front) {
    std::string folder = path;
    RemoveAll(folder, kSearchPattern);
    if (std::find(searchPaths.begin(), searchPaths.end(), folder) != searchPaths.end()) {
        return false;
    }
    searchPaths.insert(front ? searchPaths.begin() : searchPaths.end(), folder);
    return true;
}

std::string LuaLoader::FindFileError(const std::string& fileName) const {
    std::string text;
    if (beZip) {
        const auto [asset, plain] = AssetOf(fileName);
        text += "\n\tno asset '" + asset + "' in the script bundle '" + plain + "'";
        text += "\n\tno single text '" + asset + "'";
    } else {
        for (const auto& folder : searchPaths) {
            text += "\n\tno file '" + folder + fileName + "'";
        }
    }
    return text;
}

}  // namespace Vossel
