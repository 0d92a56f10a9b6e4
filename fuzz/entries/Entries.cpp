/*
 * Shared helpers for the entries: one abort for broken results, a silent log hook, and text views
 * that copy nothing, so they live only as long as the input's bytes.
 */
#include "entries/Entries.h"

#include "host/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace vossel::fuzz {

void Require(bool holds, std::string_view what) {
    if (!holds) {
        std::fprintf(stderr, "broken invariant: %.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
}

void QuietLog() {
    host::Log::SetHook([](host::LogType, std::string_view, std::string_view) {});
}

std::string_view AsText(Input input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

std::vector<std::string_view> Parts(Input input, size_t count) {
    std::string_view rest = AsText(input);
    std::vector<std::string_view> parts;
    // With count 2, "7\n8\n9" gives "7" and "8\n9"; count 0 still returns one part.
    while (parts.size() + 1 < count) {
        const size_t at = rest.find('\n');
        parts.push_back(rest.substr(0, at));
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    }
    parts.push_back(rest);
    return parts;
}

}  // namespace vossel::fuzz
