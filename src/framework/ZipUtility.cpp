#include "framework/ZipUtility.h"

#include "host/core/Files.h"
#include "host/core/Log.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>

namespace fs = std::filesystem;

namespace {

constexpr int kDeflateLevel = 6;
constexpr size_t kUnzipChunk = 1024;
// The end-of-central-directory record of an archive without entries (libzip writes no file for one).
constexpr unsigned char kEmptyArchive[22] = {0x50, 0x4B, 0x05, 0x06};

std::string ZipErrorText(zip_t* archive) {
    return archive ? zip_strerror(archive) : "no archive";
}

bool UnsafeEntry(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\' || fs::path(name).has_root_name()) {
        return true;
    }
    for (const auto& part : fs::path(name)) {
        if (part == "..") {
            return true;
        }
    }
    return false;
}

bool Unzip(zip_t* archive, const std::string& outputFolder, const std::string& password,
           ZipUtility::UnzipCallback* callback) {
    if (!password.empty()) {
        zip_set_default_password(archive, password.c_str());
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    std::vector<char> chunk(kUnzipChunk);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        // Our archives name a file added on its own "/name": it goes into the output folder like any other.
        std::string name = raw ? raw : "";
        name.erase(0, name.find_first_not_of('/'));
        if (name.empty() || (callback && !callback->OnPreUnzip(name)) || UnsafeEntry(name)) {
            continue;
        }
        const fs::path target = fs::path(outputFolder) / name;
        if (name.back() == '/') {
            fs::create_directories(target);
            continue;
        }
        fs::create_directories(target.parent_path());
        if (!host::files::ReplaceableTarget(target)) {
            throw std::runtime_error("could not extract " + name);
        }
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!file) {
            throw std::runtime_error(ZipErrorText(archive));
        }
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        zip_int64_t n = 0;
        while ((n = zip_fread(file, chunk.data(), chunk.size())) > 0) {
            out.write(chunk.data(), static_cast<std::streamsize>(n));
        }
        zip_fclose(file);
        if (n < 0 || !out) {
            throw std::runtime_error("could not extract " + name);
        }
        if (callback) {
            callback->OnPostUnzip(name);
        }
    }
    return true;
}

bool RunUnzip(zip_t* archive, const std::string& outputFolder, const std::string& password,
              ZipUtility::UnzipCallback* callback) {
    bool result = false;
    try {
        fs::create_directories(outputFolder);
        result = Unzip(archive, outputFolder, password, callback);
    } catch (const std::exception& e) {
        host::LogError("[ZipUtility.UnzipFile]: {}", e.what());
    }
    zip_discard(archive);
    if (callback) {
        callback->OnFinished(result);
    }
    return result;
}

}  // namespace

bool ZipUtility::Zip(const std::vector<std::string>& paths, const std::string& output, const std::string& password,
                     ZipCallback* callback) {
    // The archive is written aside and renamed over its name: only a regular file (or nothing) is replaced.
    const auto target = output.empty() ? std::nullopt : host::files::ReplaceableTarget(output);
    if (!target) {
        if (callback) {
            callback->OnFinished(false);
        }
        return false;
    }
    int error = 0;
    zip_t* archive = zip_open(target->c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    bool result = archive != nullptr;
    if (!archive) {
        host::LogError("[ZipUtility.Zip]: cannot create {} (error {})", output, error);
    }
    for (size_t i = 0; result && i < paths.size(); ++i) {
        if (fs::is_directory(paths[i])) {
            result = ZipDirectory(paths[i], "", archive, callback);
        } else if (fs::is_regular_file(paths[i])) {
            result = ZipFile(paths[i], "", archive, callback);
        } else {
            result = false;
        }
    }
    if (archive && result && !password.empty()) {
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_file_set_encryption(archive, static_cast<zip_uint64_t>(i), ZIP_EM_AES_256, password.c_str());
        }
    }
    if (archive) {
        const bool empty = zip_get_num_entries(archive, 0) == 0;
        if (!result) {
            zip_discard(archive);
        } else if (zip_close(archive) != 0) {
            host::LogError("[ZipUtility.Zip]: {}", ZipErrorText(archive));
            zip_discard(archive);
            result = false;
        } else if (empty) {
            std::ofstream(*target, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(kEmptyArchive), sizeof(kEmptyArchive));
        }
    }
    if (!result) {
        host::files::RemoveFile(*target);
    }
    if (callback) {
        callback->OnFinished(result);
    }
    return result;
}

