#include "framework/ResourceManager.h"

#include "framework/AppConst.h"
#include "framework/Util.h"
#include "host/core/Log.h"
#include "host/graph/Routine.h"

namespace Vossel {

namespace {

host::Routine AfterAFrame(std::function<void()> action) {
    co_await host::NextFrame();
    action();
}

}  // namespace

void ResourceManager::Initialize(const std::string& manifestName, std::function<void()> completion) {
    StartRoutine(AfterAFrame(host::Bind(this, [manifestName, completion](ResourceManager& self) {
        self.manifests_[manifestName] = true;
        if (completion) {
            completion();
        }
    })));
}

void ResourceManager::LoadAssetBundle(const std::string& file, BundleCallback callback,
                                      const std::string& manifestName) {
    (void)manifestName;
    StartRoutine(AfterAFrame(host::Bind(this, [file, callback](ResourceManager& self) {
        auto& record = self.loaded_[file];
        // A record whose bundle was closed counts as not loaded and is opened again.
        if (!record.bundle) {
            bool local = false;
            record.bundle = ScriptBundle::Open(Util::GetFinalPath(file, false, local));
            record.count = 0;
        }
        if (!record.bundle) {
            self.loaded_.erase(file);
            host::LogError("{}:error:cannot open the bundle", file);
            if (callback) {
                callback(nullptr);
            }
            return;
        }
        ++record.count;
        if (callback) {
            callback(record.bundle);
        }
    })));
}

bool ResourceManager::UnloadBundle(const std::string& file, const std::string&) {
    auto it = loaded_.find(file);
    if (it == loaded_.end()) {
        return false;
    }
    if (--it->second.count <= 0) {
        loaded_.erase(it);
    }
    return true;
}

void ResourceManager::UnloadLuaBundle() {
    const std::string prefix = Util::RelocateAbName("lua", false, "");
    for (auto it = loaded_.begin(); it != loaded_.end();) {
        const std::string fileName = it->first.substr(it->first.rfind('/') + 1);
        it = fileName.starts_with(prefix) ? loaded_.erase(it) : std::next(it);
    }
}

void ResourceManager::UnloadMainfest() {
    manifests_.clear();
}

}  // namespace Vossel
