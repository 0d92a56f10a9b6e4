#pragma once

#include "puzzle/services/Singleton.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace host {
class Asset;
class Sprite;
class Template;
template <typename T>
class LoadRequest;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

// One cached asset.
struct AssetInfo {
    std::shared_ptr<host::Asset> asset;
    bool isKeepInMemory = false;  // ReleaseAsset leaves the entry
};

// One load waiting or running, with every requester's listener in request order.
struct RequestInfo {
    using Listener = std::function<void(const std::shared_ptr<host::Asset>&)>;

    std::shared_ptr<host::LoadRequest<host::Asset>> request;  // empty until the load starts
    bool isKeepInMemory = false;
    std::vector<Listener> linsteners;
    std::string assetName;
    std::type_index type;

    bool IsDone() const;
    std::shared_ptr<host::Asset> Asset() const;
    void LoadAsync();
};

// The puzzle's asset loader: built-in resources by path, loaded in the background at most `mProcessorCount` at
// a time, merged per path and cached. A cached path answers inside the call; a first load answers in a later
// frame. A missing asset never answers.
class ResourceManager : public Singleton<ResourceManager> {
public:
    static constexpr const char* kClassName = "ResourceManager";
    using Listener = RequestInfo::Listener;

    ResourceManager();

    // Sets how many loads may run at once: the processor count when it is 1 to 8, else 1.
    void Init();
    void Init(int32_t processorCount);

    // `type` defaults to a template.
    void Load(const std::string& path, Listener listener, std::type_index type, bool keepInMemory = false);
    void Load(const std::string& path, Listener listener) { Load(path, std::move(listener), DefaultType()); }
    template <typename T>
    void Load(const std::string& path, std::function<void(const std::shared_ptr<T>&)> listener, bool keep = false) {
        Load(
            path,
            [listener = std::move(listener)](const std::shared_ptr<host::Asset>& asset) {
                listener(std::dynamic_pointer_cast<T>(asset));
            },
            typeid(T), keep);
    }

    const AssetInfo* GetAsset(const std::string& path) const;
    void ReleaseAsset(const std::string& path);
    void IsKeepInMemory(const std::string& path, bool keep);
    void GC();
    // Drops the cache and every pending request; dropped requests are never answered.
    void Clear();

    // Loads the atlas (not kept in memory) and calls back with its sprite of that name; an asset that is not a
    // sprite atlas never calls back.
    void LoadSprite(const std::string& atlas, const std::string& sprite,
                    std::function<void(const std::shared_ptr<host::Sprite>&)> callback);

    // Synchronous loads of built-in resources: the asset or nothing.
    std::shared_ptr<host::Asset> Load(const std::string& path, std::type_index type);
    std::shared_ptr<host::Template> LoadPrefab(const std::string& path);

    // Where a resource path lives among the packed content, by the type asked for: templates below
    // "templates/", sprite atlases below "art/", sound clips in "sounds/".
    static std::string StoragePath(const std::string& path, std::type_index type);

    void Update() override;
    static void Describe(host::script::Class<ResourceManager>& c);

    int32_t mProcessorCount = 0;
    std::map<std::string, AssetInfo, std::less<>> mDicAaaet;
    std::vector<std::shared_ptr<RequestInfo>> mInLoads;
    std::deque<std::shared_ptr<RequestInfo>> mWaitting;

private:
    static std::type_index DefaultType();
    void LoadAsync(const std::string& path, Listener listener, bool keepInMemory, std::type_index type);
    void LoadComplete(const RequestInfo& request);

    static constexpr int32_t kMaxProcessors = 8;
};

}  // namespace minigame_6
