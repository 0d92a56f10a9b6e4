#pragma once

#include "host/assets/AssetSource.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The packed content folder: built-in resources by path without extension ("templates/popup", "art/ui") and
// the shipped files beside them. Paths are relative to the folder; one that leaves it is refused. A missing
// resource is no error: the look-up answers nothing.
class BuiltinAssets : public AssetSource {
public:
    static BuiltinAssets& Instance();

    // The folder given by the application's setting; without one, "content" beside the program's folder
    // (build/<preset>/content for build/<preset>/bin/vossel). An empty path goes back to that default.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& root() const;
    const std::string& sourceName() const override { return name_; }

    // A shipped file's bytes, or nothing.
    std::optional<std::vector<uint8_t>> ReadFile(std::string_view path) const;
    // The same, delivered in a later frame.
    void ReadFileAsync(std::string path, std::function<void(std::optional<std::vector<uint8_t>>)> done);

protected:
    std::optional<std::string> Resolve(std::string_view file) const override;
    std::optional<std::vector<uint8_t>> Read(const std::string& file) const override;
    std::vector<std::string> Files() const override;

private:
    BuiltinAssets() = default;
    std::optional<std::filesystem::path> PathOf(std::string_view file) const;

    mutable std::filesystem::path root_;  // found on first use unless set
    mutable bool rootSet_ = false;
    std::string name_ = "content";
};

}  // namespace host
