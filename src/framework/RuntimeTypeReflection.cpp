/*
 * Turns a runtime type into readable text by trying a fixed table of built-in kinds, then the
 * registry of described classes, and at last the host's own type naming.
 */
#include "framework/RuntimeTypeReflection.h"

#include <string>

const std::unordered_map<std::type_index, std::string>& RuntimeTypeReflection::DisplayNames() {
    static const std::unordered_map<std::type_index, std::string> names = {
        {typeid(int32_t), "int"},   {typeid(int16_t), "short"},       {typeid(uint8_t), "byte"},
        {typeid(bool), "bool"},     {typeid(int64_t), "long"},        {typeid(float), "float"},
        {typeid(double), "double"}, {typeid(long double), "decimal"}, {typeid(std::string), "string"},
    };
    return names;
}

std::string RuntimeTypeReflection::PlainName(std::type_index type) {
    const auto& names = DisplayNames();
    if (auto it = names.find(type); it != names.end()) {
        return it->second;
    }
    // The table is asked first, so a built-in kind keeps its short name whatever the registry
    // holds.
    if (const host::ClassInfo* info = host::ClassRegistry::Instance().Find(type)) {
        return info->name();
    }
    return host::TypeName(type);
}
