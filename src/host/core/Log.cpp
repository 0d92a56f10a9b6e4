/*
 * Sends each log line either to the installed hook or to standard error, and counts the serious
 * ones. One mutex guards both the hook and the output, so replacing a hook waits for a line in
 * progress.
 */
#include "host/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace host {

namespace {

std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Hook& CurrentHook() {
    static Log::Hook hook;
    return hook;
}

std::atomic<int> g_errorCount{0};

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view message, std::string_view place) {
    // Counted before the lock is taken, hence the atomic counter.
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) {
        ++g_errorCount;
    }
    // The hook is called under the lock so that lines from several threads never interleave.
    std::lock_guard lock(HookMutex());
    // The mutex is not recursive, so a hook must not write to the log or call SetHook itself.
    if (auto& hook = CurrentHook()) {
        hook(type, message, place);
        return;
    }
    if (place.empty()) {
        fmt::print(stderr, "[{}] {}\n", LogTypeName(type), message);
    } else {
        fmt::print(stderr, "[{}] {} ({})\n", LogTypeName(type), message, place);
    }
}

Log::Hook Log::SetHook(Hook hook) {
    std::lock_guard lock(HookMutex());
    // After the swap the parameter holds the previous hook, possibly empty.
    std::swap(CurrentHook(), hook);
    return hook;
}

int Log::ErrorCount() {
    return g_errorCount.load();
}

}  // namespace host
