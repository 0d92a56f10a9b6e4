#pragma once

#include "framework/Base.h"
#include "framework/ScriptBundle.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vossel {

// The bundle manager, as far as the start-up and the script loader need it: it opens a manifest and script
// bundles from the shipped files, a frame or more after they are asked for, and counts their users.
class ResourceManager : public Manager {
public:
    using BundleCallback = std::function<void(std::shared_ptr<ScriptBundle>)>;

    // Opens the manifest; the completion runs once, in a later frame.
    void Initialize(const std::string& manifestName, std::function<void()> completion);
    // Loads a bundle by its relative file name (already masked); the callback gets null when it cannot be
    // opened. Never completes in the frame that asked.
    void LoadAssetBundle(const std::string& file, BundleCallback callback, const std::string& manifestName);
    // Releases one use; false when no record of the bundle exists.
    bool UnloadBundle(const std::string& file, const std::string& manifestName);
    void UnloadLuaBundle();
    void UnloadMainfest();
    bool HasManifest(const std::string& manifestName) const { return manifests_.count(manifestName) > 0; }
    size_t loadedCount() const { return loaded_.size(); }

private:
    struct Record {
        std::shared_ptr<ScriptBundle> bundle;
        int32_t count = 0;
    };
    std::map<std::string, Record> loaded_;
    std::map<std::string, bool> manifests_;
};

}  // namespace Vossel
