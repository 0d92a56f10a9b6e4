#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vossel::testing {

// A content update made from the shipped content: the script bundle that holds one entry, with that entry's
// bytes replaced, as a content server publishes it.
struct ChangedBundle {
    std::string name;   // below the content folder, "lua/....vbundle"
    std::string bytes;  // the whole changed archive

    // The shipped bundle under `shipped`/lua that holds `entry` (a script name, "Game.lua"), with the text of
    // `replacement` in its place; nothing when no bundle holds it or a file cannot be read.
    static std::optional<ChangedBundle> Make(const std::filesystem::path& shipped, const std::string& entry,
                                             const std::filesystem::path& replacement);
    // The same with the entry's new text given.
    static std::optional<ChangedBundle> FromText(const std::filesystem::path& shipped, const std::string& entry,
                                                 const std::string& text);

    // The bundle's line in an MD5 list: name|md5|size|false.
    std::string ListLine() const;
};

std::optional<std::string> ReadFile(const std::filesystem::path& path);
std::string Md5Hex(const std::string& bytes);

}  // namespace vossel::testing
