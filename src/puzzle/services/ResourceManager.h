#pragma once

#include "puzzle/services/Singleton.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace host {
class Asset;
class Routine;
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
//
// It also fetches the challenge levels from the level server into the player data, a month at a time (all its
// levels in parallel), and checks the server's version file for months that changed.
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
    // A load of the path is running or waiting, so a listener added now will be answered.
    bool IsLoading(const std::string& path) const;

    // Loads the atlas (not kept in memory) and calls back with its sprite of that name; an asset that is not a
    // sprite atlas never calls back.
    void LoadSprite(const std::string& atlas, const std::string& sprite,
                    std::function<void(const std::shared_ptr<host::Sprite>&)> callback);

    // Synchronous loads of built-in resources: the asset or nothing.
    std::shared_ptr<host::Asset> Load(const std::string& path, std::type_index type);
    std::shared_ptr<host::Template> LoadPrefab(const std::string& path);
    // Whether such a built-in resource ships, without loading it.
    static bool Contains(const std::string& path, std::type_index type);

    // Where a resource path lives among the packed content, by the type asked for: templates below
    // "templates/", sprite atlases below "art/", sound clips in "sounds/".
    static std::string StoragePath(const std::string& path, std::type_index type);

    // --- challenge levels ---

    // (year, month)
    using Month = std::pair<int32_t, int32_t>;

    // The level server's base address (a setting of the app); paths below it start with "/block/".
    static inline std::string levelHost;

    // Shipped texts with every carriage return and line feed removed; "" with an error line when missing.
    std::string ReadChallengeLevel(int32_t level);
    std::string ReadClassicMap(int32_t index);

    // Starts the version check, which fetches again every month the server lists when its version is newer.
    void UpdateLevelData();
    host::Routine LoadChallengLevelDataVersion();
    // Fetches all levels of a month, unless its requests are in flight. When an earlier fetch of the month left
    // levels missing, only those are asked for again. "DownloadChallengeLvCompleted" with [year, month]
    // follows once the last of them has arrived.
    void DownloadLevelData(int32_t year, int32_t month);
    host::Routine LoadChallengLevelData(int32_t year, int32_t month, int32_t level);
    // The month has levels still to arrive.
    bool IsDownloading(int32_t year, int32_t month) const { return isDownloadingList.contains({year, month}); }

    // The levels still missing of every month under way.
    std::map<Month, std::vector<int32_t>> isDownloadingList;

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
    std::string ReadBuiltInLine(const std::string& name);
    void ReceiveLevel(int32_t year, int32_t month, int32_t level, const std::string& body);
    bool RequestsInFlight(const Month& month) const;

    // Level requests of each month that have not ended yet; shared with the routines that count them.
    std::shared_ptr<std::map<Month, int32_t>> levelRequestsInFlight_ = std::make_shared<std::map<Month, int32_t>>();

    static constexpr int32_t kMaxProcessors = 8;
    int32_t clears_ = 0;  // counts Clear calls, so that a completion can tell one happened under it
};

}  // namespace minigame_6
