/*
 * Builds a changed copy of a script archive and the list line that describes it. Text from a file
 * or from the caller ends up in FromText, which tries the .vbundle files under lua until
 * ReplaceEntry finds the entry in one. The edit happens on a temporary copy, so the shipped
 * archive is never written to, and the result comes back as bytes in memory. ListLine hashes and
 * measures those same bytes, so the line matches the archive.
 */
#include "support/ChangedBundle.h"

#include <openssl/evp.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace vossel::testing {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // Two hex digits and the terminating zero; "%02x" keeps the leading zero, so byte 10 gives
        // "0a" and an MD5 gives 32 characters.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

namespace {

// A copy of the archive with one entry's bytes replaced, or nothing when it has no such entry.
std::optional<std::string> ReplaceEntry(const fs::path& archive, const std::string& entry, const std::string& bytes) {
    // The process id keeps test processes that run side by side apart; later calls in one process
    // reuse the name, hence overwrite_existing.
    const fs::path copy = fs::temp_directory_path() / ("vossel-bundle-" + std::to_string(::getpid()));
    fs::copy_file(archive, copy, fs::copy_options::overwrite_existing);
    int error = 0;
    zip_t* zip = zip_open(copy.c_str(), 0, &error);
    if (!zip) {
        return std::nullopt;
    }
    const zip_int64_t index = zip_name_locate(zip, entry.c_str(), 0);
    // libzip does not copy the buffer, so `bytes` must stay alive until zip_close. A missing entry
    // gives index -1 and a null source, which skips the replace below.
    zip_source_t* source = index < 0 ? nullptr : zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    if (!source || zip_file_replace(zip, static_cast<zip_uint64_t>(index), source, 0) < 0) {
        zip_discard(zip);
        fs::remove(copy);
        return std::nullopt;
    }
    // The change reaches the disk only on close, so the copy is read back after it.
    zip_close(zip);
    auto result = ReadFile(copy);
    fs::remove(copy);
    return result;
}

}  // namespace

std::optional<ChangedBundle> ChangedBundle::Make(const fs::path& shipped, const std::string& entry,
                                                 const fs::path& replacement) {
    const auto text = ReadFile(replacement);
    return text ? FromText(shipped, entry, *text) : std::nullopt;
}

std::optional<ChangedBundle> ChangedBundle::FromText(const fs::path& shipped, const std::string& entry,
                                                     const std::string& text) {
    std::error_code error;
    // With the error_code overload a missing folder yields false instead of an exception.
    if (!fs::is_directory(shipped / "lua", error)) {
        return std::nullopt;
    }
    for (const auto& file : fs::directory_iterator(shipped / "lua")) {
        if (file.path().extension() != ".vbundle") {
            continue;
        }
        // Entries carry an extra suffix inside the archive: "Game.lua" is looked up as
        // "Game.lua.bytes".
        if (auto bytes = ReplaceEntry(file.path(), entry + ".bytes", text)) {
            return ChangedBundle{"lua/" + file.path().filename().string(), std::move(*bytes)};
        }
    }
    return std::nullopt;
}

std::string ChangedBundle::ListLine() const {
    return name + "|" + Md5Hex(bytes) + "|" + std::to_string(bytes.size()) + "|false\n";
}

}  // namespace vossel::testing
