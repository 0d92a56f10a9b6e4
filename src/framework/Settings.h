#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Vossel {

// The deployment values of content/settings.json, after "--set NAME=VALUE" overrides.
class Settings {
public:
    static void Install(nlohmann::json values);
    static const nlohmann::json& All();
    static std::string Text(const std::string& name, const std::string& fallback = {});
    static std::vector<std::string> List(const std::string& name);
    // NAME=VALUE: a value that parses as JSON is taken as such, anything else as text.
    static bool Override(nlohmann::json& values, const std::string& assignment);
};

}  // namespace Vossel
