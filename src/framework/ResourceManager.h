#pragma once

#include "framework/Base.h"
#include "host/assets/AssetBundle.h"
#include "host/assets/AssetManifest.h"
#include "host/script/Function.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace host {
class Texture;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace Vossel {

// One loaded bundle and its outstanding references.
struct AssetBundleInfo {
    std::shared_ptr<host::AssetBundle> m_AssetBundle;
    int32_t m_ReferencedCount = 1;
};

// Loads resource bundles with the bundles they depend on, counts their users, serves typed asset loads to native
// callbacks and script functions, and unloads a bundle when its count reaches zero. Bundles are named by their
// plain names and kept under their masked file names, without folder.
class ResourceManager : public Manager {
public:
    using Objects = std::vector<std::shared_ptr<host::Asset>>;
    using AssetsCallback = std::function<void(const Objects&)>;
    using BundleCallback = std::function<void(std::shared_ptr<host::AssetBundle>)>;
    // Told when a request is dropped without being served (its bundle failed, or everything was unloaded).
    using DroppedCallback = std::function<void()>;

    struct LoadAssetRequest {
        std::optional<std::type_index> assetType;  // none for whole-bundle requests
        std::vector<std::string> assetNames;
        AssetsCallback luaFunc;
        AssetsCallback sharpFunc;
        BundleCallback sharpBundleFunc;
        DroppedCallback dropped;
    };

    static std::vector<std::string> reserveAssets();

    void Initialize(const std::string& manifestName, std::function<void()> initOK);

    // The core of every typed load. `func` stands for the script function: it is called after `callback` and then
    // forgotten, as a released handle is.
    void LoadAsset(std::type_index type, const std::string& abName, const std::vector<std::string>& assetNames,
                   const std::string& manifestName, AssetsCallback callback = {}, AssetsCallback func = {},
                   bool isMain = false, DroppedCallback dropped = {});
    template <typename T>
    void LoadAsset(const std::string& abName, const std::vector<std::string>& assetNames,
                   const std::string& manifestName, AssetsCallback callback = {}, AssetsCallback func = {},
                   bool isMain = false) {
        LoadAsset(typeid(T), abName, assetNames, manifestName, std::move(callback), std::move(func), isMain);
    }
    void LoadAssetBundle(const std::string& abName, BundleCallback callback = {}, host::script::Function func = {},
                         const std::string& manifestName = "StreamingAssets", DroppedCallback dropped = {});

    static std::string GetRealBundleName(const std::string& abName, std::string& abPath,
                                         const std::string& manifestName = "StreamingAssets", bool isMain = false);
    AssetBundleInfo* GetLoadedAssetBundle(const std::string& abName, bool isMain = false);

    void UnloadAssetBundle(const std::string& abName, const std::string& manifestName, bool isThorough = false,
                           int32_t decCount = 1);
    bool UnloadBundle(const std::string& bundleName, const std::string& manifestName = "StreamingAssets");
    void UnloadLuaBundle();
    void UnloadMainfest();
    void UnloadMainfest(const std::string& manifestName);
    void UnloadAll(bool unloadAllLoadedObjects = false);

    void ExtractFile(const std::string& file_url, const std::string& external_url,
                     const std::vector<std::string>& append_content);
    void LoadLocalSpriteSync(const std::string& fileName, host::script::Function func, bool b64_coding,
                             bool external = true);
    void Log(const std::string&) {}

    std::shared_ptr<host::AssetManifest> _AssetBundleManifest(const std::string& manifestName) const;
    std::optional<std::vector<std::string>> _AllManifests(const std::string& manifestName) const;

