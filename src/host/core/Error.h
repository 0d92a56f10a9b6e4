#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace host {

// The one exception type of the host. Hooks, routine steps, callbacks and binding calls catch it (and every
// other std::exception) at their boundary, log it with its place and go on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

// Runs fn, logging any exception it throws as an error line that names the place. Answers whether fn completed.
template <typename Fn>
bool Guarded(std::string_view place, Fn&& fn);

void LogException(std::string_view place, const std::exception& e);
void LogUnknownException(std::string_view place);

template <typename Fn>
bool Guarded(std::string_view place, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        LogException(place, e);
    } catch (...) {
        LogUnknownException(place);
    }
    return false;
}

}  // namespace host
