#include "host/core/Files.h"

#include "host/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace host::files {

namespace {

template <typename Container>
std::optional<Container> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Container data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written <= 0) {
            return false;
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable: without it a power cut may bring back the old directory entry.
void SyncFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::optional<std::string> ReadText(const fs::path& path) {
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<uint8_t>> ReadBytes(const fs::path& path) {
    auto text = ReadWhole<std::string>(path);
    if (!text) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(text->begin(), text->end());
}

bool WriteAtomic(const fs::path& path, std::string_view content) {
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
    }
    fs::path temp = path;
    temp += ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogWarning("cannot write {}", temp.string());
        return false;
    }
    const bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        LogWarning("cannot write {}", path.string());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool CreateDirectories(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return IsDirectory(path);
}

fs::path FreeSibling(const fs::path& path, std::string_view suffix) {
    fs::path candidate = path;
    candidate += std::string(suffix);
    for (int n = 1; Exists(candidate); ++n) {
        candidate = path;
        candidate += std::string(suffix) + "." + std::to_string(n);
    }
    return candidate;
}

}  // namespace host::files
