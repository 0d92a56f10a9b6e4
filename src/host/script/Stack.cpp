/*
 * Moves values between C++ and the Lua stack: plain types, JSON trees and asset handles. The
 * reading functions throw ArgumentError on a value they cannot take, and the functions in detail
 * turn such a failure into a Lua error that names the member called. Those end in lua_error and do
 * not return, so what they need is copied to Lua or into plain storage first. Assets pass through
 * a list of handle classes that must be registered before a value of theirs can cross.
 */
#include "host/script/Stack.h"

#include "host/core/Error.h"
#include "host/graph/ClassInfo.h"
#include "host/script/Class.h"
#include "host/script/Userdata.h"

#include <lua.hpp>

#include <nlohmann/json.hpp>

#include <cmath>
#include <exception>
#include <utility>

namespace host::script {

namespace {
// Fixes a negative index before further pushes shift it: with three values on the stack, -1
// becomes 3 + (-1) + 1 = 3. The registry and the other pseudo-indices do not depend on the top and
// are returned unchanged.
int Absolute(lua_State* L, int index) {
    return index > 0 || index <= LUA_REGISTRYINDEX ? index : lua_gettop(L) + index + 1;
}
}  // namespace

int Top(State* L) {
    return lua_gettop(L);
}
void Pop(State* L, int count) {
    lua_pop(L, count);
}
// An argument that was not passed counts as nil.
bool IsNil(State* L, int index) {
    return lua_isnoneornil(L, index);
}
// Tests the actual type, so the text "12" is not a number here, unlike with lua_isnumber.
bool IsNumber(State* L, int index) {
    return lua_type(L, index) == LUA_TNUMBER;
}
bool IsString(State* L, int index) {
    return lua_type(L, index) == LUA_TSTRING;
}
bool IsBoolean(State* L, int index) {
    return lua_type(L, index) == LUA_TBOOLEAN;
}
bool IsTable(State* L, int index) {
    return lua_type(L, index) == LUA_TTABLE;
}
bool IsFunction(State* L, int index) {
    return lua_type(L, index) == LUA_TFUNCTION;
}

std::string TypeNameAt(State* L, int index) {
    // For a boxed object the class name tells the script more than the bare word userdata.
    if (const Box* box = ToBox(L, index)) {
        return box->type->name();
    }
    return luaL_typename(L, index);
}

void ThrowWrongType(State* L, int index, std::string_view expected) {
    throw ArgumentError{index, std::string(expected), TypeNameAt(L, index)};
}

double GetNumber(State* L, int index) {
    if (lua_type(L, index) != LUA_TNUMBER) {
        ThrowWrongType(L, index, "number");
    }
    return lua_tonumber(L, index);
}

namespace {
int64_t WholeNumber(int index, double value) {
    // The limit lies just under 2^63, about 9.223e18, so the cast below cannot overflow. NaN and
    // infinity are refused in the same way as a fraction.
    if (!std::isfinite(value) || value != std::floor(value) || std::fabs(value) > 9.2e18) {
        throw ArgumentError{index, "integer", "a number with a fraction"};
    }
    return static_cast<int64_t>(value);
}
}  // namespace

int64_t GetInteger(State* L, int index) {
    return WholeNumber(index, GetNumber(L, index));
}

// Does no type check: a value that is not a number reads as 0, and numeric text is converted. It
// suits callers that have already tested the slot; GetNumber is the strict form.
double NumberAt(State* L, int index) {
    return lua_tonumber(L, index);
}

int64_t IntegerAt(State* L, int index) {
    return WholeNumber(index, lua_tonumber(L, index));
}

// Accepts any value by Lua's truth rule, so 0 and "" are true and a missing argument is false.
bool GetBoolean(State* L, int index) {
    return lua_toboolean(L, index) != 0;
}

std::string_view GetString(State* L, int index) {
    // Numbers are accepted as texts, as the script language does (and become texts in their slot); the stack
    // slot keeps the bytes alive. Other values have no text.
    size_t length = 0;
    if (const char* text = lua_tolstring(L, index, &length)) {
        return {text, length};
    }
    ThrowWrongType(L, index, "string");
}

// nil gives a view whose data() is null, while an empty Lua string gives one of length 0 with a
// real pointer, so a caller can still tell them apart.
std::string_view GetStringOrNil(State* L, int index) {
    size_t length = 0;
    if (const char* text = lua_tolstring(L, index, &length)) {
        return {text, length};
    }
    if (lua_isnoneornil(L, index)) {
        return {};
    }
    ThrowWrongType(L, index, "string");
}

void PushNil(State* L) {
    lua_pushnil(L);
}
void PushNumber(State* L, double value) {
    lua_pushnumber(L, value);
}

void PushInteger(State* L, int64_t value) {
    // Exact as a number up to 2^53; beyond that the nearest number, as scripts have no other integer.
    lua_pushnumber(L, static_cast<double>(value));
}

void PushBoolean(State* L, bool value) {
    lua_pushboolean(L, value ? 1 : 0);
}
void PushString(State* L, std::string_view value) {
    lua_pushlstring(L, value.data(), value.size());
}

void NewTable(State* L, int arrayCount, int hashCount) {
    lua_createtable(L, arrayCount, hashCount);
}
// The raw length: bytes for a string, and no metamethod for a table. For a list with holes Lua may
// give any border.
size_t Length(State* L, int index) {
    return lua_objlen(L, index);
}
void RawGetIndex(State* L, int tableIndex, int64_t key) {
    lua_rawgeti(L, tableIndex, static_cast<int>(key));
}
void RawSetIndex(State* L, int tableIndex, int64_t key) {
    lua_rawseti(L, tableIndex, static_cast<int>(key));
}
void RawSetField(State* L, int tableIndex, std::string_view key) {
    // Fixed before the key is pushed. With the table in slot 1 and the value on top, -2 becomes 1;
    // the key then goes under the value, and lua_rawset takes both off.
    tableIndex = Absolute(L, tableIndex);
    lua_pushlstring(L, key.data(), key.size());
    lua_insert(L, -2);
    lua_rawset(L, tableIndex);
}
// Expects the table at -3, the key at -2 and the value on top, and removes key and value.
void RawSetPairOnTop(State* L) {
    lua_rawset(L, -3);
}
int AbsIndex(State* L, int index) {
    return Absolute(L, index);
}

// fn finds the key at -2 and the value at -1 and must leave the stack as it was. tableIndex has to
// be absolute, because the nil pushed first already shifts a negative one. fn must not turn a
// number key into text in its slot, as GetString does, or lua_next loses its place; it should work
// on a copy.
void ForEach(State* L, int tableIndex, const std::function<void()>& fn) {
    lua_pushnil(L);
    while (lua_next(L, tableIndex) != 0) {
        fn();
        lua_pop(L, 1);
    }
}

// The first upvalue is a userdata block that holds a pointer, hence the extra dereference. Nothing
// is checked, so this may be called only from closures that were made with such an upvalue.
const void* Upvalue(State* L) {
    return *static_cast<const void* const*>(lua_touserdata(L, lua_upvalueindex(1)));
}

int RaiseError(State* L, const std::string& message) {
    lua_pushlstring(L, message.data(), message.size());
    lua_error(L);
    std::abort();  // lua_error does not return
}

namespace detail {

void RaiseArgumentError(State* L, const std::string& member, const ArgumentError& error) {
    // Argument numbers count from the first one the script wrote (self is #0 for methods).
    const bool method = member.find(':') != std::string::npos;
    // For "Vossel.Gauge:SweepTo" stack index 2 is reported as #1, since self takes index 1; with a
    // dot in place of the colon it stays #2.
    const int shown = method ? error.index - 1 : error.index;
    RaiseError(L, fmt::format("{}: bad argument #{} ({} expected, got {})", member, shown, error.expected, error.got));
}

void RaiseException(State* L, const std::string& member, const char* what) {
    RaiseError(L, fmt::format("{}: {}", member, what));
}

void RaiseFailure(State* L, const std::string& member, std::exception_ptr& failure) {
    std::string message;
    ArgumentError argument{};
    bool isArgument = false;
    try {
        // failure must not be null. The exchange empties the caller's pointer, so no exception is
        // still owned there when the Lua error leaves that frame.
        std::rethrow_exception(std::exchange(failure, nullptr));
    } catch (const ArgumentError& e) {
        argument = e;
        isArgument = true;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown exception";
    }
    // Raised only after the catch blocks are done, so that the jump out of lua_error does not
    // leave an exception half handled.
    if (isArgument) {
        RaiseArgumentError(L, member, argument);
    }
    RaiseException(L, member, message.c_str());
}

void RaiseTooManyArguments(State* L, bool isStatic, int most, int given) {
    const auto* data = static_cast<const MemberData*>(Upvalue(L));
    const auto* owner = static_cast<const ClassInfo*>(lua_touserdata(L, lua_upvalueindex(2)));
    // The member's own name ends its qualified one ("Vossel.Gauge:SweepTo"); nothing here needs freeing, as the
    // error leaves this frame.
    const std::string& qualified = data->qualifiedName;
    // In "Vossel.Gauge:SweepTo" the last separator is at 12, so the name starts at 13 with
    // "SweepTo". Without a separator npos + 1 wraps to 0 and the whole text is used. The class
    // shown comes from the second upvalue and not from this prefix.
    const char* name = qualified.c_str() + qualified.find_last_of(".:") + 1;
    luaL_error(L, "%s%s%s: takes %d arguments at most, not %d", owner->name().c_str(), isStatic ? "." : ":", name, most,
               given);
    std::abort();  // luaL_error does not return
}

}  // namespace detail

namespace {

// The outermost table has depth 0, so 64 nested tables pass and a 65th throws. This also ends the
// walk through a table that contains itself.
constexpr int kMaxJsonDepth = 64;

nlohmann::json ToJson(lua_State* L, int index, int depth) {
    // The index must hold while the loops below push keys and values.
    index = Absolute(L, index);
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return nullptr;
        case LUA_TBOOLEAN:
            return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER: {
            const double n = lua_tonumber(L, index);
            // Whole numbers below 2^53 become JSON integers, so 3 is written as 3 and not as 3.0.
            // Everything else stays a double.
            if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 9007199254740992.0) {
                return static_cast<int64_t>(n);
            }
            return n;
        }
        case LUA_TSTRING: {
            size_t length = 0;
            const char* text = lua_tolstring(L, index, &length);
            return std::string(text, length);
        }
        case LUA_TTABLE: {
            if (depth >= kMaxJsonDepth) {
                throw ArgumentError{index, "a value nested less deeply", "a deeper table"};
            }
            const size_t n = lua_objlen(L, index);
            size_t keys = 0;
            lua_pushnil(L);
            while (lua_next(L, index) != 0) {
                ++keys;
                lua_pop(L, 1);
            }
            // Only a table whose keys are exactly 1 to n becomes an array. {10, 20} has two keys
            // and length 2; {10, 20, x = 1} has three keys and becomes an object with the keys
            // "1", "2" and "x". An empty table becomes an empty object.
            if (keys > 0 && keys == n) {
                nlohmann::json array = nlohmann::json::array();
                for (size_t k = 1; k <= n; ++k) {
                    lua_rawgeti(L, index, static_cast<int>(k));
                    array.push_back(ToJson(L, -1, depth + 1));
                    lua_pop(L, 1);
                }
                return array;
            }
            nlohmann::json object = nlohmann::json::object();
            lua_pushnil(L);
            while (lua_next(L, index) != 0) {
                // lua_tostring changes a number key into text in place, which would break
                // lua_next, so it works on a copy. The value is then at -2, and popping two leaves
                // the original key for the next round.
                lua_pushvalue(L, -2);
                const char* key = lua_tostring(L, -1);
                object[key ? key : ""] = ToJson(L, -2, depth + 1);
                lua_pop(L, 2);
            }
            return object;
        }
        default:
            throw ArgumentError{index, "a plain value", luaL_typename(L, index)};
    }
}

}  // namespace

