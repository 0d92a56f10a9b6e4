/*
 * Finds, makes and caches assets on top of the three things a derived place supplies: Resolve,
 * Read and Files. Load is the centre: it settles on a file, tries the cache, then goes to Make for
 * a file or to LoadMember, which calls Load again for the container. LoadAll and LoadAsync end in
 * Load too, so they share its cache. Work that may run after the place is gone holds a weak
 * pointer to `alive_` and checks it before touching `this`.
 */
#include "host/assets/AssetSource.h"

#include "host/assets/LoadQueue.h"
#include "host/core/Error.h"
#include "host/core/Log.h"

namespace host {

// Cleared before the members go, so that a callback which has already locked the flag still sees
// the place as gone.
AssetSource::~AssetSource() {
    *alive_ = false;
}

std::shared_ptr<Asset> AssetSource::Load(std::type_index type, std::string_view name) {
    const AssetType* assetType = AssetTypes::Find(type);
    if (!assetType) {
        LogError("{}: no loader for the type {} of '{}'", sourceName(), type.name(), name);
        return nullptr;
    }
    // Members are cached by name, files by the file they come from, however they were named.
    std::optional<std::string> file;
    if (!assetType->container && !(file = FindFile(*assetType, name))) {
        return nullptr;
    }
    // "templates/popup" and "templates/popup.json" share one entry when both lead to the same
    // file. The type is part of the key, so one file can be cached as several types.
    auto key = std::make_pair(type, file ? *file : std::string(name));
    if (auto it = cache_.find(key); it != cache_.end()) {
        // An entry that does not own its asset outlives it; the asset is then made again.
        if (auto live = it->second.weak.lock()) {
            return live;
        }
        cache_.erase(it);
    }
    auto made = file ? Make(*assetType, *file) : LoadMember(*assetType, name);
    // A failure is not cached, so the next call tries again. Ownership is fixed here: a later
    // KeepLoaded does not change existing entries.
    if (made) {
        cache_[key] = Cached{made, keepLoaded_ ? made : nullptr};
    }
    return made;
}

bool AssetSource::Contains(std::type_index type, std::string_view name) const {
    const AssetType* assetType = AssetTypes::Find(type);
    // A member type has no file of its own, so the answer for it is false.
    return assetType && !assetType->container && FindFile(*assetType, name).has_value();
}

std::optional<std::string> AssetSource::FindFile(const AssetType& type, std::string_view name) const {
    // The name as given comes first, so a file that has exactly this name wins over one with an
    // extension added. After that the first extension that fits wins, in the order of
    // registration.
    if (auto file = Resolve(name)) {
        return file;
    }
    for (const auto& extension : type.extensions) {
        if (auto file = Resolve(std::string(name) + extension)) {
            return file;
        }
    }
    return std::nullopt;
}

std::shared_ptr<Asset> AssetSource::LoadMember(const AssetType& type, std::string_view name) {
    // The last slash divides the name: "art/ui/btn" is "btn" in "art/ui". Without a slash there is
    // no container to look in.
    const size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) {
        return nullptr;
    }
    auto container = Load(*type.container, name.substr(0, slash));
    auto member = container ? type.member(*container, name.substr(slash + 1)) : nullptr;
    if (!member) {
        return nullptr;
    }
    if (member->name().empty()) {
        member->setName(std::string(name));
    }
    // Whoever holds a member holds its container too, so that the next member of it comes from the same
    // container, not from a second reading of its file (an atlas decoded once, not once for each sprite).
    struct Held {
        std::shared_ptr<Asset> container;
        std::shared_ptr<Asset> member;
    };
    auto held = std::make_shared<Held>(Held{std::move(container), member});
    // Points at the member but shares the count of `held`. The cache entry for the member
    // therefore expires with the last of these pointers, even if the container still keeps the
    // member itself.
    return std::shared_ptr<Asset>(held, member.get());
}

