#include "framework/Uab.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace Vossel {

namespace {

constexpr size_t kListFields = 4;

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t at = line.find('|', start);
        fields.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return fields;
        }
        start = at + 1;
    }
}

bool IsTrue(std::string_view text) {
    text = Trim(text);
    return text.size() == 4 && std::equal(text.begin(), text.end(), "true", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

std::optional<Uab> Uab::ParseLine(std::string_view line) {
    if (line.empty()) {
        return std::nullopt;
    }
    const auto fields = Fields(line);
    if (fields.size() < kListFields) {
        return std::nullopt;
    }
    const std::string_view sizeText = Trim(fields[2]);
    int32_t size = 0;
    const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (sizeText.empty() || error != std::errc() || end != sizeText.data() + sizeText.size() || size < 0) {
        return std::nullopt;
    }
    return Uab(std::string(fields[0]), std::string(Trim(fields[1])), IsTrue(fields[3]), size);
}

bool Uab::IsSafeName(std::string_view name) {
    name = Trim(name);
    if (name.empty() || name.front() == '/' || name.front() == '\\') {
        return false;
    }
    for (size_t start = 0; start <= name.size();) {
        const size_t at = name.find_first_of("/\\", start);
        const std::string_view part = name.substr(start, at == std::string_view::npos ? name.npos : at - start);
        if (part == "..") {
            return false;
        }
        if (at == std::string_view::npos) {
            break;
        }
        start = at + 1;
    }
    return true;
}

}  // namespace Vossel
