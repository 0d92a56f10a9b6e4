#pragma once

#include "framework/Base.h"
#include "host/graph/Routine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Vossel {

// One line of a shipped MD5 list: name|md5|size|force.
struct ShippedFile {
    std::string name;
    std::string md5;
    int64_t size = 0;
    bool force = false;
};

// The last manager "StartUp" adds. Its wake boots the client: data paths, the log, cache cleaning, extraction of
// the shipped lists, the manifest, the Lua host and the launcher; `StartGame` then starts the game script.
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

    // What the destruction calls to shut the network down (the app wires the network manager's unload).
    static void SetNetworkUnload(std::function<void()> unload);
    // Called once `Game.OnInitOK` has returned (the driver starts its script there).
    static void SetGameStartedHook(std::function<void()> hook);

    static inline bool FirebaseUtilityEnabled = false;
    static inline bool initialize = false;
    static inline float S_PauseStamp = 0;
    const std::map<std::string, ShippedFile>& shippedFiles() const { return localFileUabs; }
    bool restarting() const { return restart; }

private:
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
    std::map<std::string, ShippedFile> localFileUabs;
};

}  // namespace Vossel
