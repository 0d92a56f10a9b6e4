#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace Vossel {

// ASCII lowercase, whatever the locale: bundle names, host names and type names are compared this way.
inline std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace Vossel
