/*
 * Brings the game from engine start to running scripts and looks after the cached data. Awake sets
 * up paths and services, cleans old caches and starts OnExtractResource, which reads the shipped
 * lists into localFileUabs and copies a few files out of the package. From there callbacks lead on
 * through the manifest and the Lua manager to the launcher script. StartGame later loads the game
 * script and runs the started hook. ClearCache can send the whole chain round again, with
 * `restart` telling OnInitialize to skip the first-time Lua setup.
 */
#include "framework/GameManager.h"

#include "framework/AppConst.h"
#include "framework/AppFacade.h"
#include "framework/CommonUtils.h"
#include "framework/LogWriter.h"
#include "framework/LuaManager.h"
#include "framework/NotiConst.h"
#include "framework/ResourceManager.h"
#include "framework/Util.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/graph/World.h"
#include "host/platform/Application.h"
#include "host/platform/Messaging.h"

#include <charconv>
#include <filesystem>
#include <set>

namespace Vossel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "StreamingAssets";
constexpr const char* kLauncherScript = "Logic/Zunder";
constexpr const char* kGameScript = "Logic/Game";
// The lists are numbered from 1, so this stands for files1.txt and files2.txt.
constexpr int kShippedLists = 2;
constexpr int kCleanDepth = 10;
const char* const kCopiedLists[] = {"lua/lua_bundles.txt", "lua/lua_bundles_lite.txt", "files_sloading.txt"};

// Held in a function so that it exists on first use, whatever the order in which source files are
// initialised.
std::function<void()>& NetworkUnload() {
    static std::function<void()> unload;
    return unload;
}

// Accepts the text only if all of it is one integer: "12" gives 12, while "1.2", an empty text and
// an overflowing number give nullopt.
std::optional<int64_t> ParseInteger(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Deletes every file below the folder, in all subfolders; folders stay. A file that cannot go is logged.
void DeleteFilesBelow(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return;
    }
    // The paths are collected first, so that no file is removed while the iterator is still
    // walking the folders.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_directory()) {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files) {
        host::files::RemoveFile(file);
    }
}

// The result can be null, and the callers test it before use.
LuaManager* Lua() {
    return AppFacade::Instance().GetManager<LuaManager>(ManagerName::Lua);
}

ResourceManager* Resources() {
    return AppFacade::Instance().GetManager<ResourceManager>(ManagerName::Resource);
}

}  // namespace

// Stands outside the unnamed namespace, so other source files that declare it reach the same hook.
std::function<void()>& GameStartedHook() {
    static std::function<void()> hook;
    return hook;
}

void GameManager::SetGameStartedHook(std::function<void()> hook) {
    GameStartedHook() = std::move(hook);
}

void GameManager::SetNetworkUnload(std::function<void()> unload) {
    NetworkUnload() = std::move(unload);
}

// The asset version and data paths are set before CheckExtractResource, whose clean-up works on
// Util's folders. The extraction waits for later frames, so Awake returns before any launcher
// script has run.
void GameManager::Awake() {
    host::World::Instance().DontDestroyOnLoad(gameObject());
    Util::SetAssetsVersion(host::Application::version());
    Util::InitDataPath();
    LogWriter::InstallEngineHook();
    host::CrashReports::Current().Init(AppConst::Instance()._buglyAndroid);
    StartServices("attribution", Services().startAttribution);
    CheckExtractResource();
    StartServices("advertisement", Services().startAds);
    S_PauseStamp = host::Time::realtimeSinceStartup();
    InitFirebase();
}

void GameManager::CheckExtractResource() {
    CheckClearCache();
    StartRoutine(OnExtractResource());
}

