#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::files {

namespace fs = std::filesystem;

std::optional<std::string> ReadText(const fs::path& path);
std::optional<std::vector<uint8_t>> ReadBytes(const fs::path& path);

// Writes through a temporary file in the same folder and renames it over the target, so a reader (or a
// restart after a crash) sees the old content or the new, never a part. Creates missing folders.
// Only a regular file or nothing is replaced: a device, folder, pipe or socket is refused with a warning that
// names it. A symbolic link is written through: the regular file it leads to is replaced and the link stays;
// a link to anything else, or to nothing, is refused.
bool WriteAtomic(const fs::path& path, std::string_view content);

// The path a write to `path` replaces (itself, or the regular file a link leads to), or nothing with a warning
// when that is not a regular file or nothing at all.
std::optional<fs::path> ReplaceableTarget(const fs::path& path);

// Deletes a regular file or a symbolic link (not what it leads to). Anything else is left alone: false, and a
// warning when something of another kind is there.
bool RemoveFile(const fs::path& path);

bool Exists(const fs::path& path);
bool IsFile(const fs::path& path);
bool IsDirectory(const fs::path& path);
bool CreateDirectories(const fs::path& path);

// A path that does not exist yet beside `path`: path + suffix, then path + suffix + ".1", ".2" and so on.
fs::path FreeSibling(const fs::path& path, std::string_view suffix);

}  // namespace host::files
