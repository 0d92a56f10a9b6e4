/*
 * Turns the text forms of the window size and start date into numbers, reporting bad text by the
 * return value.
 */
#include "app/ClientOptions.h"

#include <date/date.h>

#include <charconv>
#include <sstream>

namespace app {

bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int w = 0, h = 0;
    const auto a = std::from_chars(text.data(), text.data() + x, w);
    const auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // Both numbers must use up their whole side, so "750x1334px" is refused, and the outputs stay
    // untouched on failure.
    if (a.ec != std::errc() || b.ec != std::errc() || a.ptr != text.data() + x || b.ptr != text.data() + text.size() ||
        w <= 0 || h <= 0) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

std::optional<double> ParseDate(const std::string& text) {
    std::istringstream in(text);
    date::sys_seconds when;
    in >> date::parse("%Y-%m-%dT%H:%M:%S", when);
    if (in.fail()) {
        return std::nullopt;
    }
    // Seconds are counted from the Unix epoch: "1970-01-02T00:00:00" gives 86400.
    return static_cast<double>(when.time_since_epoch().count());
}

}  // namespace app
