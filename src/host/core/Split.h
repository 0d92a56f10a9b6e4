#pragma once

#include <string_view>
#include <vector>

namespace host {

// Every piece of `text` between single-character separators, the empty ones included: "" is one empty piece,
// "a,,b" three. The pieces are views into `text`.
inline std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace host
