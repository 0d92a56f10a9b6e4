/*
 * A plain record that carries the settings of one verification and checks none of them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vossel {

// One verification request: a remote MD5 list (or the lists of several sub-folders) to compare with local files.
struct PackDownloadSetting {
    PackDownloadSetting(std::string singleURL, std::string subPath, std::string dataPath, std::string md5File,
                        std::string verifyKey, bool downloadInstantly = true, bool write_md5 = true,
                        int32_t priority = 0, int32_t retryTimes = 5)
        : singleURL(std::move(singleURL)),
          subPath(std::move(subPath)),
          dataPath(std::move(dataPath)),
          md5File(std::move(md5File)),
          verifyKey(std::move(verifyKey)),
          downloadInstantly(downloadInstantly),
          write_md5(write_md5),
          priority(priority),
          retryTimes(retryTimes) {}

    // Replaces the whole list. Until this is called subPaths has no value, which differs from a
    // list that was set but is empty.
    void SetSubPaths(std::vector<std::string> paths) { subPaths = std::move(paths); }

    std::string singleURL;
    std::string subPath;
    std::string dataPath;
    std::optional<std::vector<std::string>> subPaths;
    std::string md5File;
    std::string verifyKey;
    // The constructor sets this and the three fields below, so its default arguments are the ones
    // that count. The script constructor in Register.cpp repeats them; change them together.
    bool downloadInstantly = true;
    bool write_md5 = true;
    int32_t priority = 0;
    int32_t retryTimes = 5;
};

}  // namespace Vossel