nlohmann::json Stack<nlohmann::json>::Get(State* L, int i) {
    return ToJson(L, i, 0);
}

void Stack<nlohmann::json>::Push(State* L, const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::boolean:
            lua_pushboolean(L, value.get<bool>());
            break;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            // Integers pass through double as well and are exact only up to 2^53.
            lua_pushnumber(L, value.get<double>());
            break;
        case nlohmann::json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            lua_pushlstring(L, text.data(), text.size());
            break;
        }
        case nlohmann::json::value_t::array: {
            // The size is only a hint for allocation. A null item stores nil and so leaves a hole
            // in the list.
            lua_createtable(L, static_cast<int>(value.size()), 0);
            int k = 1;
            for (const auto& item : value) {
                Push(L, item);
                lua_rawseti(L, -2, k++);
            }
            break;
        }
        case nlohmann::json::value_t::object:
            lua_createtable(L, 0, static_cast<int>(value.size()));
            for (const auto& [key, item] : value.items()) {
                lua_pushlstring(L, key.data(), key.size());
                Push(L, item);
                // Storing nil creates no key, so a null member is simply absent from the Lua
                // table.
                lua_rawset(L, -3);
            }
            break;
        default:
            lua_pushnil(L);
    }
}

namespace {
// Created on the first call, so registration works even during the start-up of other static
// objects.
std::vector<AssetHandleClass>& AssetHandleClasses() {
    static std::vector<AssetHandleClass> classes;
    return classes;
}
}  // namespace

