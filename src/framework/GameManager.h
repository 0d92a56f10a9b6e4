#pragma once

#include "framework/Base.h"
#include "framework/ContentLinks.h"
#include "framework/Uab.h"
#include "host/graph/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vossel {

// The last manager "StartUp" adds. Its wake boots the client: data paths, the log, cache cleaning, extraction of
// the shipped lists, the manifest, the Lua host and the launcher; `StartGame` then starts the game script.
//
// It also verifies content against the server's MD5 lists and downloads what differs, one file after another,
// reporting each step to the scripts. Every job runs as a routine of its own; a downloaded file replaces the
// installed one only once it arrived whole and matches its listed MD5.
class GameManager : public Manager {
public:
    static constexpr const char* DOWNLOADGETCONFIG = "DOWNLOAD_GET_CONFIG";
    static constexpr const char* DOWNLOADVERIFY = "DOWNLOAD_VERIFY";
    static constexpr const char* DOWNLOADSTART = "DOWNLOAD_START";
    static constexpr const char* DOWNLOADING = "DOWNLOAD_ING";
    static constexpr const char* DOWNLOADSUCCESS = "DOWNLOAD_SUCCESS";

    void Awake() override;
    void OnDestroy() override;

    void StartGame(bool reload);
    void DoInitGame();
    void OnResourceInited();
    void CheckExtractResource();
    void CheckClearCache();
    void ClearCache(bool restart);
    void InitFirebase() {}
    bool Reloading() const { return _reloading; }
    void SetReloading(bool reloading) { _reloading = reloading; }
    static std::string platformName() { return "Android"; }
    static std::string channelName() { return {}; }
    static bool isAmazon() { return false; }

    // Content verification and update.
    void VerifyResource();
    void VerifyResource(const std::string& singleURL, const std::string& subPath, const std::string& dataPath,
                        const std::string& md5File, const std::string& verifyKey, bool downloadInstantly,
                        bool write_md5, bool only_md5);
    void VerifyResources(const std::string& singleURL, const std::vector<std::string>& subPaths,
                         const std::string& dataPath, const std::string& md5File, const std::string& verifyKey,
                         bool downloadInstantly, bool write_md5);
    void UpdateResource(const std::vector<Uab>& list, int32_t index, const std::string& downloadKey);
    int32_t GetRemoteSceneSubversion(const std::string& sceneKey) const;
    int32_t GetLocalSceneSubversion(const std::string& sceneKey) const;
    // The time stamp of a job: "yyyymmddhhmmss" of the local time, minute in place of the month, 12-hour clock.
    static std::string JobStamp();
    static void SetContentLinks(ContentLinks links);

    // What the destruction calls to shut the network down (the app wires the network manager's unload).
    static void SetNetworkUnload(std::function<void()> unload);
    // Called once `Game.OnInitOK` has returned (the driver starts its script there).
    static void SetGameStartedHook(std::function<void()> hook);

    static inline bool FirebaseUtilityEnabled = false;
    static inline bool initialize = false;
    static inline float S_PauseStamp = 0;
    const std::map<std::string, Uab>& shippedFiles() const { return localFileUabs; }
    bool restarting() const { return restart; }

private:
    // One list to verify and what to do with it.
    struct ListJob {
        std::string baseUrl;
        std::string subPath;
        std::string listFile;
        std::string localFolder;
        std::string key;
        bool validWhenLocal = false;
        bool downloadInstantly = false;
        bool saveList = false;
        bool supplyShipped = false;
        bool listOnly = false;
        bool bootList = false;  // a failure sets the boot failure flag
    };
    using Queue = std::shared_ptr<std::vector<Uab>>;

    host::Routine VerifyAll();
    host::Routine VerifyList(ListJob job, Queue queue);
    host::Routine VerifyLists(std::string singleURL, std::vector<std::string> subPaths, std::string dataPath,
                              std::string md5File, std::string key, bool saveList);
    host::Routine DownloadAll(std::vector<Uab> list, int32_t index, std::string key);
    // Checks a finished download and puts it in place; answers the failure, or "" when it is installed.
    static std::string Install(const Uab& entry, const ContentLinks::Download& download);
    // "UpdateNotRequired" for a missing list, else "UpdateFail"; then ends the job as failed.
    void ReportListFailure(const std::string& error, const std::string& key, const std::string& listFile, bool bootList,
                           bool listOnly);
    void CompareLine(const ListJob& job, const Uab& line, std::vector<Uab>& queue);
    std::string SceneKeyOf(const std::string& folder);
    void ReadSceneSubversions(const std::vector<std::string>& lines);
    host::Routine OnExtractResource();
    void ReadShippedList(const std::string& text);
    void OnInitialize();
    void LuaStartLogic();

    bool restart = false;
    bool _reloading = false;
    bool _verify_failed = false;
    std::string fcm_token;
    std::map<std::string, int32_t> remote_scene_subvers;
    std::map<std::string, int32_t> local_scene_subvers;
    std::map<std::string, Uab> localFileUabs;
};

}  // namespace Vossel
