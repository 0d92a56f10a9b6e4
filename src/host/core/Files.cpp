/*
 * Reads whole files and replaces or deletes them with checks on what stands at the path. A write
 * first resolves its real target, fills and syncs a ".part" file beside it, renames that over the
 * target and finally syncs the folder. Failures come back as false or an empty optional, and
 * refused or failed writes also log a warning.
 */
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
    // An empty file gives an empty container, which callers can tell from the empty optional of a
    // failed read.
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
        // write may take fewer bytes than asked, so the loop goes on with the rest. Empty content
        // succeeds without a call, which lets WriteAtomic create an empty file.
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
    // A bare file name has no parent path and lies in the current folder. A failure here is not
    // reported, as the new content is already in place.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string_view KindName(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        case fs::file_type::fifo:
            return "a pipe";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::symlink:
            return "a link to no regular file";
        default:
            return "not a regular file";
    }
}

fs::file_type TypeOf(const fs::path& path) {
    std::error_code ec;
    // Looks at a link itself, not at what it leads to. An error other than absence gives a type
    // that IsFileOrNothing rejects, so a path that cannot be examined is not replaced.
    return fs::symlink_status(path, ec).type();
}

bool IsFileOrNothing(fs::file_type type) {
    return type == fs::file_type::not_found || type == fs::file_type::regular;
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

std::optional<fs::path> ReplaceableTarget(const fs::path& path) {
    const fs::file_type type = TypeOf(path);
    if (IsFileOrNothing(type)) {
        return path;
    }
    if (type == fs::file_type::symlink) {
        std::error_code ec;
        // Resolves the whole chain of links and fails if its end does not exist, so a dangling
        // link falls through to the refusal.
        fs::path target = fs::canonical(path, ec);
        if (!ec && TypeOf(target) == fs::file_type::regular) {
            return target;
        }
    }
    LogWarning("refusing to replace {}: it is {}", path.string(), KindName(type));
    return std::nullopt;
}

bool WriteAtomic(const fs::path& path, std::string_view content) {
    const auto target = ReplaceableTarget(path);
    if (!target) {
        return false;
    }
    std::error_code ec;
    if (target->has_parent_path()) {
        fs::create_directories(target->parent_path(), ec);
    }
    // Built from the resolved target rather than the link, so the rename stays within one folder;
    // it could not cross file systems.
    fs::path temp = *target;
    temp += ".part";
    // A stale part left by a crash is a regular file; anything else under that name is not ours to truncate.
    if (const fs::file_type type = TypeOf(temp); !IsFileOrNothing(type)) {
        LogWarning("refusing to write {}: it is {}", temp.string(), KindName(type));
        return false;
    }
    // O_NOFOLLOW makes the open fail if a link has appeared under this name since the check above.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        LogWarning("cannot write {}", temp.string());
        return false;
    }
    // The data must reach the disk before the rename, or a power cut could leave the target's name
    // on incomplete content.
    const bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), target->c_str()) != 0) {
        ::unlink(temp.c_str());
        LogWarning("cannot write {}", path.string());
        return false;
    }
    SyncFolderOf(*target);
    return true;
}

bool RemoveFile(const fs::path& path) {
    const fs::file_type type = TypeOf(path);
    if (type != fs::file_type::regular && type != fs::file_type::symlink) {
        // A missing path is an ordinary false, without a warning.
        if (type != fs::file_type::not_found) {
            LogWarning("refusing to delete {}: it is {}", path.string(), KindName(type));
        }
        return false;
    }
    std::error_code ec;
    return fs::remove(path, ec);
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
    // Judged by the end state, because create_directories also returns false when the folder was
    // already there.
    return IsDirectory(path);
}

fs::path FreeSibling(const fs::path& path, std::string_view suffix) {
    fs::path candidate = path;
    candidate += std::string(suffix);
    for (int n = 1; Exists(candidate); ++n) {
        // Starts again from `path` each time, so the numbers do not pile up: ".1" is followed by
        // ".2", not ".1.2". Nothing is created, so the name is free only as of the check.
        candidate = path;
        candidate += std::string(suffix) + "." + std::to_string(n);
    }
    return candidate;
}

}  // namespace host::files
