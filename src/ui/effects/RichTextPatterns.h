#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace ui::richtext {

// One match: where it is in the text (bytes) and its groups, the whole match first.
struct Match {
    size_t start = 0;
    size_t length = 0;
    std::vector<std::string> groups;
};

// Every match of the pattern, left to right, none overlapping. RE2 matches in linear time.
std::vector<Match> FindAll(const re2::RE2& pattern, std::string_view text);
// The text with each match replaced by what `replace` makes of it.
std::string ReplaceEach(const re2::RE2& pattern, std::string_view text,
                        const std::function<std::string(const Match&)>& replace);
// The match of the pattern over the whole text, if any: how scripts hand in a matched text.
bool MatchWhole(const re2::RE2& pattern, std::string_view text, Match& out);
// The 16-bit unit at which each byte of the text stands (one entry past the end too).
std::vector<int32_t> UnitsOfBytes(std::string_view text);

}  // namespace ui::richtext
