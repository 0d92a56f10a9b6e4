/*
 * Keeps one process-wide JSON object of named values and reads them as text or as lists of text.
 * Install replaces the whole object, while Override changes only the object handed to it, so
 * overrides must be applied before that object is installed.
 */
#include "framework/Settings.h"

namespace Vossel {

namespace {
nlohmann::json& Values() {
    static nlohmann::json values = nlohmann::json::object();
    return values;
}
}  // namespace

void Settings::Install(nlohmann::json values) {
    Values() = values.is_object() ? std::move(values) : nlohmann::json::object();
}

const nlohmann::json& Settings::All() {
    return Values();
}

std::string Settings::Text(const std::string& name, const std::string& fallback) {
    const auto& values = Values();
    auto it = values.find(name);
    if (it == values.end() || it->is_null()) {
        return fallback;
    }
    // Other kinds come back as their JSON text: the number 8080 gives "8080".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::vector<std::string> Settings::List(const std::string& name) {
    std::vector<std::string> list;
    const auto& values = Values();
    auto it = values.find(name);
    if (it == values.end()) {
        return list;
    }
    if (it->is_array()) {
        for (const auto& item : *it) {
            list.push_back(item.is_string() ? item.get<std::string>() : item.dump());
        }
    } else if (it->is_string()) {
        list.push_back(it->get<std::string>());
    }
    return list;
}

bool Settings::Override(nlohmann::json& values, const std::string& assignment) {
    const size_t equals = assignment.find('=');
    // Only the first equals sign splits, so "A=b=c" sets A to "b=c"; an empty name is refused.
    if (equals == std::string::npos || equals == 0) {
        return false;
    }
    const std::string name = assignment.substr(0, equals);
    const std::string text = assignment.substr(equals + 1);
    // With exceptions off, text that is not JSON yields a discarded value instead of throwing.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    values[name] = parsed.is_discarded() || parsed.is_string() ? nlohmann::json(text) : parsed;
    return true;
}

}  // namespace Vossel
