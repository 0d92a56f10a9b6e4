#include "entries/Entries.h"

#include "ZipWriter.h"
#include "framework/ZipUtility.h"
#include "host/assets/AssetBundle.h"
#include "host/assets/Register.h"
#include "host/audio/Register.h"
#include "host/clips/Register.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"
#include "host/widgets/Register.h"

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
    host::RegisterWidgetClasses();
    host::RegisterGraphClasses();
    host::RegisterAssetTypes();
    host::audio::RegisterAudioClasses();
    host::clips::RegisterClipClasses();
    host::World::Instance().Reset();
    return true;
}

// The text from `at` to the next "\0" or the end; `at` moves past it.
std::string_view Take(std::string_view text, size_t& at) {
    const size_t end = std::min(text.find('\0', at), text.size());
    const std::string_view piece = text.substr(at, end - at);
    at = end + 1;
    return piece;
}

// Opened from memory with every asset in it loaded, then unloaded; and the same bytes unzipped as files.
void OpenAndUnzip(std::vector<uint8_t> bytes) {
    static const bool prepared = Prepare();
    static const UnzipPlace place;
    (void)prepared;

    const std::string archive(bytes.begin(), bytes.end());
    if (auto bundle = host::AssetBundle::OpenMemory(bytes, "fuzzed")) {
        for (const std::string& name : bundle->GetAllAssetNames()) {
            Require(bundle->Contains(name), "a bundle does not contain an entry it lists");
        }
        bundle->LoadAll(typeid(host::Asset));
        bundle->Unload(true);
    }

    ZipUtility::UnzipBytes(archive, place.output.string(), "", nullptr);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(place.root, error)) {
        Require(entry.path() == place.output, "unzipping wrote beside its output folder");
    }
    fs::remove_all(place.output, error);
}

}  // namespace

// A downloaded bundle, as it comes.
void Bundle(Input input) {
    OpenAndUnzip({input.begin(), input.end()});
}

// A well-formed zip of entries the input names, "\0" between a name and its bytes and between entries: the names
// (folders, "..", duplicates, extensions) and what each asset type makes of its bytes are what is fuzzed.
void BundleEntries(Input input) {
    const std::string_view text = AsText(input);
    pack::ZipEntries entries;
    for (size_t at = 0; at < text.size();) {
        const std::string_view name = Take(text, at);
        const std::string_view body = at < text.size() ? Take(text, at) : std::string_view();
        if (!name.empty()) {
            entries.emplace_back(name, body);
        }
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = pack::ZipBytes(entries);
    } catch (const std::exception&) {
        return;  // names the zip writer itself refuses
    }
    OpenAndUnzip(std::move(bytes));
}

}  // namespace vossel::fuzz