std::shared_ptr<Asset> AssetSource::Make(const AssetType& type, const std::string& file) {
    auto bytes = Read(file);
    if (!bytes) {
        return nullptr;
    }
    // Named by its file without the extension its type claims: "templates/popup" however it was asked for.
    const auto extension = AssetTypes::ExtensionOf(type, file);
    // For "templates/popup.json" and ".json" this keeps 20 - 5 = 15 characters.
    std::string name = extension ? file.substr(0, file.size() - extension->size()) : file;
    // Loaders may keep the reader to read a file again later: it reads nothing once this place has gone.
    AssetData data{
        name, file, *bytes,
        [this, alive = std::weak_ptr<bool>(alive_)](std::string_view sibling) -> std::optional<std::vector<uint8_t>> {
            const auto live = alive.lock();
            if (!live || !*live) {
                return std::nullopt;
            }
            // Resolve alone is asked, so no type's extensions are tried for a sibling, and its
            // bytes bypass the asset cache.
            auto found = Resolve(sibling);
            return found ? Read(*found) : std::nullopt;
        }};
    std::shared_ptr<Asset> made;
    // `data.bytes` views the local buffer, so a loader must copy what it needs after the call. If
    // the loader throws, `made` stays empty.
    Guarded(fmt::format("{}: {} '{}'", sourceName(), type.name, file), [&] { made = type.load(data); });
    if (made && made->name().empty()) {
        made->setName(std::move(name));
    }
    return made;
}

std::vector<std::shared_ptr<Asset>> AssetSource::LoadAll(std::type_index type) {
    const bool any = type == std::type_index(typeid(Asset));
    const AssetType* wanted = any ? nullptr : AssetTypes::Find(type);
    std::vector<std::shared_ptr<Asset>> all;
    for (const auto& file : Files()) {
        const AssetType* fileType = any ? AssetTypes::ForFile(file) : wanted;
        // Member types claim no extensions, so asking for one of them gives an empty list.
        auto extension = fileType ? AssetTypes::ExtensionOf(*fileType, file) : std::nullopt;
        if (!extension) {
            continue;
        }
        if (auto asset = Load(fileType->type, std::string_view(file).substr(0, file.size() - extension->size()))) {
            all.push_back(std::move(asset));
        }
    }
    return all;
}

std::shared_ptr<LoadRequest<Asset>> AssetSource::LoadAsync(std::type_index type, std::string name) {
    auto request = std::make_shared<LoadRequest<Asset>>();
    // The queued work shares the request, so it can be completed even if the caller has dropped
    // it.
    LoadQueue::Post([this, alive = std::weak_ptr<bool>(alive_), request, type, name = std::move(name)] {
        auto live = alive.lock();
        if (!live || !*live) {
            request->Complete(nullptr, "the place of '" + name + "' is gone");
            return;
        }
        request->Complete(Load(type, name));
    });
    return request;
}

void AssetSource::Release(const Asset& asset) {
    // Expired entries are swept out along the way.
    std::erase_if(cache_, [&](const auto& entry) {
        auto live = entry.second.weak.lock();
        return !live || live.get() == &asset;
    });
}

void AssetSource::UnloadUnused() {
    std::erase_if(cache_, [](const auto& entry) {
        // The cache's own pointer must not count as a user: an owned asset with one holder has a
        // count of 2 and stays, with none it has 1 and goes. A container counts as used while a
        // member loaded from it lives.
        const long ours = entry.second.owned ? 1 : 0;
        return entry.second.weak.use_count() <= ours;
    });
}

void AssetSource::ForgetAssets(bool unloadObjects) {
    // The cache is emptied before any asset is called, so the loop does not run over a map that
    // such a call could change. Pointers owned by the cache are let go when the method returns.
    auto cache = std::move(cache_);
    cache_.clear();
    for (auto& [key, cached] : cache) {
        if (auto live = cached.weak.lock()) {
            if (unloadObjects) {
                live->Unload();
            } else {
                live->KeepWithoutSource();
            }
        }
    }
}

}  // namespace host
