#include "entries/Entries.h"

#include "framework/ZipUtility.h"
#include "host/assets/AssetBundle.h"
#include "host/assets/Register.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"

#include <filesystem>
#include <random>

namespace vossel::fuzz {

namespace fs = std::filesystem;

namespace {

// A folder of its own for what unzipping writes, with one output folder inside: anything else that turns up
// beside that folder escaped it.
struct UnzipPlace {
    fs::path root = fs::temp_directory_path() / ("vossel-fuzz-unzip-" + std::to_string(std::random_device{}()));
    fs::path output = root / "out";

    UnzipPlace() { fs::create_directories(root); }
    ~UnzipPlace() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

bool Prepare() {
    host::RegisterGraphClasses();
    host::RegisterAssetTypes();
    host::World::Instance().Reset();
    return true;
}

}  // namespace

// A downloaded bundle: opened from memory with every asset in it loaded, then unloaded; and the same bytes
// unzipped as an archive of files.
void Bundle(Input input) {
    static const bool prepared = Prepare();
    static const UnzipPlace place;
    (void)prepared;

    std::vector<uint8_t> bytes(input.begin(), input.end());
    if (auto bundle = host::AssetBundle::OpenMemory(bytes, "fuzzed")) {
        for (const std::string& name : bundle->GetAllAssetNames()) {
            Require(bundle->Contains(name), "a bundle does not contain an entry it lists");
        }
        bundle->LoadAll(typeid(host::Asset));
        bundle->Unload(true);
    }

    ZipUtility::UnzipBytes(std::string(AsText(input)), place.output.string(), "", nullptr);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(place.root, error)) {
        Require(entry.path() == place.output, "unzipping wrote beside its output folder");
    }
    fs::remove_all(place.output, error);
}

}  // namespace vossel::fuzz
