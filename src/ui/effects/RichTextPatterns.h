#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}
namespace host {
class TextGenerator;
struct UIVertex;
}  // namespace host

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
// Where the inline boxes ("<quad ...>" tags) of a display text stand, in 16-bit units: the layout's sources.
std::set<int32_t> BoxSources(std::string_view display);

// Walks the laid-out glyph quads in local units, leaving out collapsed ones. A quad laid out for a box gets an
// empty uv0 and `box` its middle. `each` sees every kept quad with its number in the layout.
using QuadVisitor = std::function<void(size_t laid, host::UIVertex (&quad)[4], const glm::vec3* box)>;
void WalkQuads(const host::TextGenerator& layout, float unitsPerPixel, const std::set<int32_t>& boxSources,
               const QuadVisitor& each);

}  // namespace ui::richtext