// A second registration for the same type replaces the first and moves to the end of the list,
// which matters where the first match wins. Pointers from the Find functions may dangle after this
// call, as the vector can move its elements.
void RegisterAssetHandleClass(const AssetHandleClass& handle) {
    auto& classes = AssetHandleClasses();
    std::erase_if(classes, [&](const AssetHandleClass& c) { return c.type == handle.type; });
    classes.push_back(handle);
}

const AssetHandleClass* FindAssetHandleClass(std::type_index type) {
    for (const auto& c : AssetHandleClasses()) {
        if (c.type == type) {
            return &c;
        }
    }
    return nullptr;
}

const AssetHandleClass* FindAssetHandleClassAt(State* L, int index) {
    for (const auto& c : AssetHandleClasses()) {
        if (IsValueOf(L, index, *c.info)) {
            return &c;
        }
    }
    return nullptr;
}

// Compares addresses, so it has to be given the same ClassInfo object that was registered, not an
// equal one.
const AssetHandleClass* FindAssetHandleClassOf(const ClassInfo& handleClass) {
    for (const auto& c : AssetHandleClasses()) {
        if (c.info == &handleClass) {
            return &c;
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> Stack<std::shared_ptr<Asset>>::Get(State* L, int i) {
    // nil is a valid way to pass no asset; any other value without a registered handle class is an
    // error.
    if (IsNil(L, i)) {
        return nullptr;
    }
    const AssetHandleClass* handle = FindAssetHandleClassAt(L, i);
    if (!handle) {
        throw ArgumentError{i, "asset", TypeNameAt(L, i)};
    }
    return handle->get(L, i);
}

void Stack<std::shared_ptr<Asset>>::Push(State* L, const std::shared_ptr<Asset>& value) {
    // An exact type match comes first. Only without one does the loop take the first class that
    // accepts the asset, so a class registered for a base type does not hide a more specific one.
    const AssetHandleClass* handle = value ? FindAssetHandleClass(typeid(*value)) : nullptr;
    for (const auto& c : AssetHandleClasses()) {
        if (!handle && value && c.accepts(*value)) {
            handle = &c;
        }
    }
    if (handle) {
        handle->push(L, value);
    } else {
        // Both a null pointer and an asset that no class accepts reach the script as nil.
        PushNil(L);
    }
}

}  // namespace host::script
