/*
 * Parses the fuzzer's bytes as a manifest and, when they are accepted, checks the dependency list
 * of each bundle it names.
 */
#include "entries/Entries.h"

#include "host/assets/AssetManifest.h"
#include "host/core/Error.h"

#include <set>

namespace vossel::fuzz {

// A downloaded bundle manifest: refused, or every bundle's dependencies come before it, each once.
void BundleManifest(Input input) {
    std::shared_ptr<host::AssetManifest> manifest;
    try {
        manifest = host::AssetManifest::Parse("fuzzed", AsText(input));
    } catch (const host::Error&) {
        return;
    }
    for (const std::string& bundle : manifest->GetAllAssetBundles()) {
        Require(manifest->Contains(bundle), "a listed bundle is not contained");
        const auto all = manifest->GetAllDependencies(bundle);
        // The set drops repeats: a, b, a leaves 2 names against 3.
        Require(std::set<std::string>(all.begin(), all.end()).size() == all.size(), "a dependency named twice");
        for (const std::string& dependency : all) {
            Require(dependency != bundle, "a bundle depends on itself");
            Require(manifest->Contains(dependency), "a dependency the manifest does not list");
        }
    }
}

}  // namespace vossel::fuzz