// Works in two steps: a missing hot data folder triggers the removal of older hot data, then
// outdated folders of the separately versioned classes are removed. If the data folder does not
// exist, the second step is skipped.
void GameManager::CheckClearCache() {
    const std::string& hot = Util::HotDataPath();
    if (!fs::is_directory(hot)) {
        fs::create_directories(hot);
        // The first start of this version: the hot data of earlier versions goes (their folders stay).
        if (fs::is_directory(Util::StreamDataPath())) {
            DeleteFilesBelow(Util::StreamDataPath());
        }
    }
    const std::string& data = Util::DataPath();
    if (!fs::is_directory(data)) {
        return;
    }
    std::set<fs::path> marked;
    const AppConst& config = AppConst::Instance();
    for (const auto& bundleClass : config.separateBundleClasses) {
        const auto version = ParseInteger(config.SeparateBundleVersion(bundleClass));
        if (!version) {
            host::LogWarning("the version of {} is not an integer", bundleClass);
            continue;
        }
        // Version 12 marks 11 down to 2, and version 3 marks 2 and 1, because numbers below 1 are
        // left out. Folders more than ten versions back are not looked for.
        for (int64_t k = 1; k <= kCleanDepth && *version - k >= 1; ++k) {
            marked.insert(fs::path(data + bundleClass + "_" + std::to_string(*version - k)));
        }
    }
    std::error_code error;
    for (const auto& folder : marked) {
        if (fs::is_directory(folder, error)) {
            // Deleting the files one by one first gets each failure logged; remove_all then takes
            // the emptied folders.
            DeleteFilesBelow(folder);
            fs::remove_all(folder, error);
        }
    }
}

// With a restart, every file below the data folder goes, current versions included, and the
// extraction runs again. Without one, the current class folders are kept, other folders are
// emptied and loose files at the top are removed.
void GameManager::ClearCache(bool restartLauncher) {
    const std::string& data = Util::DataPath();
    if (fs::is_directory(data)) {
        if (restartLauncher) {
            DeleteFilesBelow(data);
        } else {
            std::set<std::string> keep;
            const AppConst& config = AppConst::Instance();
            for (const auto& bundleClass : config.separateBundleClasses) {
                keep.insert(bundleClass + "_" + config.SeparateBundleVersion(bundleClass));
            }
            std::error_code error;
            for (const auto& entry : fs::directory_iterator(data, error)) {
                if (entry.is_directory()) {
                    if (!keep.count(entry.path().filename().string())) {
                        DeleteFilesBelow(entry.path());
                    }
                } else {
                    host::files::RemoveFile(entry.path());
                }
            }
        }
    }
    if (restartLauncher) {
        // Set before the extraction starts, because OnInitialize reads it at the end of that
        // chain.
        restart = true;
        CheckExtractResource();
    }
}

