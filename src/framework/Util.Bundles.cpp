// Bundle-name masking and location of Vossel::Util.
#include "framework/Util.h"
#include "framework/AppConst.h"
#include "host/assets/AssetBundle.h"
#include "host/core/Files.h"
#include "host/core/Log.h"

#include <filesystem>

namespace Vossel {

std::string Util::RelocateAbName(const std::string& name, bool isMain, const std::string& suffix) {
    if (isMain) {
        return name;
    }
    const size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    const AppConst& config = AppConst::Instance();
    const std::string& prefix = config._bundleMaskPrefix;
    const std::string& mask = config._bundleMask;
    if (!prefix.empty() && file.starts_with(prefix)) {
        return folder + file;
    }
    const std::string extension = AppConst::ExtName;
    if (file.ends_with(extension)) {
        file.resize(file.size() - extension.size());
    }
    std::string masked;
    masked.reserve(file.size() * 2);
    for (size_t i = 0; i < file.size(); ++i) {
        masked += file[i];
        masked += mask.empty() ? '_' : mask[i % mask.size()];
    }
    return folder + prefix + masked + suffix;
}

std::string Util::GetFinalPath(const std::string& pathname, bool relative, bool& local) {
    namespace fs = std::filesystem;
    if (const std::string hot = HotDataPath() + pathname; fs::is_regular_file(hot)) {
        local = true;
        return hot;
    }
    if (!pathname.starts_with("lua/") && pathname.find('/') != std::string::npos) {
        if (const std::string data = DataPath() + pathname; fs::is_regular_file(data)) {
            local = true;
            return data;
        }
    }
    local = false;
    (void)relative;  // the Android branch: the content path without a file URL
    return AppContentPath() + pathname;
}

std::shared_ptr<host::AssetBundle> Util::OpenInstalledBundle(const std::string& path) {
    namespace fs = std::filesystem;
    std::string refusal = "it cannot be read";
    if (auto bytes = host::files::ReadBytes(path)) {
        if (auto bundle = host::AssetBundle::Open(std::move(*bytes), path, refusal)) {
            return bundle;
        }
    }
    std::error_code error;
    fs::rename(path, path + kSetAsideSuffix, error);
    if (error) {
        fs::remove(path, error);
    }
    host::LogWarning("the installed bundle {} was set aside: {}", path, refusal);
    return nullptr;
}

std::string Util::OpenFinalBundle(const std::string& pathname, bool relative,
                                  std::shared_ptr<host::AssetBundle>& bundle) {
    bundle.reset();
    bool local = false;
    std::string path = GetFinalPath(pathname, relative, local);
    // The hot-data copy, then the data-folder one: each is tried once.
    for (int tries = 0; local && tries < 2; ++tries) {
        if ((bundle = OpenInstalledBundle(path))) {
            return path;
        }
        path = GetFinalPath(pathname, relative, local);
    }
    return local ? AppContentPath() + pathname : path;
}

}  // namespace Vossel
