#pragma once

#include "host/core/Log.h"

#include <string>
#include <vector>

// The program-wide log: timestamped lines appended to a ring of six files in the persistent data folder, whose
// position survives restarts in the preferences. Any thread may write; one lock keeps lines whole and counts
// exact. In holding mode lines wait in memory and reach the file once a frame.
class LogWriter {
public:
    static constexpr int32_t MaxLogFile = 6;
    static constexpr int32_t MaxLogCount = 8000;

    static void Init();
    static void StartHoldingMode();
    static void OnLog(const std::string& message, const std::string& stackTrace, host::LogType type);
    static void LuaPrint(const std::string& text);
    // Without time, straight to the file, even while holding or skipping; a failed write throws.
    static void PurePrint(const std::string& text);
    static void Update();
    // Packs the existing log files into "/log.zip" and answers its path, whether or not packing succeeded.
    static std::string CompressLog();
    static void End() {}

    // Routes every host log line here as well (installed by the game manager at boot).
    static void InstallEngineHook();

    static void SetSkipWrite(bool skip);
    static bool SkipWrite();

    static std::string LogPath(int32_t index);
    static int32_t currentFileIndex();
    static int32_t currentLogCount();
    // Forgets everything (tests, and a change of data folder).
    static void Reset();

private:
    static std::string checkFilePath();
    static void clearCachedLogs();
    static void Write(const std::string& line);
};