// Cuts at '\n' and at '\r', so a "\r\n" ending produces an extra empty line, which `enter` drops.
// As files1.txt is read before files2.txt, its record wins for a name found in both.
void GameManager::ReadShippedList(const std::string& text) {
    std::string line;
    auto enter = [&](const std::string& raw) {
        if (raw.empty()) {
            return;
        }
        auto entry = Uab::ParseLine(raw);
        if (!entry) {
            host::LogWarning("a shipped list line is no file record: {}", raw);
            return;
        }
        localFileUabs.try_emplace(entry->fileName, std::move(*entry));  // the first entry stays
    };
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            enter(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // The last line may have no line end and would otherwise be lost.
    enter(line);
}

host::Routine GameManager::OnExtractResource() {
    // After ClearCache this routine runs again. Since the first record of a name stays, old ones
    // would block the fresh ones, including those CompareLine added from a server list.
    localFileUabs.clear();
    for (int n = 1; n <= kShippedLists; ++n) {
        // The shipped-file read completes in a later frame.
        co_await host::NextFrame();
        const std::string path = Util::AppContentPath() + "files" + std::to_string(n) + ".txt";
        if (auto text = host::files::ReadText(path)) {
            ReadShippedList(*text);
        } else {
            host::LogWarning("cannot read the shipped list {}", path);
        }
    }
    fs::create_directories(Util::HotDataPath());
    for (const char* name : kCopiedLists) {
        const std::string target = Util::HotDataPath() + name;
        // A copy that is already there is kept and not compared with the shipped file.
        if (fs::exists(target)) {
            continue;
        }
        co_await host::NextFrame();
        const std::string source = Util::AppContentPath() + name;
        auto bytes = host::files::ReadText(source);
        if (!bytes) {
            // Nothing is written, so a later start tries the copy again.
            host::LogError("cannot read the shipped file {}", source);
            continue;
        }
        // A failed write is logged and the start goes on with the next file.
        if (!host::files::WriteAtomic(target, *bytes)) {
            host::LogError("cannot write {}", target);
        }
        co_await host::NextFrame();
        co_await host::EndOfFrame();
    }
    facade().SendMessageCommand(NotiConst::UPDATE_MESSAGE, std::string("Extract Well!!!"));
    OnResourceInited();
}

void GameManager::OnResourceInited() {
    ResourceManager* resources = Resources();
    if (!resources) {
        host::LogError("no resource manager to open the manifest");
        return;
    }
    resources->Initialize(kManifest, host::Bind(this, [](GameManager& self) {
                              LogWriter::LuaPrint("Initialize OK!!!");
                              self.OnInitialize();
                          }));
}

// On a restart the Lua manager has been through InitStart already, so the launcher script is run
// directly.
void GameManager::OnInitialize() {
    if (restart) {
        LuaStartLogic();
        return;
    }
    if (Vossel::LuaManager* lua = Lua()) {
        lua->InitStart(host::Bind(this, &GameManager::LuaStartLogic));
    }
}

void GameManager::LuaStartLogic() {
    if (Vossel::LuaManager* lua = Lua()) {
        lua->DoFile(kLauncherScript);
    }
    Util::CallMethod("Zunder", "Start", {});
    // Set last, after the call to the launcher's Start.
    initialize = true;
}

// Without a reload the Lua bundle is refreshed at once. With one, the Lua bundle and the manifest
// are unloaded first, and the refresh waits in the callback until the manifest has been
// initialised again. Both ways end in DoInitGame.
void GameManager::StartGame(bool reload) {
    _reloading = false;
    Vossel::LuaManager* lua = Lua();
    if (!lua) {
        return;
    }
    if (!reload) {
        lua->RefreshLuaBundle(host::Bind(this, &GameManager::DoInitGame), false);
        return;
    }
    ResourceManager* resources = Resources();
    if (!resources) {
        return;
    }
    resources->UnloadLuaBundle();
    resources->UnloadMainfest();
    resources->Initialize(kManifest, host::Bind(this, [](GameManager& self) {
                              LogWriter::LuaPrint("StartGame OK!!!");
                              if (Vossel::LuaManager* lua = Lua()) {
                                  lua->RefreshLuaBundle(host::Bind(&self, &GameManager::DoInitGame), true);
                              }
                          }));
}

void GameManager::DoInitGame() {
    if (Vossel::LuaManager* lua = Lua()) {
        lua->DoFile(kGameScript);
    }
    // A failing game script is logged here, so that whoever waits for the start still hears of it.
    host::Guarded("Game.OnInitOK", [] { Util::CallMethod("Game", "OnInitOK", {}); });
    // The hook stays set after the call, so it runs again each time the game is started, reloads
    // included.
    if (GameStartedHook()) {
        GameStartedHook()();
    }
}

// The network is unloaded while the Lua manager is still open, and the guard lets the closing go
// on if the unload throws. The log is ended last, so that the line before it can still be written.
void GameManager::OnDestroy() {
    if (NetworkUnload()) {
        host::Guarded("network unload", NetworkUnload());
    }
    if (Vossel::LuaManager* lua = Lua()) {
        lua->Close();
    }
    LogWriter::LuaPrint("~GameManager was destroyed");
    LogWriter::End();
}

}  // namespace Vossel