    // Typed loads (`manifestName` is "StreamingAssets" unless given).
    void LoadPrefab(const std::string& abName, const std::string& assetName, AssetsCallback callback,
                    const std::string& manifestName = "StreamingAssets");
    void LoadPrefab(const std::string& abName, const std::vector<std::string>& assetNames, AssetsCallback callback,
                    const std::string& manifestName = "StreamingAssets");
    void LoadPrefab(const std::string& abName, const std::vector<std::string>& assetNames, host::script::Function func,
                    const std::string& manifestName = "StreamingAssets");
    // With a parent: instantiates the template under it and binds it to `luaTable` (see LuaBehaviour).
    void LoadUIPrefab(const std::string& abName, const std::string& assetName, host::Transform* parent,
                      host::script::Table luaTable, host::script::Function func,
                      const std::string& manifestName = "StreamingAssets", bool resumeUpdateEnable = false);
    void LoadUIPrefab(const std::string& abName, const std::string& assetName, host::script::Function func,
                      const std::string& manifestName = "StreamingAssets");
    void LoadSpriteAtlas(const std::string& abName, const std::string& assetName, AssetsCallback callback,
                         const std::string& manifestName = "StreamingAssets");
    void LoadMaterial(const std::string& abName, const std::string& assetName, AssetsCallback callback,
                      const std::string& manifestName = "StreamingAssets");
    void LoadCustom(std::type_index type, const std::string& abName, const std::string& assetName,
                    AssetsCallback callback, const std::string& manifestName = "StreamingAssets");
    void LoadSprites(const std::string& packName, const std::vector<std::string>& spNames, host::script::Function func,
                     const std::string& manifestName = "StreamingAssets");
    void LoadTextAssets(const std::string& packName, const std::vector<std::string>& txtNames,
                        host::script::Function func, const std::string& manifestName = "StreamingAssets");
    void LoadTextAssets(const std::string& packName, const std::vector<std::string>& txtNames, AssetsCallback callback,
                        const std::string& manifestName = "StreamingAssets");
    void LoadSprite(const std::string& packName, const std::string& spName, host::script::Function func,
                    const std::string& manifestName = "StreamingAssets");
    void LoadAudioClip(const std::string& packName, const std::string& spName, host::script::Function func,
                       const std::string& manifestName = "StreamingAssets");
    void LoadVideoClip(const std::string& packName, const std::string& spName, host::script::Function func,
                       const std::string& manifestName = "StreamingAssets");
    void LoadTexture(const std::string& packName, const std::string& spName, host::script::Function func,
                     const std::string& manifestName = "StreamingAssets");
    void LoadFont(const std::string& packName, const std::string& spName, host::script::Function func,
                  const std::string& manifestName = "StreamingAssets");

    bool HasManifest(const std::string& manifestName) const;
    const std::map<std::string, AssetBundleInfo>& loadedBundles() const { return m_LoadedAssetBundles; }
    bool IsLoading(const std::string& maskedName) const { return m_assetLoadings.count(maskedName) > 0; }

    static void Describe(host::script::Class<ResourceManager>& c);

private:
    // A file of the streaming assets read in a later frame, as a fetch of it completes.
    struct Fetch {
        bool done = false;
        std::optional<std::vector<uint8_t>> bytes;
        std::string error;
    };
    static std::shared_ptr<Fetch> StartFetch(const std::string& path);
    static std::string Masked(const std::string& file, bool isMain);
    static Objects LoadObjects(host::AssetBundle& bundle, std::type_index type, const std::vector<std::string>& names);
    // One typed load of a single asset for a script function, which gets the asset or nothing.
    template <typename T>
    void LoadOne(const std::string& abName, const std::string& assetName, host::script::Function func,
                 const std::string& manifestName);

    host::Routine OnLoadAsset(std::type_index type, std::string abPath, std::string file, std::string manifestName,
                              bool isMain);
    host::Routine OnLoadAssetBundle(std::string abPath, std::string abName, std::string manifestName, bool isMain);
    host::Routine OnLoadWholeBundle(std::string abPath, std::string file, std::string manifestName);
    // Opens the bundle at once from a local file, or fetches it in a later frame.
    host::Routine OpenBundle(std::string masked, std::string abPath, std::shared_ptr<host::AssetBundle>* out);
    void ServeRequests(const std::string& file, AssetBundleInfo& record, int32_t adjustment);
    void DropRequests(const std::string& file);
    void UnloadAssetBundleInternal(const std::string& file, const std::string& manifestName, bool isThorough,
                                   int32_t decCount);
    void UnloadDependencies(const std::string& file, const std::string& manifestName, bool isThorough);

    std::map<std::string, std::shared_ptr<host::AssetManifest>> m_AssetBundleManifests;
    std::map<std::string, std::vector<std::string>> m_AllManifests;
    std::map<std::string, std::vector<std::string>> m_Dependencies;
    std::map<std::string, AssetBundleInfo> m_LoadedAssetBundles;
    std::map<std::string, std::vector<LoadAssetRequest>> m_LoadRequests;
    std::set<std::string> m_assetLoadings;
};

}  // namespace Vossel
