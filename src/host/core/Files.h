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
bool WriteAtomic(const fs::path& path, std::string_view content);

bool Exists(const fs::path& path);
bool IsFile(const fs::path& path);
bool IsDirectory(const fs::path& path);
bool CreateDirectories(const fs::path& path);

// A path that does not exist yet beside `path`: path + suffix, then path + suffix + ".1", ".2" and so on.
fs::path FreeSibling(const fs::path& path, std::string_view suffix);

}  // namespace host::files
