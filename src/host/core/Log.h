#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace host {

// The five kinds of log line the engine knows.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view LogTypeName(LogType type);

// The host log: every line of the process passes through here. Hooks see each line once, in order, on
// whichever thread wrote it; with no hook a line goes to standard error.
class Log {
public:
    using Hook = std::function<void(LogType, std::string_view message, std::string_view place)>;

    static void Write(LogType type, std::string_view message, std::string_view place = {});

    // Replaces the hook and returns the previous one, so that a caller can restore it.
    static Hook SetHook(Hook hook);

    // Counts lines of type Error, Assert and Exception since the start of the process.
    static int ErrorCount();
};

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log::Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace host
