/*
 * Reads and writes bundles as zip archives through libzip. Opening keeps the archive's bytes in
 * memory and reads entries from there, so the file on disk is not needed afterwards; lookups take
 * a lock because they share one zip handle. Writing builds a temporary file and renames it into
 * place.
 */
#include "ZipBundle.h"

#include "host/core/Files.h"

#include <zip.h>

#include <filesystem>
#include <mutex>

namespace vossel::testing {

struct ZipBundle::Archive {
    std::string bytes;  // the archive's bytes stay alive for the archive
    zip_t* zip = nullptr;
    mutable std::mutex mutex;
    // The body runs before the members are destroyed, so the handle is released while the bytes it
    // reads are still there.
    ~Archive() {
        if (zip) {
            zip_discard(zip);
        }
    }
};

ZipBundle::ZipBundle(std::string name, std::unique_ptr<Archive> archive)
    : name_(std::move(name)), archive_(std::move(archive)) {}

// Defined here because the unique_ptr needs the complete Archive type to delete it.
ZipBundle::~ZipBundle() = default;

std::shared_ptr<ZipBundle> ZipBundle::Open(const std::string& path) {
    auto bytes = host::files::ReadBytes(path);
    if (!bytes) {
        return nullptr;
    }
    auto bundle = FromBytes(std::string(bytes->begin(), bytes->end()));
    if (bundle) {
        bundle->name_ = path;
    }
    return bundle;
}

std::shared_ptr<ZipBundle> ZipBundle::FromBytes(std::string bytes) {
    auto archive = std::make_unique<Archive>();
    // The bytes move to their final place before their address is taken; a short string would
    // change address if moved later.
    archive->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error);
    if (source) {
        archive->zip = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!archive->zip) {
            // A successful open takes over the source, but after a failure it still belongs to
            // this function.
            zip_source_free(source);
        }
    }
    zip_error_fini(&error);
    if (!archive->zip) {
        return nullptr;
    }
    // The constructor is private, so make_shared cannot call it.
    return std::shared_ptr<ZipBundle>(new ZipBundle("memory", std::move(archive)));
}

bool ZipBundle::Write(const std::string& path, const std::map<std::string, std::string>& assets) {
    // libzip writes no file for an archive without entries, so an empty set is refused up front.
    if (assets.empty()) {
        return false;
    }
    std::error_code madeFolder;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), madeFolder);
    const std::string temporary = path + ".part";
    int error = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        return false;
    }
    for (const auto& [name, bytes] : assets) {
        // The source points into assets without copying; the bytes are read in zip_close, so
        // assets must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the handle open, so it still has to be discarded.
        zip_discard(archive);
        return false;
    }
    std::error_code ignored;
    std::filesystem::rename(temporary, path, ignored);
    return !ignored;
}

bool ZipBundle::Contains(const std::string& assetName) const {
    std::lock_guard lock(archive_->mutex);
    return zip_name_locate(archive_->zip, assetName.c_str(), 0) >= 0;
}

std::optional<std::string> ZipBundle::LoadText(const std::string& assetName) const {
    std::lock_guard lock(archive_->mutex);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size is needed to allocate the text, so an entry without a known size counts as absent.
    if (zip_stat(archive_->zip, assetName.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(archive_->zip, assetName.c_str(), 0);
    if (!file) {
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, text.data(), stat.size);
    zip_fclose(file);
    // A short read gives no value instead of partial text; an empty entry still gives an empty
    // string.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        return std::nullopt;
    }
    return text;
}

}  // namespace vossel::testing
