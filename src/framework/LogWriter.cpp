/*
 * Turns log calls into lines and appends them to the current file of a ring. `OnLog` and
 * `LuaPrint` stamp their text and hand it to `Write`, which holds the line or appends it at once;
 * `Update` writes held lines as one batch. Each append gets its path from `checkFilePath`, which
 * also counts the write and moves the ring on when due. The state sits in one struct behind one
 * lock, with the ring's position mirrored in the preferences.
 */
#include "framework/LogWriter.h"

#include "framework/LogUpdater.h"
#include "framework/ZipUtility.h"
#include "host/core/DateTime.h"
#include "host/core/Error.h"
#include "host/core/Preferences.h"
#include "host/graph/World.h"
#include "host/platform/Application.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace {

constexpr const char* kIndexKey = "LogFileIndex";
constexpr const char* kCountKey = "LogCount";
constexpr const char* kUpdaterName = "LogUpdater";
constexpr const char* kArchiveName = "/log.zip";
constexpr int32_t kSaveEvery = 100;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

struct State {
    // Recursive because `Write` and `PurePrint` call `Init` with the lock held, and `Init` locks
    // again and logs a line through `Write` itself.
    std::recursive_mutex mutex;
    // Atomic because it is read before the lock is taken, which keeps skipped lines cheap.
    std::atomic<bool> skipWrite{false};
    bool inited = false;
    bool holding = false;
    std::vector<std::string> cachedLogs;
    int32_t fileIndex = 0;
    int32_t logCount = 0;
    std::string logPath;
};

State& S() {
    static State state;
    return state;
}

std::string Now() {
    return host::DateTime::UtcNow().ToLogString();
}

// Appends to a file; a new or empty file gets the byte-order mark first.
bool Append(const std::string& path, const std::string& text) {
    std::error_code error;
    const bool fresh = !std::filesystem::exists(path, error) || std::filesystem::file_size(path, error) == 0;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        return false;
    }
    if (fresh) {
        out << kByteOrderMark;
    }
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

std::string LogWriter::LogPath(int32_t index) {
    return host::Application::persistentDataPath() + "/logfile" + std::to_string(index) + ".txt";
}

int32_t LogWriter::currentFileIndex() {
    std::lock_guard lock(S().mutex);
    return S().fileIndex;
}

int32_t LogWriter::currentLogCount() {
    std::lock_guard lock(S().mutex);
    return S().logCount;
}

void LogWriter::SetSkipWrite(bool skip) {
    S().skipWrite = skip;
}

bool LogWriter::SkipWrite() {
    return S().skipWrite;
}

void LogWriter::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.skipWrite = false;
    s.inited = false;
    s.holding = false;
    s.cachedLogs.clear();
    s.fileIndex = 0;
    s.logCount = 0;
    s.logPath.clear();
}

// Call it with the lock held and once per append, since each call counts as a write. With file 5
// current and 7999 writes counted, the next call reaches 8000: the index becomes (5 + 1) % 6 = 0,
// the count restarts at 1 and the old logfile0.txt is deleted before its path is returned.
std::string LogWriter::checkFilePath() {
    auto& s = S();
    auto& prefs = host::Preferences::Instance();
    const int32_t count = ++s.logCount;
    const int32_t index = count >= MaxLogCount ? (s.fileIndex + 1) % MaxLogFile : s.fileIndex;
    // Saves at 1, 101, 201 and so on, to spare the preferences a write per line. A run that ends
    // at 250 therefore resumes from 201.
    if (count % kSaveEvery == 1) {
        prefs.SetInt(kCountKey, count);
    }
    if (index != s.fileIndex) {
        s.logCount = 1;
        // The saved count restarts with the ring, so a restart soon after a move does not move it again.
        prefs.SetInt(kCountKey, 1);
        s.fileIndex = index;
        prefs.SetInt(kIndexKey, index);
        s.logPath = LogPath(index);
        std::error_code error;
        // The ring has come round to a file of an earlier lap; removing it lets `Append` start it
        // afresh with the byte-order mark.
        std::filesystem::remove(s.logPath, error);
    }
    return s.logPath;
}

