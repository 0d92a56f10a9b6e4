#pragma once

#include "host/assets/AssetSource.h"
#include "host/assets/LoadRequest.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct zip;

namespace host {

// A zip file of assets. Its bytes are held in memory from the moment it opens, so deleting or replacing its file
// does not touch it. Assets are named by their path in the zip ("templates/popup.json") or by their file name
// alone ("popup.json") when that is unique, each with or without the extension its type claims.
class AssetBundle : public AssetSource {
public:
    // Nothing, with an error line that names the bundle, when it is missing, truncated or not a bundle.
    static std::shared_ptr<AssetBundle> OpenFile(const std::filesystem::path& path);
    static std::shared_ptr<AssetBundle> OpenMemory(std::vector<uint8_t> bytes, std::string name);
    // The same, completing in a later frame; the result is empty on failure and `error()` says why.
    static std::shared_ptr<LoadRequest<AssetBundle>> OpenFileAsync(std::filesystem::path path);
    static std::shared_ptr<LoadRequest<AssetBundle>> OpenMemoryAsync(std::vector<uint8_t> bytes, std::string name);

    // As `OpenMemory`, but the failure is the caller's: `error` says why, and nothing is logged.
    static std::shared_ptr<AssetBundle> Open(std::vector<uint8_t> bytes, std::string name, std::string& error);

    // Bundles opened and not unloaded, in the order they opened.
    static std::vector<std::shared_ptr<AssetBundle>> AllLoaded();

    ~AssetBundle() override;
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return name_; }
    const std::string& sourceName() const override { return name_; }
    bool Contains(std::string_view file) const { return Resolve(file).has_value(); }
    std::vector<std::string> GetAllAssetNames() const { return Files(); }

    // Closes the bundle. Assets made from it stay usable unless `unloadAllLoadedObjects`, which unloads them.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return archive_ == nullptr; }

protected:
    std::optional<std::string> Resolve(std::string_view file) const override;
    std::optional<std::vector<uint8_t>> Read(const std::string& file) const override;
    std::vector<std::string> Files() const override;

private:
    AssetBundle(std::string name, std::vector<uint8_t> bytes, zip* archive);

    std::string name_;
    std::vector<uint8_t> bytes_;
    zip* archive_;
    std::vector<std::string> files_;
    std::unordered_map<std::string, int64_t> byPath_;
    std::unordered_map<std::string, std::string> byFileName_;  // "" when two entries share a file name
};

}  // namespace host
