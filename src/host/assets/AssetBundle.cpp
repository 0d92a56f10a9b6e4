#include "host/assets/AssetBundle.h"

#include "host/assets/LoadQueue.h"
#include "host/core/Files.h"
#include "host/core/Log.h"

#include <zip.h>

#include <algorithm>

namespace host {

namespace {

std::vector<std::weak_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::weak_ptr<AssetBundle>> loaded;
    return loaded;
}

std::string_view FileNameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::vector<uint8_t> bytes, zip* archive)
    : name_(std::move(name)), bytes_(std::move(bytes)), archive_(archive) {
    KeepLoaded(true);
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
        if (!entry || std::string_view(entry).ends_with('/')) {
            continue;
        }
        files_.emplace_back(entry);
        byPath_.emplace(entry, i);
        auto [it, inserted] = byFileName_.emplace(std::string(FileNameOf(entry)), entry);
        if (!inserted) {
            it->second.clear();
        }
    }
}

AssetBundle::~AssetBundle() {
    // Assets made from the bundle stay usable without it, as after Unload(false).
    Unload(false);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::vector<uint8_t> bytes, std::string name, std::string& error) {
    if (bytes.empty()) {
        error = fmt::format("bundle '{}' is truncated or not a bundle (it is empty)", name);
        return nullptr;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr;
    if (!archive) {
        error = fmt::format("bundle '{}' is truncated or not a bundle ({})", name, zip_error_strerror(&zipError));
        if (source) {
            zip_source_free(source);
        }
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    // The archive reads from `bytes`' buffer, which moving the vector into the bundle keeps in place.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(bytes), archive));
    Loaded().push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::OpenMemory(std::vector<uint8_t> bytes, std::string name) {
    std::string error;
    auto bundle = Open(std::move(bytes), std::move(name), error);
    if (!bundle) {
        LogError("{}", error);
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::OpenFile(const std::filesystem::path& path) {
    auto bytes = files::ReadBytes(path);
    if (!bytes) {
        LogError("bundle '{}' cannot be read", path.string());
        return nullptr;
    }
    return OpenMemory(std::move(*bytes), path.string());
}

std::shared_ptr<LoadRequest<AssetBundle>> AssetBundle::OpenMemoryAsync(std::vector<uint8_t> bytes, std::string name) {
    auto request = std::make_shared<LoadRequest<AssetBundle>>();
    LoadQueue::Post([request, bytes = std::move(bytes), name = std::move(name)]() mutable {
        std::string error;
        auto bundle = Open(std::move(bytes), std::move(name), error);
        if (!bundle) {
            LogError("{}", error);
        }
        request->Complete(std::move(bundle), std::move(error));
    });
    return request;
}

std::shared_ptr<LoadRequest<AssetBundle>> AssetBundle::OpenFileAsync(std::filesystem::path path) {
    // The file is read now: a bundle that is deleted after the call still opens.
    auto bytes = files::ReadBytes(path);
    if (!bytes) {
        auto request = std::make_shared<LoadRequest<AssetBundle>>();
        LoadQueue::Post([request, name = path.string()] {
            LogError("bundle '{}' cannot be read", name);
            request->Complete(nullptr, "bundle '" + name + "' cannot be read");
        });
        return request;
    }
    return OpenMemoryAsync(std::move(*bytes), path.string());
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::AllLoaded() {
    std::vector<std::shared_ptr<AssetBundle>> all;
    auto& loaded = Loaded();
    std::erase_if(loaded, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : loaded) {
        if (auto bundle = weak.lock(); bundle && !bundle->isUnloaded()) {
            all.push_back(std::move(bundle));
        }
    }
    return all;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!archive_) {
        return;
    }
    ForgetAssets(unloadAllLoadedObjects);
    zip_discard(archive_);
    archive_ = nullptr;
    bytes_ = {};
    files_.clear();
    byPath_.clear();
    byFileName_.clear();
    std::erase_if(Loaded(), [this](const auto& weak) {
        auto bundle = weak.lock();
        return !bundle || bundle.get() == this;
    });
}

std::optional<std::string> AssetBundle::Resolve(std::string_view file) const {
    if (byPath_.contains(std::string(file))) {
        return std::string(file);
    }
    if (auto it = byFileName_.find(std::string(file)); it != byFileName_.end() && !it->second.empty()) {
        return it->second;
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> AssetBundle::Read(const std::string& file) const {
    auto it = byPath_.find(file);
    if (!archive_ || it == byPath_.end()) {
        return std::nullopt;
    }
    const auto index = static_cast<zip_uint64_t>(it->second);
    zip_stat_t stat;
    zip_file_t* entry = zip_stat_index(archive_, index, 0, &stat) == 0 ? zip_fopen_index(archive_, index, 0) : nullptr;
    if (!entry) {
        LogError("bundle '{}': entry '{}' cannot be opened ({})", name_, file, zip_strerror(archive_));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(stat.size));
    const zip_int64_t read = zip_fread(entry, bytes.data(), bytes.size());
    // Reading past the end makes libzip check the entry's CRC, so a damaged entry cannot pass as whole.
    uint8_t extra = 0;
    const zip_int64_t more = read == static_cast<zip_int64_t>(bytes.size()) ? zip_fread(entry, &extra, 1) : -1;
    std::string problem = more != 0 ? zip_file_strerror(entry) : std::string();
    zip_fclose(entry);
    if (more != 0) {
        LogError("bundle '{}': entry '{}' is damaged ({})", name_, file, problem);
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> AssetBundle::Files() const {
    return files_;
}

}  // namespace host
