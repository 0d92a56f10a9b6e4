#pragma once

#include "host/graph/Asset.h"

// Moving values between C++ and the script stack. Client code never sees the script engine: it describes
// classes (see Class.h) and holds function and table handles; these traits do the rest.

#include "host/graph/ClassInfo.h"
#include "host/graph/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

struct lua_State;

namespace host::script {

using State = lua_State;

// A wrong argument; the binding names class, member and argument when it reports it.
struct ArgumentError {
    int index;
    std::string expected;
    std::string got;
};

// Throws the ArgumentError of the value at `index`, which is not the `expected` type. Out of line, so that the
// readers' common path stays short.
[[noreturn]] void ThrowWrongType(State* L, int index, std::string_view expected);

// --- primitives (Stack.cpp) ---
int Top(State* L);
void Pop(State* L, int count);
bool IsNil(State* L, int index);  // nil or none
bool IsNumber(State* L, int index);
bool IsString(State* L, int index);
bool IsBoolean(State* L, int index);
bool IsTable(State* L, int index);
bool IsFunction(State* L, int index);
std::string TypeNameAt(State* L, int index);

double GetNumber(State* L, int index);
int64_t GetInteger(State* L, int index);  // numbers with a fraction are refused
// The same at an index already known to hold a number (an overload's match tested it).
double NumberAt(State* L, int index);
int64_t IntegerAt(State* L, int index);
bool GetBoolean(State* L, int index);
std::string_view GetString(State* L, int index);
std::string_view GetStringOrNil(State* L, int index);  // nil (or none) is an empty text

void PushNil(State* L);
void PushNumber(State* L, double value);
void PushInteger(State* L, int64_t value);
void PushBoolean(State* L, bool value);
void PushString(State* L, std::string_view value);

// Objects travel as userdata that hold a handle; one userdata per object, so identity holds in scripts.
void PushObject(State* L, Object* object);
// nil gives null; a destroyed object gives null too. A value of another class is an ArgumentError.
Object* GetObject(State* L, int index, const ClassInfo& expected);
bool IsObjectOf(State* L, int index, const ClassInfo& expected);  // nil counts
// Self (index 1) of an instance member of `expected`: an object of that class or a subclass, present and not
// destroyed; an ArgumentError otherwise, as an object passed by reference gives.
Object& SelfObject(State* L, const ClassInfo& expected);

// Value classes (vectors, colours, records) are copied into userdata.
void PushValue(State* L, const ClassInfo& type, const void* value);
const void* GetValue(State* L, int index, const ClassInfo& expected);
bool IsValueOf(State* L, int index, const ClassInfo& expected);

// Type objects: a class table, a type object or a class name.
const ClassInfo* GetClassArg(State* L, int index);
void PushClass(State* L, const ClassInfo& type);

// Tables.
void NewTable(State* L, int arrayCount = 0, int hashCount = 0);
size_t Length(State* L, int index);
void RawGetIndex(State* L, int tableIndex, int64_t key);  // pushes t[key]
void RawSetIndex(State* L, int tableIndex, int64_t key);  // t[key] = top; pops
void RawSetField(State* L, int tableIndex, std::string_view key);
// Iterates a table: calls fn with the key at -2 and the value at -1.
void ForEach(State* L, int tableIndex, const std::function<void()>& fn);
int AbsIndex(State* L, int index);

// The data of a bound member's thunk: its closure's first upvalue.
const void* Upvalue(State* L);
[[noreturn]] int RaiseError(State* L, const std::string& message);

// --- class lookup ---
template <typename T>
const ClassInfo& ClassOf() {
    static const ClassInfo* info = ClassRegistry::Instance().Find<T>();
    if (!info) {
        info = ClassRegistry::Instance().Find<T>();
        if (!info) {
            throw ArgumentError{0, TypeName(typeid(T)), "an undescribed class"};
        }
    }
    return *info;
}

// --- traits ---
template <typename T, typename = void>
struct Stack;

template <typename T>
using Bare = std::remove_cv_t<std::remove_reference_t<T>>;

template <typename T>
struct Stack<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Is(State* L, int i) { return IsNumber(L, i); }
    static T Get(State* L, int i) {
        if constexpr (sizeof(T) < sizeof(int64_t)) {
            // Scripts compute in doubles; 32-bit fields wrap as the client's arithmetic does.
            return static_cast<T>(static_cast<uint64_t>(GetInteger(L, i)));
        } else {
            return static_cast<T>(GetInteger(L, i));
        }
    }
    static T GetMatched(State* L, int i) {
        if constexpr (sizeof(T) < sizeof(int64_t)) {
            return static_cast<T>(static_cast<uint64_t>(IntegerAt(L, i)));
        } else {
            return static_cast<T>(IntegerAt(L, i));
        }
    }
    static void Push(State* L, T value) {
        if constexpr (std::is_same_v<T, uint64_t>) {
            PushNumber(L, static_cast<double>(value));
        } else {
            PushInteger(L, static_cast<int64_t>(value));
        }
    }
};

