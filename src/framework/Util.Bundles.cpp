// Bundle-name masking and location of Vossel::Util.
#include "framework/Util.h"
#include "framework/AppConst.h"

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

}  // namespace Vossel
