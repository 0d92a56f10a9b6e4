#pragma once

#include "net/PackDownloadSetting.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Vossel {

// The verification queue of the download manager: at most three verifications run, ordered by priority; a failed
// one goes back with its priority raised by 2; while a request waits, its MD5 list is fetched ahead.
class VerifyQueue {
public:
    // What carries out the verifications (the content verification of the game manager).
    struct Verifier {
        // (setting, only_md5): one list; with only_md5 it fetches and stores the list only.
        std::function<void(const PackDownloadSetting&, bool onlyMd5)> verifyOne;
        // The lists of several sub-folders.
        std::function<void(const PackDownloadSetting&)> verifyMany;
    };
    static void SetVerifier(Verifier verifier);

    static void VerifyResource(const std::string& singleURL, const std::string& subPath, const std::string& dataPath,
                               const std::string& md5File, const std::string& verifyKey, bool downloadInstantly,
                               bool write_md5, int32_t priority, int32_t retryTimes);
    static void VerifyResources(const std::string& singleURL, const std::vector<std::string>& subPaths,
                                const std::string& dataPath, const std::string& md5File, const std::string& verifyKey,
                                int32_t priority, int32_t retryTimes);
    // Ends a running request; a failed one waits again with its priority raised by 2.
    static void FinishVerify(const std::string& verifyKey, bool success);
    // A pre-fetch stored the key's list.
    static void StoreMd5File(const std::string& verifyKey);
    static void ClearSchedule();
    // Forgets everything, pre-fetch state included (tests).
    static void Reset();

    static int32_t GetWaitCount() { return static_cast<int32_t>(s_verifyWaitQueue.size()); }
    static PackDownloadSetting GetWaitSetting(int32_t idx);
    static int32_t GetVerifyingCount() { return static_cast<int32_t>(s_verifyingDict.size()); }
    static PackDownloadSetting GetVerifySetting(int32_t idx);

    static int32_t MAX_VERIFY_COUNT;
    static int32_t MAX_OVERHEAT_COUNT;
    static std::set<std::string> s_setMd5File;
    static std::vector<std::shared_ptr<PackDownloadSetting>> s_md5FileWaitQueue;
    static std::vector<std::shared_ptr<PackDownloadSetting>> s_verifyWaitQueue;
    // Running requests in the order they started.
    static std::vector<std::pair<std::string, std::shared_ptr<PackDownloadSetting>>> s_verifyingDict;

private:
    static void checkQueue(std::shared_ptr<PackDownloadSetting> setting);
    static void _addWaitQueue(std::shared_ptr<PackDownloadSetting> setting, bool sort);
    static void _startVerify(std::shared_ptr<PackDownloadSetting> setting);
    static void Refill();
    static void PreFetch(const PackDownloadSetting& setting);
};

}  // namespace Vossel
