/*
 * Answers questions about types, mostly at compile time through standard traits, and about
 * inheritance at run time through class descriptions. Friendly names come from template recursion:
 * GetFriendlyName picks a Friendly specialization, the container ones call back into
 * GetFriendlyName for their element types, and any other type ends in PlainName.
 */
#pragma once

#include "host/graph/ClassInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Questions about types and readable type names: the built-in kinds by their short names, described classes by
// their script names, and containers by their element types ("std::vector<std::vector<string>>").
class RuntimeTypeReflection {
public:
    // The possible base comes first; the question is then turned round and put to objtype.
    static bool IsAssignableFrom(const host::ClassInfo& type, const host::ClassInfo& objtype) {
        return objtype.IsA(type);
    }
    static const host::ClassInfo* BaseType(const host::ClassInfo& type) { return type.base(); }

    template <typename T>
    static constexpr bool IsValueType() {
        // Enums, plain structs and std::string count as values; a class with a virtual method does
        // not.
        return !std::is_pointer_v<T> && !std::is_polymorphic_v<T>;
    }
    template <typename T>
    static constexpr bool IsEnum() {
        return std::is_enum_v<T>;
    }
    template <typename T>
    static constexpr bool IsPrimitive() {
        return std::is_arithmetic_v<T>;
    }
    template <typename T>
    static constexpr bool IsAbstract() {
        return std::is_abstract_v<T>;
    }
    template <typename T>
    static constexpr bool IsSealed() {
        if constexpr (std::is_class_v<T>) {
            return std::is_final_v<T>;
        } else {
            // Nothing can derive from a type such as int or an enum, so it counts as sealed.
            return true;
        }
    }
    template <typename T>
    static constexpr bool IsClass() {
        return std::is_class_v<T>;
    }

    template <typename T>
    static std::string GetFriendlyName();

private:
    static const std::unordered_map<std::type_index, std::string>& DisplayNames();
    static std::string PlainName(std::type_index type);

    template <typename T>
    struct Friendly {
        static std::string Name() { return PlainName(typeid(T)); }
    };
    // A vector of std::map<int32_t, float> becomes "std::vector<std::map<int, float>>".
    template <typename T>
    struct Friendly<std::vector<T>> {
        static std::string Name() { return "std::vector<" + GetFriendlyName<T>() + ">"; }
    };
    template <typename K, typename V>
    struct Friendly<std::map<K, V>> {
        static std::string Name() { return "std::map<" + GetFriendlyName<K>() + ", " + GetFriendlyName<V>() + ">"; }
    };
    template <typename K, typename V>
    struct Friendly<std::unordered_map<K, V>> {
        static std::string Name() {
            return "std::unordered_map<" + GetFriendlyName<K>() + ", " + GetFriendlyName<V>() + ">";
        }
    };
};

template <typename T>
std::string RuntimeTypeReflection::GetFriendlyName() {
    // Without removing the outer const, a const vector would miss its specialization and fall
    // through to PlainName.
    return Friendly<std::remove_cv_t<T>>::Name();
}