void LogWriter::Init() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (s.inited) {
        return;
    }
    auto& prefs = host::Preferences::Instance();
    s.fileIndex = prefs.GetInt(kIndexKey, 0);
    s.logCount = prefs.GetInt(kCountKey, 0);
    s.logPath = LogPath(s.fileIndex);
    checkFilePath();
    // Must be set before the line below, whose `Write` would otherwise call `Init` again without
    // end.
    s.inited = true;
    LuaPrint("log file init " + std::to_string(s.logCount));
}

void LogWriter::Write(const std::string& line) {
    auto& s = S();
    if (s.skipWrite) {
        return;
    }
    std::lock_guard lock(s.mutex);
    if (!s.inited) {
        Init();
    }
    // Held lines are not counted here; the batch that writes them counts once.
    if (s.holding) {
        s.cachedLogs.push_back(line);
        return;
    }
    Append(checkFilePath(), line);
}

void LogWriter::LuaPrint(const std::string& text) {
    if (S().skipWrite) {
        return;
    }
    Write(Now() + "\t: " + text + "\n");
}

void LogWriter::OnLog(const std::string& message, const std::string& stackTrace, host::LogType type) {
    if (S().skipWrite) {
        return;
    }
    std::string line = Now() + "\t" + std::string(host::LogTypeName(type)) + ": " + message + "\n";
    // Only errors and exceptions carry their trace, on a line of its own.
    if (type == host::LogType::Error || type == host::LogType::Exception) {
        line += stackTrace + "\n";
    }
    Write(line);
}

void LogWriter::PurePrint(const std::string& text) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.inited) {
        Init();
    }
    const std::string path = checkFilePath();
    if (!Append(path, text + "\n")) {
        host::Fail("could not write the log file '{}'", path);
    }
}

void LogWriter::StartHoldingMode() {
    {
        // Released before the world is touched, so nothing below runs under the log lock.
        std::lock_guard lock(S().mutex);
        S().holding = true;
    }
    auto& world = host::World::Instance();
    // The updater is found by name, so a repeated call adds no second one.
    if (world.Find(kUpdaterName)) {
        return;
    }
    host::Ref<host::GameObject> object = host::GameObject::Create(kUpdaterName);
    object->AddComponent<LogUpdater>();
    // Held lines are written only by this object's update, so it has to outlive scene changes.
    world.DontDestroyOnLoad(*object);
}

void LogWriter::Update() {
    clearCachedLogs();
}

void LogWriter::clearCachedLogs() {
    auto& s = S();
    // While skipping is on, lines already held stay in memory and are written after it is switched
    // off.
    if (s.skipWrite) {
        return;
    }
    std::lock_guard lock(s.mutex);
    if (s.cachedLogs.empty()) {
        return;
    }
    std::string batch;
    for (const auto& line : s.cachedLogs) {
        batch += line;
    }
    s.cachedLogs.clear();
    Append(checkFilePath(), batch);
}

std::string LogWriter::CompressLog() {
    const std::string output = host::Application::persistentDataPath() + kArchiveName;
    std::vector<std::string> paths;
    for (int32_t i = 0; i < MaxLogFile; ++i) {
        // Files the ring has not reached yet do not exist and are left out.
        if (std::filesystem::is_regular_file(LogPath(i))) {
            paths.push_back(LogPath(i));
        }
    }
    ZipUtility::Zip(paths, output, "", nullptr);
    return output;
}

void LogWriter::InstallEngineHook() {
    // The hook that was there keeps seeing every line (the driver and tests watch for errors through it).
    auto previous = std::make_shared<host::Log::Hook>();
    *previous = host::Log::SetHook([previous](host::LogType type, std::string_view message, std::string_view place) {
        OnLog(std::string(message), std::string(place), type);
        if (*previous) {
            (*previous)(type, message, place);
        }
    });
}
