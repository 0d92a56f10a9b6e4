#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// Lenient readers of loosely typed values (JSON) with a caller's default; failures are logged, never raised.
class StringParser {
public:
    using Value = nlohmann::json;  // null, bool, number, text, object or array

    static std::string Format(const std::string& format, const std::vector<std::string>& values);
    static std::string Object2String(const Value& value, const std::string& fallback = {});
    static int32_t Object2Int(const Value& value, int32_t fallback = 0);
    static int64_t Object2Long(const Value& value, int64_t fallback = 0);
    static float Object2Float(const Value& value, float fallback = 0);
    static double Object2Double(const Value& value, double fallback = 0);
    static bool Object2Bool(const Value& value, bool fallback = false);

    static std::string ListItem2String(const Value& list, int32_t index, const std::string& fallback = {});
    static int32_t ListItem2Int(const Value& list, int32_t index, int32_t fallback = 0);
    static int64_t ListItem2Long(const Value& list, int32_t index, int64_t fallback = 0);
    static bool ListItem2Bool(const Value& list, int32_t index, bool fallback = false);

    static int32_t DicItem2Int(const Value& dict, const std::string& key, int32_t fallback = 0);
    static int64_t DicItem2Long(const Value& dict, const std::string& key, int64_t fallback = 0);
    static bool DicItem2Bool(const Value& dict, const std::string& key, bool fallback = false);
    static float DicItem2Float(const Value& dict, const std::string& key, float fallback = 0);
    static std::string DicItem2String(const Value& dict, const std::string& key, const std::string& fallback = {});
    static std::optional<Value> DicItem2Dic(const Value& dict, const std::string& key);
    static std::optional<Value> DicItem2List(const Value& dict, const std::string& key);

    static std::optional<Value> String2Dict(const std::string& json);
    static std::optional<Value> String2List(const std::string& json);
    static std::string Dict2String(const Value& dict);
    static std::optional<Value> ListItem2Dic(const Value& list, int32_t index);

    // A value's own text: "True"/"False" for flags, "" for null, JSON for objects and arrays.
    static std::string TextOf(const Value& value);
};
