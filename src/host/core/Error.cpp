/*
 * Turns caught exceptions into log lines of type Exception, which also raises the log's error
 * count.
 */
#include "host/core/Error.h"

#include "host/core/Log.h"

namespace host {

void LogException(std::string_view place, const std::exception& e) {
    Log::Write(LogType::Exception, e.what(), place);
}

void LogUnknownException(std::string_view place) {
    Log::Write(LogType::Exception, "unknown exception", place);
}

}  // namespace host
