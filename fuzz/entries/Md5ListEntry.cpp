#include "entries/Entries.h"

#include "framework/Uab.h"

#include <filesystem>

namespace vossel::fuzz {

namespace {

// What a name that passed the check may do once joined to a folder: stay below it.
bool StaysBelow(const std::string& name) {
    const std::filesystem::path base = "/base/folder";
    const std::filesystem::path joined = (base / name).lexically_normal();
    const auto [baseEnd, joinedAt] = std::mismatch(base.begin(), base.end(), joined.begin(), joined.end());
    return baseEnd == base.end();
}

}  // namespace

// A content server's list: a line of four "|" fields names a file; a name that passed the safety check is joined
// to the device's folders.
void Md5List(Input input) {
    std::string_view rest = AsText(input);
    while (!rest.empty()) {
        const size_t at = rest.find('\n');
        const std::string_view line = rest.substr(0, at);
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
        const auto entry = Vossel::Uab::ParseLine(line);
        if (entry) {
            Require(entry->size >= 0, "a line with a negative size was taken");
        }
        if (entry && Vossel::Uab::IsSafeName(entry->fileName)) {
            Require(StaysBelow(entry->fileName), "a listed name that leaves its folder passed the check");
        }
    }
}

}  // namespace vossel::fuzz
