#pragma once

#include "host/assets/AssetTypes.h"
#include "host/assets/LoadRequest.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace host {

// A place that holds asset files (a bundle, the content folder) and the one look-up they share: a name without
// extension ("templates/popup") is found as the name with each extension its type claims; a name that is a file
// already ("Main.lua.bytes") is read as it stands; a member type ("art/ui/btn") is found inside its container
// ("art/ui"). Each asset is made once and cached while it lives.
class AssetSource {
public:
    virtual ~AssetSource();

    // The asset, or nothing when no file of that name and type is here. A file that cannot be read or decoded
    // gives an error line that names the asset and its place.
    std::shared_ptr<Asset> Load(std::type_index type, std::string_view name);
    template <typename T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(Load(typeid(T), name));
    }
    // Whether a file of that name and type is here (the look-up of Load, without reading the file).
    bool Contains(std::type_index type, std::string_view name) const;
    template <typename T>
    bool Contains(std::string_view name) const {
        return Contains(typeid(T), name);
    }
    // Every asset of the type here; `typeid(Asset)` gives every file of any registered type.
    std::vector<std::shared_ptr<Asset>> LoadAll(std::type_index type);

    // Forgets one asset, as a reader that has taken what it needs does: it is freed once its last holder lets go,
    // and the next load makes it anew.
    void Release(const Asset& asset);
    // Forgets every asset that nobody but this place holds.
    void UnloadUnused();

    // Completes in a later frame, never inside the call; the result is empty when nothing was found.
    std::shared_ptr<LoadRequest<Asset>> LoadAsync(std::type_index type, std::string name);

    virtual const std::string& sourceName() const = 0;

protected:
    // The stored file name for `file`, if the place holds it.
    virtual std::optional<std::string> Resolve(std::string_view file) const = 0;
    virtual std::optional<std::vector<uint8_t>> Read(const std::string& file) const = 0;
    virtual std::vector<std::string> Files() const = 0;

    // Bundles own their assets; the content folder only remembers the ones still in use.
    void KeepLoaded(bool keep) { keepLoaded_ = keep; }
    // Drops every cached asset; with `unloadObjects`, each is unloaded too (holders see it unloaded), and
    // otherwise each keeps in memory what it would read from here again.
    void ForgetAssets(bool unloadObjects);

private:
    struct Cached {
        std::weak_ptr<Asset> weak;
        std::shared_ptr<Asset> owned;
    };

    std::optional<std::string> FindFile(const AssetType& type, std::string_view name) const;
    std::shared_ptr<Asset> Make(const AssetType& type, const std::string& file);
    std::shared_ptr<Asset> LoadMember(const AssetType& type, std::string_view name);

    std::map<std::pair<std::type_index, std::string>, Cached, std::less<>> cache_;
    bool keepLoaded_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace host
