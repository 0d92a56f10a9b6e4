/*
 * Queues asset loads by path, starts a limited number of them from the frame update and shares
 * each result with everyone who asked for that path. A request moves from `mWaitting` to
 * `mInLoads`, and on success its asset ends in `mDicAaaet`, which answers later calls at once.
 * `Update` drives every step after queuing, so a queued load makes no progress without it. `Init`
 * has to run first: `mProcessorCount` starts at 0, and with that limit `Update` starts nothing.
 * The synchronous `Load` and `LoadPrefab` go straight to the built-in assets and touch neither the
 * queue nor the cache.
 */
#include "puzzle/services/ResourceManager.h"

#include "host/assets/BuiltinAssets.h"
#include "host/assets/LoadRequest.h"
#include "host/audio/AudioClip.h"
#include "host/graph/Template.h"
#include "host/render/SpriteAtlas.h"
#include "host/script/Class.h"

#include <algorithm>
#include <thread>

namespace minigame_6 {

namespace {

// Requests are matched by path alone; the type asked for plays no part.
bool SameName(const std::shared_ptr<RequestInfo>& request, const std::string& path) {
    return request->assetName == path;
}

std::string LastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool RequestInfo::IsDone() const {
    return request && request->isDone();
}

std::shared_ptr<host::Asset> RequestInfo::Asset() const {
    return request ? request->result() : nullptr;
}

void RequestInfo::LoadAsync() {
    request = host::BuiltinAssets::Instance().LoadAsync(type, ResourceManager::StoragePath(assetName, type));
}

ResourceManager::ResourceManager() {
    UseHooks(host::kUpdate);
}

void ResourceManager::Init() {
    Init(static_cast<int32_t>(std::thread::hardware_concurrency()));
}

void ResourceManager::Init(int32_t processorCount) {
    // A count out of range falls back to 1 rather than to the nearest limit: 8 stays 8, but 12
    // gives 1. So does 0, which `hardware_concurrency` returns when it cannot tell.
    mProcessorCount = processorCount >= 1 && processorCount <= kMaxProcessors ? processorCount : 1;
}

std::type_index ResourceManager::DefaultType() {
    return typeid(host::Template);
}

bool ResourceManager::Contains(const std::string& path, std::type_index type) {
    return host::BuiltinAssets::Instance().Contains(type, StoragePath(path, type));
}

std::string ResourceManager::StoragePath(const std::string& path, std::type_index type) {
    if (type == typeid(host::Template)) {
        return "templates/" + path;
    }
    if (type == typeid(host::SpriteAtlas)) {
        return "art/" + path;
    }
    if (type == typeid(host::audio::AudioClip)) {
        // Clips lie in one flat folder, so directories in the path are dropped: "ui/click" becomes
        // "sounds/click", while a template of that path keeps them as "templates/ui/click".
        return "sounds/" + LastSegment(path);
    }
    return path;
}

void ResourceManager::Load(const std::string& path, Listener listener, std::type_index type, bool keepInMemory) {
    // The cache is keyed by path only, so a hit hands out the stored asset whatever `type` says,
    // and `keepInMemory` does not change the entry.
    if (const auto cached = mDicAaaet.find(path); cached != mDicAaaet.end()) {
        if (listener) {
            listener(cached->second.asset);
        }
        return;
    }
    LoadAsync(path, std::move(listener), keepInMemory, type);
}

// Joins a request already running or waiting for the path, and queues a new one only when neither
// list has it. A joining caller adds just its listener: the type and keep flag of the first
// request stand.
void ResourceManager::LoadAsync(const std::string& path, Listener listener, bool keepInMemory, std::type_index type) {
    auto matches = [&](const std::shared_ptr<RequestInfo>& r) { return SameName(r, path); };
    auto running = std::find_if(mInLoads.begin(), mInLoads.end(), matches);
    if (running != mInLoads.end()) {
        if (listener) {
            (*running)->linsteners.push_back(std::move(listener));
        }
        return;
    }
    auto waiting = std::find_if(mWaitting.begin(), mWaitting.end(), matches);
    if (waiting != mWaitting.end()) {
        if (listener) {
            (*waiting)->linsteners.push_back(std::move(listener));
        }
        return;
    }
    auto request = std::make_shared<RequestInfo>(RequestInfo{{}, keepInMemory, {}, path, type});
    if (listener) {
        request->linsteners.push_back(std::move(listener));
    }
    mWaitting.push_back(std::move(request));
}

void ResourceManager::Update() {
    // The finished loads leave the running list before any listener runs, as a listener may load more or clear
    // the loader.
    std::vector<std::shared_ptr<RequestInfo>> finished;
    // Walking backwards keeps the indexes still to be visited valid after an erase. It also means
    // that loads finishing in the same frame are answered last to first: with 0 and 2 done, 2
    // comes before 0.
    for (auto index = static_cast<int32_t>(mInLoads.size()) - 1; index >= 0; --index) {
        if (mInLoads[index]->IsDone()) {
            finished.push_back(mInLoads[index]);
            mInLoads.erase(mInLoads.begin() + index);
        }
    }
    const int32_t clears = clears_;
    for (const auto& request : finished) {
        LoadComplete(*request);
        if (clears_ != clears) {
            return;  // a listener cleared the loader: the rest were dropped with it
        }
    }
    // Fills the free places in request order: with a limit of 4 and 3 still running, one waiting
    // load starts. This runs after the listeners, so a load they have just queued can start in the
    // same frame.
    while (static_cast<int32_t>(mInLoads.size()) < mProcessorCount && !mWaitting.empty()) {
        auto next = mWaitting.front();
        mWaitting.pop_front();
        mInLoads.push_back(next);
        next->LoadAsync();
    }
}

void ResourceManager::LoadComplete(const RequestInfo& request) {
    const auto asset = request.Asset();
    // A load without a result leaves no cache entry, so a later request for the path tries again.
    if (!asset) {
        return;
    }
    // The entry is stored before the listeners run, so a listener that asks for the same path is
    // answered from the cache. An entry already there is kept, with its own keep flag.
    mDicAaaet.try_emplace(request.assetName, AssetInfo{asset, request.isKeepInMemory});
    for (const auto& listener : request.linsteners) {
        host::Guarded("asset listener", [&] { listener(asset); });
    }
}

bool ResourceManager::IsLoading(const std::string& path) const {
    const auto named = [&](const std::shared_ptr<RequestInfo>& r) { return SameName(r, path); };
    return std::any_of(mInLoads.begin(), mInLoads.end(), named) ||
           std::any_of(mWaitting.begin(), mWaitting.end(), named);
}

// The pointer leads into the cache map. Adding other entries leaves it valid, but `ReleaseAsset`
// on this path or `Clear` ends its life, so it should not be held across frames.
const AssetInfo* ResourceManager::GetAsset(const std::string& path) const {
    const auto found = mDicAaaet.find(path);
    return found == mDicAaaet.end() ? nullptr : &found->second;
}

void ResourceManager::ReleaseAsset(const std::string& path) {
    const auto found = mDicAaaet.find(path);
    if (found != mDicAaaet.end() && !found->second.isKeepInMemory) {
        // Only the cache's own reference goes; whoever still holds the shared pointer keeps the
        // asset alive.
        mDicAaaet.erase(found);
    }
}

void ResourceManager::IsKeepInMemory(const std::string& path, bool keep) {
    if (const auto found = mDicAaaet.find(path); found != mDicAaaet.end()) {
        found->second.isKeepInMemory = keep;
    }
}

void ResourceManager::GC() {
    host::BuiltinAssets::Instance().UnloadUnused();
}

void ResourceManager::Clear() {
    // `Update` compares this counter before and after each completion, which is how it notices a
    // clear made from inside a listener.
    ++clears_;
    mDicAaaet.clear();
    mInLoads.clear();
    mWaitting.clear();
}

void ResourceManager::LoadSprite(const std::string& atlas, const std::string& sprite,
                                 std::function<void(const std::shared_ptr<host::Sprite>&)> callback) {
    Load<host::SpriteAtlas>(atlas,
                            [sprite, callback = std::move(callback)](const std::shared_ptr<host::SpriteAtlas>& loaded) {
                                // The typed `Load` casts the asset before calling here, so
                                // `loaded` is null when the path holds another kind of asset.
                                if (loaded && callback) {
                                    callback(loaded->GetSprite(sprite));
                                }
                            });
}

std::shared_ptr<host::Asset> ResourceManager::Load(const std::string& path, std::type_index type) {
    return host::BuiltinAssets::Instance().Load(type, StoragePath(path, type));
}

std::shared_ptr<host::Template> ResourceManager::LoadPrefab(const std::string& path) {
    return std::dynamic_pointer_cast<host::Template>(Load(path, typeid(host::Template)));
}

void ResourceManager::Describe(host::script::Class<ResourceManager>& c) {
    c.Extends<host::Component>();
    c.Field("mProcessorCount", &ResourceManager::mProcessorCount);
    // `Init` is overloaded, so the cast is needed to pick the form without arguments.
    c.Method("Init", static_cast<void (ResourceManager::*)()>(&ResourceManager::Init));
    c.Method("ReleaseAsset", &ResourceManager::ReleaseAsset);
    c.Method("IsKeepInMemory", &ResourceManager::IsKeepInMemory);
    c.Method("GC", &ResourceManager::GC);
    c.Method("Clear", &ResourceManager::Clear);
    c.Method("ReadChallengeLevel", &ResourceManager::ReadChallengeLevel);
    c.Method("ReadClassicMap", &ResourceManager::ReadClassicMap);
    c.Method("UpdateLevelData", &ResourceManager::UpdateLevelData);
    c.Method("DownloadLevelData", &ResourceManager::DownloadLevelData);
    c.Method("IsDownloading", &ResourceManager::IsDownloading);
}

}  // namespace minigame_6