template <typename T>
struct Stack<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Is(State* L, int i) { return IsNumber(L, i); }
    static T Get(State* L, int i) { return static_cast<T>(GetNumber(L, i)); }
    static T GetMatched(State* L, int i) { return static_cast<T>(NumberAt(L, i)); }
    static void Push(State* L, T value) { PushNumber(L, static_cast<double>(value)); }
};

template <typename T>
struct Stack<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool Is(State* L, int i) { return IsNumber(L, i); }
    static T Get(State* L, int i) { return static_cast<T>(GetInteger(L, i)); }
    static T GetMatched(State* L, int i) { return static_cast<T>(IntegerAt(L, i)); }
    static void Push(State* L, T value) { PushInteger(L, static_cast<int64_t>(value)); }
};

template <>
struct Stack<bool> {
    static bool Is(State* L, int i) { return IsBoolean(L, i) || IsNil(L, i); }
    static bool Get(State* L, int i) { return GetBoolean(L, i); }
    static void Push(State* L, bool value) { PushBoolean(L, value); }
};

template <>
struct Stack<std::string> {
    static bool Is(State* L, int i) { return IsString(L, i) || IsNil(L, i); }
    static std::string Get(State* L, int i) { return std::string(GetStringOrNil(L, i)); }
    static void Push(State* L, const std::string& value) { PushString(L, value); }
};

template <>
struct Stack<std::string_view> {
    static bool Is(State* L, int i) { return IsString(L, i) || IsNil(L, i); }
    static std::string_view Get(State* L, int i) { return GetStringOrNil(L, i); }
    static void Push(State* L, std::string_view value) { PushString(L, value); }
};

template <>
struct Stack<const char*> {
    static bool Is(State* L, int i) { return IsString(L, i) || IsNil(L, i); }
    static void Push(State* L, const char* value) {
        if (value) {
            PushString(L, value);
        } else {
            PushNil(L);
        }
    }
};

template <typename T>
struct Stack<Ref<T>> {
    static bool Is(State* L, int i) { return IsObjectOf(L, i, ClassOf<T>()); }
    static Ref<T> Get(State* L, int i) { return Ref<T>(static_cast<T*>(GetObject(L, i, ClassOf<T>()))); }
    static void Push(State* L, const Ref<T>& value) { PushObject(L, value.get()); }
};

template <typename T>
struct Stack<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static bool Is(State* L, int i) { return IsObjectOf(L, i, ClassOf<std::remove_cv_t<T>>()); }
    static T* Get(State* L, int i) { return static_cast<T*>(GetObject(L, i, ClassOf<std::remove_cv_t<T>>())); }
    static void Push(State* L, T* value) { PushObject(L, const_cast<std::remove_cv_t<T>*>(value)); }
};

