/*
 * Builds on disk the set of shipped files that tests load from. PackScripts groups scripts into
 * bundles and writes them with their lists and a manifest; ShipResourceBundle then adds one bundle
 * at a time by reading that manifest, extending it and writing it back. PackScripts must therefore
 * have succeeded on the same folder first. Bundle files and manifest entries go through the same
 * name masking, which is what lets them match.
 */
#include "ShippedContent.h"

#include "ZipBundle.h"
#include "framework/AppConst.h"
#include "framework/LuaLoader.h"
#include "framework/Util.h"
#include "host/assets/AssetManifest.h"
#include "host/core/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace vossel::testing {

namespace fs = std::filesystem;

namespace {

// Passes a failed write back as false, which the callers chain with && to stop at the first
// failure.
bool Write(const fs::path& path, const std::string& text) {
    return host::files::WriteAtomic(path, text);
}

}  // namespace

// Keys are relative paths with forward slashes on any platform. A script that can't be read stays
// in the map with empty text, and a missing folder throws from the directory iterator.
std::map<std::string, std::string> ReadScripts(const std::string& folder) {
    std::map<std::string, std::string> scripts;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".lua") {
            auto text = host::files::ReadText(entry.path());
            scripts[fs::relative(entry.path(), folder).generic_string()] = text.value_or("");
        }
    }
    return scripts;
}

bool PackScripts(const std::map<std::string, std::string>& scripts, const std::string& outputFolder,
                 const std::set<std::string>& startupBundles) {
    std::map<std::string, std::map<std::string, std::string>> bundles;
    for (const auto& [path, bytes] : scripts) {
        std::string name = path;
        // Cuts the four characters of the extension: "Logic/Game.lua" becomes "Logic/Game". A path
        // without it is used as it stands.
        if (name.ends_with(".lua")) {
            name.resize(name.size() - 4);
        }
        // The split into bundle and asset comes from the loader itself, so scripts are packed
        // under the names it derives.
        const auto [asset, plain] = Vossel::LuaLoader::AssetOf(name);
        bundles[plain][asset] = bytes;
    }
    const fs::path out(outputFolder);
    std::string full = "# script bundles\n";
    std::string lite = "# start-up script bundles\n";
    std::string md5List;
    nlohmann::json manifest = {{"format", host::AssetManifest::kFormat},
                               {"version", host::AssetManifest::kVersion},
                               {"bundles", nlohmann::json::array()}};
    for (const auto& [plain, assets] : bundles) {
        // The masked name is used for the file, the MD5 list and the manifest, while the two
        // bundle lists below keep the plain name.
        const std::string file = Vossel::Util::RelocateAbName("lua/" + plain, false, Vossel::AppConst::ExtName);
        if (!ZipBundle::Write((out / file).string(), assets)) {
            return false;
        }
        full += "lua/" + plain + "\n";
        // Start-up names are compared without the "lua/" prefix, as in the default "lua_logic".
        if (startupBundles.count(plain)) {
            lite += "lua/" + plain + "\n";
        }
        // Reads the finished bundle back, because the list needs the MD5 and size of the file on
        // disk, not of the scripts in it. A failed read gives the MD5 of empty text and size 0.
        auto bytes = host::files::ReadText(out / file);
        md5List += file + "|" + Vossel::Util::md5(bytes.value_or("")) + "|" +
                   std::to_string(bytes ? bytes->size() : 0) + "|0\n";
        manifest["bundles"].push_back({{"name", file}, {"dependencies", nlohmann::json::array()}});
    }
    // The manifest goes last, so it is not written when one of the lists fails. The second MD5
    // list and the sloading list are written empty.
    return Write(out / "lua/lua_bundles.txt", full) && Write(out / "lua/lua_bundles_lite.txt", lite) &&
           Write(out / "files1.txt", md5List) && Write(out / "files2.txt", "") &&
           Write(out / "files_sloading.txt", "") &&
           ZipBundle::Write((out / Vossel::AppConst::AssetDir).string(),
                            {{std::string(host::AssetManifest::kAssetName) + ".manifest", manifest.dump(2)}});
}

// The bundle is written before the manifest is looked at, so a false answer can leave a bundle on
// disk that the manifest doesn't list.
bool ShipResourceBundle(const std::string& outputFolder, const std::string& plain,
                        const std::map<std::string, std::string>& assets,
                        const std::vector<std::string>& dependencies) {
    const fs::path out(outputFolder);
    auto masked = [](const std::string& name) {
        return Vossel::Util::RelocateAbName(name, false, Vossel::AppConst::ExtName);
    };
    if (!ZipBundle::Write((out / masked(plain)).string(), assets)) {
        return false;
    }
    const std::string entry = std::string(host::AssetManifest::kAssetName) + ".manifest";
    const auto manifestBundle = ZipBundle::Open((out / Vossel::AppConst::AssetDir).string());
    const auto text = manifestBundle ? manifestBundle->LoadText(entry) : std::nullopt;
    if (!text) {
        return false;
    }
    // Text that isn't valid JSON throws here and does not end in a false answer.
    nlohmann::json manifest = nlohmann::json::parse(*text);
    nlohmann::json names = nlohmann::json::array();
    for (const auto& dependency : dependencies) {
        // Dependencies are masked like the bundle names, so they equal the "name" entries of the
        // bundles they point to.
        names.push_back(masked(dependency));
    }
    // Appends without looking for an existing entry, so shipping one name twice lists it twice.
    manifest["bundles"].push_back({{"name", masked(plain)}, {"dependencies", names}});
    return ZipBundle::Write((out / Vossel::AppConst::AssetDir).string(), {{entry, manifest.dump(2)}});
}

}  // namespace vossel::testing
