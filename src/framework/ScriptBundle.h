#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Vossel {

// An opened bundle of text assets (a zip archive whose entries are the asset names). Reads are thread-safe.
class ScriptBundle {
public:
    static std::shared_ptr<ScriptBundle> Open(const std::string& path);
    static std::shared_ptr<ScriptBundle> FromBytes(std::string bytes);
    // Writes a bundle of the given assets (name to bytes), through a temporary file.
    static bool Write(const std::string& path, const std::map<std::string, std::string>& assets);
    ~ScriptBundle();
    ScriptBundle(const ScriptBundle&) = delete;
    ScriptBundle& operator=(const ScriptBundle&) = delete;

    std::optional<std::string> LoadText(const std::string& assetName) const;
    bool Contains(const std::string& assetName) const;
    const std::string& name() const { return name_; }

private:
    struct Archive;
    ScriptBundle(std::string name, std::unique_ptr<Archive> archive);
    std::string name_;
    std::unique_ptr<Archive> archive_;
};

}  // namespace Vossel