// Objects by reference must be present.
template <typename T>
struct ObjectByReference {
    static bool Is(State* L, int i) { return !IsNil(L, i) && IsObjectOf(L, i, ClassOf<T>()); }
    static T& Get(State* L, int i) {
        T* object = static_cast<T*>(GetObject(L, i, ClassOf<T>()));
        if (!object) {
            throw ArgumentError{i, ClassOf<T>().name(), IsNil(L, i) ? "nil" : "a destroyed object"};
        }
        return *object;
    }
    static void Push(State* L, T& value) { PushObject(L, &value); }
};

// Value classes: copied in and out.
template <typename T>
struct Stack<T, std::enable_if_t<std::is_class_v<T> && std::is_base_of_v<Object, T>>> : ObjectByReference<T> {};

template <typename T, typename = void>
struct IsValueClass : std::false_type {};

template <typename T>
struct ValueStack {
    static bool Is(State* L, int i) { return IsValueOf(L, i, ClassOf<T>()); }
    static T Get(State* L, int i) { return *static_cast<const T*>(GetValue(L, i, ClassOf<T>())); }
    static void Push(State* L, const T& value) { PushValue(L, ClassOf<T>(), &value); }
};

template <typename T>
struct Stack<std::optional<T>> {
    static bool Is(State* L, int i) { return IsNil(L, i) || Stack<T>::Is(L, i); }
    static std::optional<T> Get(State* L, int i) {
        if (IsNil(L, i)) {
            return std::nullopt;
        }
        return Stack<T>::Get(L, i);
    }
    static void Push(State* L, const std::optional<T>& value) {
        if (value) {
            Stack<T>::Push(L, *value);
        } else {
            PushNil(L);
        }
    }
};

// A list object (see ListView.h) where a list is expected: pushes a new array of its elements and answers true;
// false, with nothing pushed, for any other value.
bool IsListObject(State* L, int index);
bool PushListObjectAsArray(State* L, int index);

// Lists: a Lua array or a list object in, a new Lua array out.
template <typename T>
struct Stack<std::vector<T>> {
    static bool Is(State* L, int i) { return IsTable(L, i) || IsNil(L, i) || IsListObject(L, i); }
    static std::vector<T> Get(State* L, int i) {
        std::vector<T> result;
        if (IsNil(L, i)) {
            return result;
        }
        if (!IsTable(L, i)) {
            if (PushListObjectAsArray(L, i)) {
                result = Get(L, -1);
                Pop(L, 1);
                return result;
            }
            throw ArgumentError{i, "table", TypeNameAt(L, i)};
        }
        i = AbsIndex(L, i);
        const size_t n = Length(L, i);
        result.reserve(n);
        for (size_t k = 1; k <= n; ++k) {
            RawGetIndex(L, i, static_cast<int64_t>(k));
            result.push_back(Stack<T>::Get(L, -1));
            Pop(L, 1);
        }
        return result;
    }
    static void Push(State* L, const std::vector<T>& values) {
        NewTable(L, static_cast<int>(values.size()));
        for (size_t k = 0; k < values.size(); ++k) {
            Stack<T>::Push(L, values[k]);
            RawSetIndex(L, -2, static_cast<int64_t>(k + 1));
        }
    }
};

template <typename Map>
struct MapStack {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static bool Is(State* L, int i) { return IsTable(L, i) || IsNil(L, i); }
    static Map Get(State* L, int i) {
        Map result;
        if (IsNil(L, i)) {
            return result;
        }
        if (!IsTable(L, i)) {
            throw ArgumentError{i, "table", TypeNameAt(L, i)};
        }
        ForEach(L, AbsIndex(L, i), [&] { result.emplace(Stack<K>::Get(L, -2), Stack<V>::Get(L, -1)); });
        return result;
    }
    static void Push(State* L, const Map& values) {
        NewTable(L, 0, static_cast<int>(values.size()));
        for (const auto& [key, value] : values) {
            Stack<K>::Push(L, key);
            Stack<V>::Push(L, value);
            RawSetPair(L);
        }
    }
    static void RawSetPair(State* L);
};

