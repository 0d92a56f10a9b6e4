/*
 * Loads asset bundles over several frames, shares an open bundle between its users by counting
 * references, and closes it when the count runs out. LoadAsset answers at once from an open
 * bundle; otherwise a request is queued under the bundle's file name, and the first one starts a
 * routine that opens the dependencies and then the bundle. ServeRequests or DropRequests empties
 * that queue. The maps of records and dependencies and the set of running loads use masked names,
 * the queues plain file names. Initialize has to read a manifest before dependencies can be found
 * through it.
 */
#include "framework/ResourceManager.h"

#include "framework/AppConst.h"
#include "framework/Lowercase.h"
#include "framework/Util.h"
#include "host/assets/AssetTypes.h"
#include "host/assets/LoadQueue.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/graph/Routine.h"

#include <algorithm>
#include <filesystem>

namespace Vossel {

namespace {

constexpr const char* kMainManifest = "StreamingAssets";
constexpr const char* kScriptBundlePrefix = "lua";
constexpr const char* kReservedBundle = "s_download";

std::string FilePart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Reads a file on the load queue and returns at once; routines poll the result frame by frame. The
// job and the caller share ownership, so a routine stopped by UnloadAll leaves the job a valid
// place to write to.
std::shared_ptr<ResourceManager::Fetch> ResourceManager::StartFetch(const std::string& path) {
    auto fetch = std::make_shared<Fetch>();
    host::LoadQueue::Post([fetch, path] {
        fetch->bytes = host::files::ReadBytes(path);
        if (!fetch->bytes) {
            fetch->error = "cannot read " + path;
        }
        // Set last, because the waiting routines read bytes and error as soon as they see it.
        fetch->done = true;
    });
    return fetch;
}

std::vector<std::string> ResourceManager::reserveAssets() {
    return {std::string(kReservedBundle) + AppConst::ExtName};
}

// Gives the key for the records, the dependency lists and the running loads. The flag goes into
// the name, so a bundle has to be looked up with the same isMain it was stored with.
std::string ResourceManager::Masked(const std::string& file, bool isMain) {
    return Util::RelocateAbName(file, isMain, AppConst::ExtName);
}

// Splits a name into folder and file: "ui/Login" gives the abPath "ui/" and the file "login" plus
// the extension. A main manifest keeps its case and gets no extension.
std::string ResourceManager::GetRealBundleName(const std::string& abName, std::string& abPath, const std::string&,
                                               bool isMain) {
    const size_t slash = abName.rfind('/');
    abPath = slash == std::string::npos ? std::string() : abName.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? abName : abName.substr(slash + 1);
    if (isMain) {
        return file;
    }
    file = Lower(file);
    if (!file.ends_with(AppConst::ExtName)) {
        file += AppConst::ExtName;
    }
    return file;
}

// Returns the record only if the bundle is open and its listed dependencies have records too. The
// pointer leads into the map, so it must not be used once the record may have been erased.
AssetBundleInfo* ResourceManager::GetLoadedAssetBundle(const std::string& abName, bool isMain) {
    const std::string key = Masked(abName, isMain);
    auto it = m_LoadedAssetBundles.find(key);
    // A record whose bundle was closed counts as not loaded, so that it is opened again.
    if (it == m_LoadedAssetBundles.end() || !it->second.m_AssetBundle || it->second.m_AssetBundle->isUnloaded()) {
        return nullptr;
    }
    // If A depends on B and C and C's record is gone, A counts as not loaded. The next load then
    // goes through OnLoadAssetBundle, which fetches C and leaves A open.
    if (auto deps = m_Dependencies.find(key); deps != m_Dependencies.end()) {
        for (const auto& name : deps->second) {
            if (!name.empty() && !m_LoadedAssetBundles.count(name)) {
                return nullptr;
            }
        }
    }
    return &it->second;
}

ResourceManager::Objects ResourceManager::LoadObjects(host::AssetBundle& bundle, std::type_index type,
                                                      const std::vector<std::string>& names) {
    Objects objects;
    objects.reserve(names.size());
    if (!host::AssetTypes::Find(type)) {
        // No file of this host loads as that kind (materials, video clips): every slot stays empty.
        host::LogWarning("no bundle asset can be of the type {}", host::TypeName(type));
        objects.resize(names.size());
        return objects;
    }
    for (const auto& name : names) {
        // Tested again for each name, so a bundle closed midway leaves the remaining slots null.
        // The result keeps one slot per name, in order.
        objects.push_back(bundle.isUnloaded() ? nullptr : bundle.Load(type, name));
    }
    return objects;
}

// There are three ways through: an open bundle is served before this method returns, a bundle
// already being loaded gets one more request in its queue, and otherwise a new queue and routine
// are started. Callers must therefore expect their callback during the call itself.
void ResourceManager::LoadAsset(std::type_index type, const std::string& abName,
                                const std::vector<std::string>& assetNames, const std::string& manifestName,
                                AssetsCallback callback, AssetsCallback func, bool isMain, DroppedCallback dropped) {
    std::string abPath;
    const std::string file = GetRealBundleName(abName, abPath, manifestName, isMain);
    if (file.empty()) {
        return;
    }
    if (AssetBundleInfo* record = GetLoadedAssetBundle(file, isMain)) {
        // Counted before the callbacks run, so a callback that unloads gives back its own
        // reference. The record may be gone afterwards; the shared pointer below keeps the bundle
        // object alive.
        ++record->m_ReferencedCount;
        const std::shared_ptr<host::AssetBundle> bundle = record->m_AssetBundle;
        const Objects objects = LoadObjects(*bundle, type, assetNames);
        if (callback) {
            callback(objects);
        }
        if (func) {
            std::exchange(func, {})(objects);
        }
        return;
    }
    LoadAssetRequest request{type, assetNames, std::move(func), std::move(callback), {}, std::move(dropped)};
    // An entry here means that a routine for this file is under way. Two calls for the same closed
    // bundle thus open it once, and the second request waits with the first.
    if (auto it = m_LoadRequests.find(file); it != m_LoadRequests.end()) {
        it->second.push_back(std::move(request));
        return;
    }
    // Queued before the routine starts, so that the request is there whenever the routine comes to
    // serve it.
    m_LoadRequests[file].push_back(std::move(request));
    StartRoutine(OnLoadAsset(type, abPath, file, manifestName, isMain));
}

host::Routine ResourceManager::OnLoadAsset(std::type_index type, std::string abPath, std::string file,
                                           std::string manifestName, bool isMain) {
    (void)type;
    if (AssetBundleInfo* record = GetLoadedAssetBundle(file, isMain)) {
        ServeRequests(file, *record, 0);
        co_return;
    }
    // A bundle loading as another one's dependency keeps the reference its dependent took.
    const int32_t adjustment = m_assetLoadings.count(Masked(file, isMain)) ? 0 : -1;
    // The test above has to come before this start, since OnLoadAssetBundle enters the name in
    // m_assetLoadings itself.
    const host::RoutineHandle load = StartRoutine(OnLoadAssetBundle(abPath, file, manifestName, isMain));
    co_await host::WaitFor(load);
    if (AssetBundleInfo* record = GetLoadedAssetBundle(file, isMain)) {
        // A fresh load leaves a count of 1; with the adjustment of -1 and two typed requests it
        // becomes 2, one for each. If the bundle was loading as a dependency, the 1 belongs to its
        // dependent, the adjustment is 0, and the count becomes 3.
        ServeRequests(file, *record, adjustment);
        co_return;
    }
    DropRequests(file);
    // A main manifest is reported by the dropped handler that Initialize passes along.
    if (!isMain) {
        host::LogError("OnLoadAsset--->>>{} at {}", file, abPath);
        OnMessage("OnLoadAssetError", file + " at " + abPath);
    }
}

host::Routine ResourceManager::OpenBundle(std::string masked, std::string abPath,
                                          std::shared_ptr<host::AssetBundle>* out) {
    // The returned path is needed even when the direct open fails: the file is then read whole
    // through StartFetch and opened from memory. If that fails too, out stays empty and the caller
    // stores no record.
    const std::string path = Util::OpenFinalBundle(abPath + masked, true, *out);
    if (*out) {
        co_return;
    }
    const std::shared_ptr<Fetch> fetch = StartFetch(path);
    while (!fetch->done) {
        co_await host::NextFrame();
    }
    if (!fetch->error.empty()) {
        host::LogError("{}:error:{}", masked, fetch->error);
    }
    if (fetch->bytes) {
        *out = host::AssetBundle::OpenMemory(std::move(*fetch->bytes), path);
    }
}

// Opens the dependencies, then the bundle, and leaves one reference for this load. It reports no
// result, so callers look the record up again after waiting.
host::Routine ResourceManager::OnLoadAssetBundle(std::string abPath, std::string abName, std::string manifestName,
                                                 bool isMain) {
    const std::string masked = Masked(abName, isMain);
    // A second load of the same bundle just waits for the first and adds no reference.
    if (m_assetLoadings.count(masked)) {
        while (m_assetLoadings.count(masked)) {
            co_await host::NextFrame();
        }
        co_return;
    }
    // The name stays here across all the waits below and is removed on success and failure alike.
    // Left behind, it would keep later loads of this bundle waiting without end.
    m_assetLoadings.insert(masked);
    if (!isMain) {
        std::vector<std::string> dependencies;
        if (const auto manifest = _AssetBundleManifest(manifestName)) {
            // The manifest lists bundles by their path below the content folder.
            dependencies = manifest->GetDirectDependencies(abPath + masked);
            if (dependencies.empty()) {
                dependencies = manifest->GetDirectDependencies(masked);
            }
        }
        // Kept so that UnloadDependencies can later give back the references taken in the loop
        // below.
        if (!dependencies.empty()) {
            m_Dependencies[masked] = dependencies;
        }
        for (const auto& name : dependencies) {
            if (name.empty()) {
                continue;
            }
            // Waits for a load that someone else started, so that the dependency's record exists
            // and can be counted next.
            while (m_assetLoadings.count(name)) {
                co_await host::NextFrame();
            }
            if (auto it = m_LoadedAssetBundles.find(name); it != m_LoadedAssetBundles.end()) {
                // One reference per dependent. If A and B both need C, C stands at 2; unloading A
                // leaves 1 and C open, and unloading B closes it.
                ++it->second.m_ReferencedCount;
            } else if (!m_assetLoadings.count(name)) {
                // The call loads the dependency's own dependencies in turn, which is why the
                // direct ones suffice here. Its fresh count of 1 is the reference of this bundle.
                const host::RoutineHandle dependency =
                    StartRoutine(OnLoadAssetBundle(abPath, name, manifestName, false));
                co_await host::WaitFor(dependency);
            }
        }
    }
    auto existing = m_LoadedAssetBundles.find(masked);
    if (existing != m_LoadedAssetBundles.end() && existing->second.m_AssetBundle &&
        !existing->second.m_AssetBundle->isUnloaded()) {
        // Only a dependency was missing: the open bundle stays, with one more reference for this load.
        ++existing->second.m_ReferencedCount;
    } else {
        std::shared_ptr<host::AssetBundle> bundle;
        const host::RoutineHandle open = StartRoutine(OpenBundle(masked, abPath, &bundle));
        // OpenBundle writes through the pointer to the local bundle, so this routine has to wait
        // for it before going on.
        co_await host::WaitFor(open);
        if (bundle) {
            // The 1 stands for this load: a dependent and a whole-bundle load keep it, while
            // OnLoadAsset takes it off again in favour of its requests.
            m_LoadedAssetBundles[masked] = AssetBundleInfo{std::move(bundle), 1};
        }
    }
    m_assetLoadings.erase(masked);
}

void ResourceManager::ServeRequests(const std::string& file, AssetBundleInfo& record, int32_t adjustment) {
    auto it = m_LoadRequests.find(file);
    if (it == m_LoadRequests.end()) {
        return;
    }
    // Taken out first: a failing callback cannot keep the others waiting, nor block the bundle's next load.
    std::vector<LoadAssetRequest> requests = std::move(it->second);
    m_LoadRequests.erase(it);
    // Every reference and every asset is taken before the first callback runs: a callback may give its
    // reference back, unload the bundle or clear this manager, and `record` is not touched after it.
    record.m_ReferencedCount += adjustment;
    const std::shared_ptr<host::AssetBundle> bundle = record.m_AssetBundle;
    std::vector<Objects> served(requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        // Typed requests take a reference each; whole-bundle requests get the bundle and take none.
        if (requests[i].assetType) {
            ++record.m_ReferencedCount;
            served[i] = LoadObjects(*bundle, *requests[i].assetType, requests[i].assetNames);
        }
    }
    for (size_t i = 0; i < requests.size(); ++i) {
        LoadAssetRequest& request = requests[i];
        const Objects& objects = served[i];
        host::Guarded("ResourceManager " + file, [&] {
            if (request.sharpBundleFunc) {
                // Moving the callback out frees what it captured right after its call, not when
                // the last request has been served.
                std::exchange(request.sharpBundleFunc, {})(bundle);
            }
            if (request.sharpFunc) {
                std::exchange(request.sharpFunc, {})(objects);
            }
        });
        // The script function has its own guard, so a failure in the callbacks above does not keep
        // it from running.
        if (request.luaFunc) {
            host::Guarded("ResourceManager " + file, [&] { std::exchange(request.luaFunc, {})(objects); });
        }
    }
}

void ResourceManager::DropRequests(const std::string& file) {
    auto it = m_LoadRequests.find(file);
    if (it == m_LoadRequests.end()) {
        return;
    }
    std::vector<LoadAssetRequest> requests = std::move(it->second);
    // Erased before the handlers run. A handler that asks for the same bundle again then starts a
    // new routine instead of joining a queue that no routine serves. The load callbacks themselves
    // are not called.
    m_LoadRequests.erase(it);
    for (auto& request : requests) {
        if (request.dropped) {
            host::Guarded("ResourceManager " + file, request.dropped);
        }
    }
}

void ResourceManager::LoadAssetBundle(const std::string& abName, BundleCallback callback, host::script::Function func,
                                      const std::string& manifestName, DroppedCallback dropped) {
    std::string abPath;
    const std::string file = GetRealBundleName(abName, abPath, manifestName, false);
    if (file.empty()) {
        return;
    }
    AssetsCallback scriptFunc;
    if (func) {
        scriptFunc = [func](const Objects&) { func.Call(std::vector<std::string>{}); };
    }
    LoadAssetRequest request{std::nullopt, {}, std::move(scriptFunc), {}, std::move(callback), std::move(dropped)};
    // Typed and whole-bundle requests share one queue; the first decides which routine runs, and
    // that routine serves both kinds.
    if (auto it = m_LoadRequests.find(file); it != m_LoadRequests.end()) {
        it->second.push_back(std::move(request));
        return;
    }
    m_LoadRequests[file].push_back(std::move(request));
    StartRoutine(OnLoadWholeBundle(abPath, file, manifestName));
}

host::Routine ResourceManager::OnLoadWholeBundle(std::string abPath, std::string file, std::string manifestName) {
    AssetBundleInfo* record = GetLoadedAssetBundle(file);
    if (!record) {
        const host::RoutineHandle load = StartRoutine(OnLoadAssetBundle(abPath, file, manifestName, false));
        co_await host::WaitFor(load);
        record = GetLoadedAssetBundle(file);
    }
    if (!record) {
        DropRequests(file);
        host::LogError("OnLoadAsset--->>>{}", file);
        co_return;
    }
    // With an adjustment of 0 a fresh load keeps its count of 1, which holds the bundle open until
    // an unload gives it back. A bundle that was already open at 3 stays at 3, apart from typed
    // requests that joined the queue.
    ServeRequests(file, *record, 0);
}

void ResourceManager::Initialize(const std::string& manifestName, std::function<void()> initOK) {
    std::string ignored;
    const std::string key = GetRealBundleName(manifestName, ignored, manifestName, true);
    if (m_AssetBundleManifests.count(key) && m_AllManifests.count(key)) {
        if (initOK) {
            initOK();
        }
        return;
    }
    LoadAsset(typeid(host::AssetManifest), manifestName, {std::string(host::AssetManifest::kAssetName)}, key,
              host::Bind(this,
                         [key, manifestName, initOK](ResourceManager& self, const Objects& objects) {
                             // Two calls of Initialize may both get here before the manifest is
                             // known. The first stores it and closes the bundle; the second finds
                             // the key and goes straight to initOK.
                             if (!objects.empty() && !self.m_AssetBundleManifests.count(key)) {
                                 if (auto manifest = std::dynamic_pointer_cast<host::AssetManifest>(objects.front())) {
                                     self.m_AssetBundleManifests[key] = manifest;
                                     self.m_AllManifests[key] = manifest->GetAllAssetBundles();
                                 }
                                 // The manifest object stays usable once its bundle is closed.
                                 const std::string masked = Masked(key, true);
                                 if (auto it = self.m_LoadedAssetBundles.find(masked);
                                     it != self.m_LoadedAssetBundles.end()) {
                                     if (it->second.m_AssetBundle) {
                                         it->second.m_AssetBundle->Unload(false);
                                     }
                                     // Erasing inside the callback works because LoadAsset and
                                     // ServeRequests no longer touch the record once callbacks
                                     // run.
                                     self.m_LoadedAssetBundles.erase(it);
                                 }
                             }
                             if (!self.m_AssetBundleManifests.count(key)) {
                                 host::LogError("the manifest {} could not be read", manifestName);
                                 return;
                             }
                             if (initOK) {
                                 initOK();
                             }
                         }),
              {}, true, [manifestName] { host::LogError("the manifest {} could not be loaded", manifestName); });
}

bool ResourceManager::HasManifest(const std::string& manifestName) const {
    return m_AssetBundleManifests.count(FilePart(manifestName)) > 0;
}

std::shared_ptr<host::AssetManifest> ResourceManager::_AssetBundleManifest(const std::string& manifestName) const {
    auto it = m_AssetBundleManifests.find(manifestName);
    if (it == m_AssetBundleManifests.end()) {
        it = m_AssetBundleManifests.find(FilePart(manifestName));
    }
    return it == m_AssetBundleManifests.end() ? nullptr : it->second;
}

// No value means that the manifest is unknown, as opposed to an empty list from a manifest without
// bundles. The name has to match exactly; the folder is not cut off here.
std::optional<std::vector<std::string>> ResourceManager::_AllManifests(const std::string& manifestName) const {
    auto it = m_AllManifests.find(manifestName);
    if (it == m_AllManifests.end()) {
        return std::nullopt;
    }
    return it->second;
}

void ResourceManager::UnloadAssetBundle(const std::string& abName, const std::string& manifestName, bool isThorough,
                                        int32_t decCount) {
    const bool isMain = abName == manifestName;
    std::string abPath;
    const std::string file = GetRealBundleName(abName, abPath, manifestName, isMain);
    if (file.empty()) {
        return;
    }
    UnloadAssetBundleInternal(file, manifestName, isThorough, decCount);
}

void ResourceManager::UnloadAssetBundleInternal(const std::string& file, const std::string& manifestName,
                                                bool isThorough, int32_t decCount) {
    AssetBundleInfo* record = GetLoadedAssetBundle(file);
    if (!record) {
        return;
    }
    record->m_ReferencedCount -= decCount;
    // With a count of 3, a decCount of 2 leaves 1 and the bundle open; one more makes 0 and closes
    // it. Queued requests also keep it open, though the count has already been lowered.
    if (record->m_ReferencedCount > 0 || m_LoadRequests.count(file)) {
        return;
    }
    if (record->m_AssetBundle) {
        record->m_AssetBundle->Unload(isThorough);
    }
    m_LoadedAssetBundles.erase(Masked(file, false));
    UnloadDependencies(file, manifestName, isThorough);
}

void ResourceManager::UnloadDependencies(const std::string& file, const std::string& manifestName, bool isThorough) {
    auto it = m_Dependencies.find(Masked(file, false));
    if (it == m_Dependencies.end()) {
        return;
    }
    // Moved out and erased first, because unloading a dependency can come back here for its own
    // list and change the map.
    const std::vector<std::string> dependencies = std::move(it->second);
    m_Dependencies.erase(it);
    for (const auto& name : dependencies) {
        UnloadAssetBundle(name, manifestName, isThorough, 1);
    }
}

bool ResourceManager::UnloadBundle(const std::string& bundleName, const std::string& manifestName) {
    // With the lists gone, a missing dependency no longer hides the record below, and
    // UnloadDependencies finds nothing to give back: the bundles this one depended on keep their
    // references.
    m_Dependencies.clear();
    // Records are kept without their folder, so a name given with one ("lua/...") finds its record too.
    std::string abPath;
    AssetBundleInfo* record = GetLoadedAssetBundle(GetRealBundleName(bundleName, abPath, manifestName, false));
    if (!record) {
        return false;
    }
    // Drops the references of other users: the unload then takes 0 to -1, and the bundle closes
    // unless requests are waiting for it.
    record->m_ReferencedCount = 0;
    UnloadAssetBundle(bundleName, manifestName, false, 1);
    return true;
}

void ResourceManager::UnloadLuaBundle() {
    // Masked like the keys it is compared with, but without an extension, since it is only the
    // start of a name.
    const std::string prefix = Util::RelocateAbName(kScriptBundlePrefix, false, "");
    std::vector<std::string> keys;
    for (const auto& [key, record] : m_LoadedAssetBundles) {
        keys.push_back(key);
    }
    // Goes over a copy of the keys, since unloading erases records from the map. One reference is
    // given back per bundle, so one with more users stays open.
    for (const auto& key : keys) {
        if (key.starts_with(prefix)) {
            // The key is already masked and is masked again on the way down, so RelocateAbName has
            // to leave such a name unchanged.
            UnloadAssetBundle(key, kMainManifest, false, 1);
        }
    }
}

// Forgets the manifests but leaves other bundles open. Until Initialize has run again, new loads
// find no dependencies.
void ResourceManager::UnloadMainfest() {
    UnloadAssetBundle(kMainManifest, kMainManifest, false, 1);
    m_Dependencies.clear();
    m_AllManifests.clear();
    m_AssetBundleManifests.clear();
}

void ResourceManager::UnloadMainfest(const std::string& manifestName) {
    UnloadAssetBundle(manifestName, manifestName, false, 1);
    m_AllManifests.erase(manifestName);
    m_AssetBundleManifests.erase(manifestName);
}

void ResourceManager::UnloadAll(bool unloadAllLoadedObjects) {
    // Stopped first, so that no waiting routine goes on with state that is cleared below. The
    // queues then have no routine to serve them, which is why they are dropped at the end.
    StopAllRoutines();
    std::set<std::string> reserved;
    for (const auto& name : reserveAssets()) {
        reserved.insert(Masked(name, false));
    }
    std::map<std::string, AssetBundleInfo> kept;
    for (auto& [key, record] : m_LoadedAssetBundles) {
        if (!record.m_AssetBundle) {
            continue;
        }
        if (reserved.count(key)) {
            kept.emplace(key, std::move(record));
        } else {
            record.m_AssetBundle->Unload(unloadAllLoadedObjects);
        }
    }
    m_Dependencies.clear();
    // The stopped routines can no longer remove their names, and a later load of those bundles
    // would wait for them forever.
    m_assetLoadings.clear();
    m_LoadedAssetBundles = std::move(kept);
    // Dropped without being served; their owners hear of it.
    std::vector<std::string> waiting;
    // The names are copied first because DropRequests erases from this map.
    for (const auto& [file, requests] : m_LoadRequests) {
        waiting.push_back(file);
    }
    for (const auto& file : waiting) {
        DropRequests(file);
    }
    m_LoadRequests.clear();
}

}  // namespace Vossel
