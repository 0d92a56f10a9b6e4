#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pack {

// Writes a build output whole (through a temporary file), and leaves an identical file untouched so that the
// build's later steps do not run again for nothing.
void WriteOutput(const std::filesystem::path& path, std::string_view bytes);
std::string ReadSource(const std::filesystem::path& path);

}  // namespace pack