void RawSetPairOnTop(State* L);  // t[k] = v for t at -3, k at -2, v at -1; pops k and v

template <typename Map>
void MapStack<Map>::RawSetPair(State* L) {
    RawSetPairOnTop(L);
}

template <typename K, typename V>
struct Stack<std::map<K, V>> : MapStack<std::map<K, V>> {};
template <typename K, typename V>
struct Stack<std::unordered_map<K, V>> : MapStack<std::unordered_map<K, V>> {};

template <>
struct Stack<const ClassInfo*> {
    static bool Is(State* L, int i) { return GetClassArg(L, i) != nullptr; }
    static const ClassInfo* Get(State* L, int i) {
        const ClassInfo* type = GetClassArg(L, i);
        if (!type) {
            throw ArgumentError{i, "type", TypeNameAt(L, i)};
        }
        return type;
    }
    static void Push(State* L, const ClassInfo* type) {
        if (type) {
            PushClass(L, *type);
        } else {
            PushNil(L);
        }
    }
};

// Shared assets (materials, sprites, textures, fonts): described as value classes of their handle type, so that
// scripts hold a reference; nil is an absent asset.
template <typename T>
struct Stack<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static bool Is(State* L, int i) { return IsNil(L, i) || IsValueOf(L, i, ClassOf<std::shared_ptr<T>>()); }
    static std::shared_ptr<T> Get(State* L, int i) {
        return IsNil(L, i) ? nullptr : ValueStack<std::shared_ptr<T>>::Get(L, i);
    }
    static void Push(State* L, const std::shared_ptr<T>& value) {
        if (value) {
            ValueStack<std::shared_ptr<T>>::Push(L, value);
        } else {
            PushNil(L);
        }
    }
};

// Any asset, by the handle class of its own type (or of the nearest described base): the described `std::shared_ptr<T>`
// registers itself here. An asset whose type has no handle class goes to scripts as nil, as an absent one does.
struct AssetHandleClass {
    std::type_index type;
    const ClassInfo* info;
    void (*push)(State* L, const std::shared_ptr<Asset>& asset);
    std::shared_ptr<Asset> (*get)(State* L, int index);
    bool (*accepts)(const Asset& asset);  // the asset is of this type or derives from it
};
void RegisterAssetHandleClass(const AssetHandleClass& handle);
const AssetHandleClass* FindAssetHandleClass(std::type_index type);
const AssetHandleClass* FindAssetHandleClassAt(State* L, int index);
const AssetHandleClass* FindAssetHandleClassOf(const ClassInfo& handleClass);

template <>
struct Stack<std::shared_ptr<Asset>> {
    static bool Is(State* L, int i) { return IsNil(L, i) || FindAssetHandleClassAt(L, i) != nullptr; }
    static std::shared_ptr<Asset> Get(State* L, int i);
    static void Push(State* L, const std::shared_ptr<Asset>& value);
};

// nullptr is pushed as nil (an absent event argument).
template <>
struct Stack<std::nullptr_t> {
    static void Push(State* L, std::nullptr_t) { PushNil(L); }
};

// Loose values as JSON: nil is null, a number is an integer when it is one, a table with keys 1..n is an array and
// any other table an object (keys as text). Objects, functions and other userdata are refused.
template <>
struct Stack<nlohmann::json> {
    static bool Is(State*, int) { return true; }
    static nlohmann::json Get(State* L, int i);
    static void Push(State* L, const nlohmann::json& value);
};

// The fallback for other class types: a described value class.
template <typename T>
struct Stack<T, std::enable_if_t<std::is_class_v<T> && !std::is_base_of_v<Object, T> && IsValueClass<T>::value>>
    : ValueStack<T> {};

template <typename T>
void Push(State* L, T&& value) {
    Stack<Bare<T>>::Push(L, std::forward<T>(value));
}

}  // namespace host::script
