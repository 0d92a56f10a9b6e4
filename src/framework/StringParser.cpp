#include "framework/StringParser.h"

#include "framework/Lowercase.h"
#include "framework/Util.h"
#include "host/core/Log.h"

#include <algorithm>
#include <charconv>

namespace {

// Runs a conversion; a failure is logged with the value and the failure's kind and gives the default.
template <typename T, typename Convert>
T Converted(const StringParser::Value& value, T fallback, const char* typeName, Convert convert) {
    if (value.is_null()) {
        host::LogWarning("Can not convert null to {}.", typeName);
        return fallback;
    }
    try {
        return convert(value);
    } catch (const std::exception&) {
        host::LogError("Can not convert {} to {} with {}", StringParser::TextOf(value), typeName,
                       value.is_string() ? "FormatException" : "InvalidCastException");
        return fallback;
    }
}

// "." is the decimal point whatever the locale.
double ParseDouble(const StringParser::Value& v) {
    if (!v.is_string()) {
        return v.get<double>();
    }
    const std::string& text = v.get_ref<const std::string&>();
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument(text);
    }
    return parsed;
}

bool InRange(const StringParser::Value& list, int32_t index) {
    return list.is_array() && index >= 0 && static_cast<size_t>(index) < list.size();
}

// A present dictionary value, first turned into its text (null stays null).
std::optional<StringParser::Value> AsText(const StringParser::Value& dict, const std::string& key) {
    if (!dict.is_object() || !dict.contains(key)) {
        return std::nullopt;
    }
    const auto& value = dict.at(key);
    return value.is_null() ? StringParser::Value() : StringParser::Value(StringParser::TextOf(value));
}

}  // namespace

std::string StringParser::TextOf(const Value& value) {
    switch (value.type()) {
        case Value::value_t::null:
            return {};
        case Value::value_t::string:
            return value.get<std::string>();
        case Value::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case Value::value_t::number_float:
            return fmt::format("{}", value.get<double>());
        default:
            return value.dump();
    }
}

std::string StringParser::Format(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const size_t close = format.find('}', i);
            if (close != std::string::npos) {
                const std::string digits = format.substr(i + 1, close - i - 1);
                if (!digits.empty() && std::all_of(digits.begin(), digits.end(), ::isdigit)) {
                    const size_t n = std::stoul(digits);
                    out += n < values.size() ? values[n] : "";
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

std::string StringParser::Object2String(const Value& value, const std::string& fallback) {
    if (value.is_null()) {
        host::LogWarning("data is null");
        return fallback;
    }
    return TextOf(value);
}

int32_t StringParser::Object2Int(const Value& value, int32_t fallback) {
    return Converted(value, fallback, "int", [](const Value& v) { return Vossel::Util::Int(v); });
}

int64_t StringParser::Object2Long(const Value& value, int64_t fallback) {
    return Converted(value, fallback, "long", [](const Value& v) { return Vossel::Util::Long(v); });
}

float StringParser::Object2Float(const Value& value, float fallback) {
    return Converted(value, fallback, "float", [](const Value& v) { return static_cast<float>(ParseDouble(v)); });
}

double StringParser::Object2Double(const Value& value, double fallback) {
    return Converted(value, fallback, "double", [](const Value& v) { return ParseDouble(v); });
}

bool StringParser::Object2Bool(const Value& value, bool fallback) {
    return Converted(value, fallback, "bool", [](const Value& v) {
        if (v.is_boolean()) {
            return v.get<bool>();
        }
        if (v.is_number()) {
            return v.get<double>() != 0;
        }
        const std::string text = Vossel::Lower(v.get<std::string>());
        if (text != "true" && text != "false") {
            throw std::invalid_argument(text);
        }
        return text == "true";
    });
}

std::string StringParser::ListItem2String(const Value& list, int32_t index, const std::string& fallback) {
    return InRange(list, index) ? Object2String(list[static_cast<size_t>(index)], {}) : fallback;
}

int32_t StringParser::ListItem2Int(const Value& list, int32_t index, int32_t fallback) {
    return InRange(list, index) ? Object2Int(list[static_cast<size_t>(index)], 0) : fallback;
}

int64_t StringParser::ListItem2Long(const Value& list, int32_t index, int64_t fallback) {
    return InRange(list, index) ? Object2Long(list[static_cast<size_t>(index)], 0) : fallback;
}

bool StringParser::ListItem2Bool(const Value& list, int32_t index, bool fallback) {
    return InRange(list, index) ? Object2Bool(list[static_cast<size_t>(index)], false) : fallback;
}

int32_t StringParser::DicItem2Int(const Value& dict, const std::string& key, int32_t fallback) {
    return dict.is_object() && dict.contains(key) ? Object2Int(dict.at(key), fallback) : fallback;
}

int64_t StringParser::DicItem2Long(const Value& dict, const std::string& key, int64_t fallback) {
    return dict.is_object() && dict.contains(key) ? Object2Long(dict.at(key), fallback) : fallback;
}

bool StringParser::DicItem2Bool(const Value& dict, const std::string& key, bool fallback) {
    auto text = AsText(dict, key);
    return text ? Object2Bool(*text, fallback) : fallback;
}

float StringParser::DicItem2Float(const Value& dict, const std::string& key, float fallback) {
    auto text = AsText(dict, key);
    return text ? Object2Float(*text, fallback) : fallback;
}

std::string StringParser::DicItem2String(const Value& dict, const std::string& key, const std::string& fallback) {
    auto text = AsText(dict, key);
    return text ? Object2String(*text, fallback) : fallback;
}

std::optional<StringParser::Value> StringParser::DicItem2Dic(const Value& dict, const std::string& key) {
    if (dict.is_object() && dict.contains(key) && dict.at(key).is_object()) {
        return dict.at(key);
    }
    return std::nullopt;
}

std::optional<StringParser::Value> StringParser::DicItem2List(const Value& dict, const std::string& key) {
    if (dict.is_object() && dict.contains(key) && dict.at(key).is_array()) {
        return dict.at(key);
    }
    return std::nullopt;
}

std::optional<StringParser::Value> StringParser::String2Dict(const std::string& json) {
    Value parsed = Value::parse(json, nullptr, false);
    return parsed.is_object() ? std::optional<Value>(std::move(parsed)) : std::nullopt;
}

std::optional<StringParser::Value> StringParser::String2List(const std::string& json) {
    Value parsed = Value::parse(json, nullptr, false);
    return parsed.is_array() ? std::optional<Value>(std::move(parsed)) : std::nullopt;
}

std::string StringParser::Dict2String(const Value& dict) {
    return dict.dump();
}

std::optional<StringParser::Value> StringParser::ListItem2Dic(const Value& list, int32_t index) {
    if (!InRange(list, index) || !list[static_cast<size_t>(index)].is_string()) {
        return std::nullopt;
    }
    return String2Dict(list[static_cast<size_t>(index)].get<std::string>());
}
