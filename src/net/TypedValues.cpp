/*
 * Converts game-server values to JSON, to text, and to and from the Lua stack. ToJson unfolds
 * objects and arrays recursively, while Push keeps objects typed and hands only the remaining
 * plain values to ToJson. Get is the narrower way back: a pushed list or byte string does not
 * return as an array or as Bytes.
 */
#include "net/TypedValues.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace Vossel {

using host::gameserver::Bytes;
using host::gameserver::TypedArray;
using host::gameserver::TypedObject;
using host::gameserver::TypedValue;

nlohmann::json ToJson(const TypedValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<V, Bytes>) {
                return v.data;
            } else if constexpr (std::is_same_v<V, std::shared_ptr<const TypedObject>>) {
                // Starting from an explicit object keeps an empty one as {}, where a default-made
                // json value would be null. The array branch does the same for [].
                nlohmann::json object = nlohmann::json::object();
                for (const auto& [key, entry] : v->entries()) {
                    object[key] = ToJson(entry);
                }
                return object;
            } else if constexpr (std::is_same_v<V, std::shared_ptr<const TypedArray>>) {
                nlohmann::json array = nlohmann::json::array();
                for (const auto& entry : *v) {
                    array.push_back(ToJson(entry));
                }
                return array;
            } else {
                return v;
            }
        },
        value.storage());
}

std::string ToText(const TypedValue& value) {
    if (const auto* text = value.As<std::string>()) {
        return *text;
    }
    if (const auto* bytes = value.As<Bytes>()) {
        return bytes->data;
    }
    if (const auto* flag = value.As<bool>()) {
        return *flag ? "true" : "false";
    }
    if (const auto* number = value.As<int32_t>()) {
        return std::to_string(*number);
    }
    if (const auto* number = value.As<int64_t>()) {
        return std::to_string(*number);
    }
    if (const auto* number = value.As<double>()) {
        // fmt writes the shortest digits that read back to the same double, so 0.1 gives "0.1" and
        // not "0.100000".
        return fmt::format("{}", *number);
    }
    return {};
}

}  // namespace Vossel

namespace host::script {

using host::gameserver::TypedObject;
using host::gameserver::TypedValue;

// Accepts the same kinds that Get converts, so a kind added to one must be added to the other.
bool Stack<TypedValue>::Is(State* L, int i) {
    return IsNil(L, i) || IsBoolean(L, i) || IsNumber(L, i) || IsString(L, i) || Stack<TypedObject>::Is(L, i);
}

TypedValue Stack<TypedValue>::Get(State* L, int i) {
    if (IsNil(L, i)) {
        return {};
    }
    if (IsBoolean(L, i)) {
        return GetBoolean(L, i);
    }
    if (IsNumber(L, i)) {
        const double number = GetNumber(L, i);
        // Whole numbers within int32_t become integers: 3.0 gives 3, while 2.5 and 3000000000 stay
        // double. The range test must come before the cast, which is undefined for values that do
        // not fit; infinity fails it, and NaN fails the trunc comparison.
        if (std::trunc(number) == number && number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(number);
        }
        return number;
    }
    if (IsString(L, i)) {
        return std::string(GetString(L, i));
    }
    if (Stack<TypedObject>::Is(L, i)) {
        return Stack<TypedObject>::Get(L, i);
    }
    throw ArgumentError{i, "typed value", TypeNameAt(L, i)};
}

void Stack<TypedValue>::Push(State* L, const TypedValue& value) {
    if (const auto* object = value.AsObject()) {
        Stack<TypedObject>::Push(L, *object);
        return;
    }
    if (const auto* array = value.AsArray()) {
        NewTable(L, static_cast<int>(array->size()));
        for (size_t k = 0; k < array->size(); ++k) {
            // Elements go through Push, not ToJson, so objects inside a list stay typed too. Lua
            // lists count from 1, so k = 0 fills slot 1.
            Push(L, (*array)[k]);
            RawSetIndex(L, -2, static_cast<int64_t>(k + 1));
        }
        return;
    }
    if (const auto* bytes = value.As<host::gameserver::Bytes>()) {
        PushString(L, bytes->data);
        return;
    }
    Stack<nlohmann::json>::Push(L, Vossel::ToJson(value));
}

}  // namespace host::script
