#pragma once

#include "host/graph/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

// The list of a content build's bundles and what each depends on (format: docs/bundles.md). Kept in a bundle of
// its own as the asset "AssetBundleManifest".
class AssetManifest : public Asset {
public:
    static constexpr std::string_view kAssetName = "AssetBundleManifest";
    static constexpr std::string_view kFormat = "vossel-bundle-manifest";
    static constexpr int kVersion = 1;

    // Throws host::Error, naming the manifest, for text that is not a manifest of this format and version, a
    // dependency on a bundle it does not list, or a dependency cycle (the error names the bundles in the cycle).
    static std::shared_ptr<AssetManifest> Parse(std::string name, std::string_view text);

    // In the order of the manifest.
    const std::vector<std::string>& GetAllAssetBundles() const { return bundles_; }
    bool Contains(std::string_view bundle) const { return dependencies_.contains(std::string(bundle)); }
    // Empty for a bundle without dependencies or one that the manifest does not list.
    const std::vector<std::string>& GetDirectDependencies(std::string_view bundle) const;
    // Everything `bundle` needs, directly or not, each once, every bundle after the ones it depends on.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

private:
    static std::shared_ptr<AssetManifest> Read(const std::string& name, const nlohmann::json& doc);

    std::vector<std::string> bundles_;
    std::unordered_map<std::string, std::vector<std::string>> dependencies_;
};

}  // namespace host
