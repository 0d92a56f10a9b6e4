/*
 * Builds a zip in memory with libzip and hands the finished bytes to WriteOutput. Entries are only
 * registered in the loop; zip_close reads, compresses and writes them into the buffer source. The
 * bytes can therefore be read back only after it succeeds.
 */
#include "ZipWriter.h"

#include "Output.h"
#include "PackError.h"

#include <zip.h>

#include <string>

namespace pack {

namespace {

constexpr time_t kFixedTime = 315532800;  // 1980-01-01, the earliest time a zip can hold

}  // namespace

std::vector<uint8_t> ZipBytes(const ZipEntries& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        Refuse("cannot make a zip: {}", zip_error_strerror(&error));
    }
    // The archive owns the source once opened; this extra reference keeps the buffer alive past
    // zip_close so it can be read.
    zip_source_keep(buffer);
    for (const auto& [name, bytes] : entries) {
        // The 0 tells libzip not to free the bytes. It does not copy them either, so entries must
        // stay unchanged until zip_close.
        zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = data ? zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // libzip takes over the source only when the add succeeds. A name already in the
            // archive fails here.
            zip_source_free(data);
            // The text belongs to the archive, so it is copied before zip_discard.
            const std::string why = zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(buffer);
            Refuse("cannot add '{}' to a zip: {}", name, why);
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }
    if (zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        Refuse("cannot write a zip: {}", why);
    }
    std::vector<uint8_t> out;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        out.resize(static_cast<size_t>(stat.size));
        const zip_int64_t read = zip_source_read(buffer, out.data(), out.size());
        zip_source_close(buffer);
        out.resize(read < 0 ? 0 : static_cast<size_t>(read));
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return out;
}

void WriteZip(const std::filesystem::path& path, const ZipEntries& entries) {
    const auto bytes = ZipBytes(entries);
    WriteOutput(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace pack
