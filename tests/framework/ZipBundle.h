#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vossel::testing {

// A bundle file as the content build writes one (a zip archive whose entries are the asset names), and read back.
class ZipBundle {
public:
    static std::shared_ptr<ZipBundle> Open(const std::string& path);
    static std::shared_ptr<ZipBundle> FromBytes(std::string bytes);
    // Writes a bundle of the given assets (name to bytes), through a temporary file.
    static bool Write(const std::string& path, const std::map<std::string, std::string>& assets);
    ~ZipBundle();
    ZipBundle(const ZipBundle&) = delete;
    ZipBundle& operator=(const ZipBundle&) = delete;

    std::optional<std::string> LoadText(const std::string& assetName) const;
    bool Contains(const std::string& assetName) const;
    const std::string& name() const { return name_; }

private:
    struct Archive;
    ZipBundle(std::string name, std::unique_ptr<Archive> archive);
    std::string name_;
    std::unique_ptr<Archive> archive_;
};

}  // namespace vossel::testing
