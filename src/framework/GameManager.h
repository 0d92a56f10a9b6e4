#pragma once

#include "framework/Base.h"
#include "framework/ContentLinks.h"
#include "framework/Uab.h"
#include "host/core/Math.h"
#include "host/graph/Routine.h"
#include "host/platform/Messaging.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
    // Push messaging and analytics: asks the service whether it is ready and subscribes the push handlers once;
    // nothing while `FirebaseUtilityEnabled` is set.
    void InitFirebase();
    void OnApplicationPause(bool paused) override;

    // The outside services that live above the script host; the network and service layers fill them in.
    struct ServiceHooks {
        std::function<void()> startAttribution;  // may throw; the boot logs it and goes on
        std::function<void()> startAds;
        std::function<void(bool)> adsPause;
        std::function<void()> registerNotificationListener;  // the device side of push messages
        // A GET: `done(error, body)` on the main thread, the error empty on success.
        std::function<void(const std::string& url, std::function<void(std::string, std::string)> done)> get;
        std::function<void(const std::string&, const std::string&, host::script::Function, host::Component*)> post;
    };
    static ServiceHooks& Services();

    // The size in the shipped-files table, or -1.
    int32_t FileSize(const std::string& name) const;
    static void WriteAllBytes(const std::string& path, const std::string& bytes);
    // "1.2.3" gives 10203: two digits a part; 0 for an empty text or a part that is no number below 100.
    static int32_t DexVersion(const std::optional<std::string>& version);
    // The push token known so far; when it is empty, fetches it and "FCM_TOKEN" follows.
    std::string FCM_TOKEN();
    static void SetUserID(const std::string& id);
    void CaptureScreen(int32_t uid, const host::Rect& rect, const std::string& path);
    void Ping(const std::string& url, host::script::Function callback);
    void PostData(const std::string& url, const std::string& data, host::script::Function callback);
    void OnDeviceOrientationChanged(const std::string& text) { OnMessage("OnOrientationChanged", text); }
    void OnATTAuthStatus(const std::string& text) { OnMessage("OnATTAuthStatus", text); }
    void OnSendEmail(const std::string& text) { OnMessage("OnSendEmail", text); }
    void OnSaveImageToPhoto(const std::string& text) { OnMessage("OnSaveImageToPhoto", text); }

    virtual void OnMessageReceived(const host::Messaging::Message& message);
    virtual void OnTokenReceived(const std::string& token);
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

    static inline std::atomic<bool> FirebaseUtilityEnabled = false;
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
    void StartServices(const char* what, const std::function<void()>& start);
    void SubscribePush();
    host::Routine FetchToken();
    host::Routine Capture(int32_t uid, host::Rect rect, std::string path);
    host::Routine PingRoutine(std::string url, host::script::Function callback);
    void ReadShippedList(const std::string& text);
    void OnInitialize();
    void LuaStartLogic();

    bool restart = false;
    bool _reloading = false;
    bool _verify_failed = false;
    std::string fcm_token;
    bool fetchingToken_ = false;
    std::map<std::string, int32_t> remote_scene_subvers;
    std::map<std::string, int32_t> local_scene_subvers;
    std::map<std::string, Uab> localFileUabs;
};

}  // namespace Vossel