bool ZipUtility::ZipFile(const std::string& file, const std::string& parentEntry, zip* archive, ZipCallback* callback) {
    const std::string entry = parentEntry + "/" + fs::path(file).filename().string();
    if (callback && !callback->OnPreZip(entry)) {
        return true;
    }
    try {
        auto bytes = host::files::ReadBytes(file);
        if (!bytes) {
            throw std::runtime_error("cannot read " + file);
        }
        if (bytes->size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
            throw std::runtime_error("file too large: " + file);
        }
        void* copy = std::malloc(bytes->empty() ? 1 : bytes->size());
        std::memcpy(copy, bytes->data(), bytes->size());
        zip_source_t* source = zip_source_buffer(archive, copy, bytes->size(), 1);
        if (!source) {
            std::free(copy);
            throw std::runtime_error(ZipErrorText(archive));
        }
        const zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            throw std::runtime_error(ZipErrorText(archive));
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kDeflateLevel);
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), std::time(nullptr), 0);
        if (callback) {
            callback->OnPostZip(entry);
        }
        return true;
    } catch (const std::exception& e) {
        host::LogError("[ZipUtility.ZipFile]: {}", e.what());
        return false;
    }
}

bool ZipUtility::ZipDirectory(const std::string& folder, const std::string& parentEntry, zip* archive,
                              ZipCallback* callback) {
    try {
        const std::string entry = (fs::path(parentEntry) / fs::path(folder).filename()).string() + "/";
        if (callback && !callback->OnPreZip(entry)) {
            return true;
        }
        if (zip_dir_add(archive, entry.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
            throw std::runtime_error(ZipErrorText(archive));
        }
        std::vector<fs::path> files;
        std::vector<fs::path> folders;
        for (const auto& item : fs::directory_iterator(folder)) {
            (item.is_directory() ? folders : files).push_back(item.path());
        }
        std::sort(files.begin(), files.end());
        std::sort(folders.begin(), folders.end());
        const std::string parent = entry.substr(0, entry.size() - 1);
        bool result = true;
        for (const auto& file : files) {
            result = ZipFile(file.string(), parent, archive, callback) && result;
        }
        for (const auto& sub : folders) {
            if (!ZipDirectory(sub.string(), parent, archive, callback)) {
                return false;
            }
        }
        if (callback) {
            callback->OnPostZip(entry);
        }
        return result;
    } catch (const std::exception& e) {
        host::LogError("[ZipUtility.ZipDirectory]: {}", e.what());
        return false;
    }
}

bool ZipUtility::UnzipFile(const std::string& archivePath, const std::string& outputFolder, const std::string& password,
                           UnzipCallback* callback) {
    if (archivePath.empty() || outputFolder.empty()) {
        return false;
    }
    int error = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        host::LogError("[ZipUtility.UnzipFile]: cannot open {} (error {})", archivePath, error);
        if (callback) {
            callback->OnFinished(false);
        }
        return false;
    }
    return RunUnzip(archive, outputFolder, password, callback);
}

bool ZipUtility::UnzipBytes(const std::string& bytes, const std::string& outputFolder, const std::string& password,
                            UnzipCallback* callback) {
    if (outputFolder.empty()) {
        return false;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        host::LogError("[ZipUtility.UnzipFile]: {}", zip_error_strerror(&error));
        if (source) {
            zip_source_free(source);
        }
        zip_error_fini(&error);
        if (callback) {
            callback->OnFinished(false);
        }
        return false;
    }
    zip_error_fini(&error);
    return RunUnzip(archive, outputFolder, password, callback);
}
