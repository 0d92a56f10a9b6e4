#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pack {

// Entries of a zip in the order given: (name inside the zip, bytes).
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// A deflated zip with fixed time stamps, so the same entries always give the same bytes.
std::vector<uint8_t> ZipBytes(const ZipEntries& entries);
// Writes it through a temporary file, replacing `path` whole.
void WriteZip(const std::filesystem::path& path, const ZipEntries& entries);

}  // namespace pack
