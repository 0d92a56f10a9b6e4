#pragma once

#include "host/gameserver/GameClient.h"
#include "host/script/Stack.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Vossel {

// What scripts hold of a game-server client: it stays alive while they hold it.
struct GameClientRef {
    std::shared_ptr<host::gameserver::GameClient> client;
};

// A typed value as a loose value for the scripts (bytes as text, objects as tables).
nlohmann::json ToJson(const host::gameserver::TypedValue& value);
// Text as it stands, numbers and flags written out, anything else empty.
std::string ToText(const host::gameserver::TypedValue& value);

}  // namespace Vossel

namespace host::script {
template <>
struct IsValueClass<host::gameserver::TypedObject> : std::true_type {};
template <>
struct IsValueClass<host::gameserver::GameRequest> : std::true_type {};
template <>
struct IsValueClass<host::gameserver::GameEvent> : std::true_type {};
template <>
struct IsValueClass<Vossel::GameClientRef> : std::true_type {};

// Typed values reach the scripts as their Lua counterparts: bytes as strings, objects as typed objects, arrays as
// lists; scripts hand in nil, flags, numbers (integers when exact), strings and typed objects.
template <>
struct Stack<host::gameserver::TypedValue> {
    static bool Is(State* L, int i);
    static host::gameserver::TypedValue Get(State* L, int i);
    static void Push(State* L, const host::gameserver::TypedValue& value);
};
}  // namespace host::script
