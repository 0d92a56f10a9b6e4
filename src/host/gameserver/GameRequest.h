#pragma once

#include "host/gameserver/TypedObject.h"

#include <optional>
#include <string>

namespace host::gameserver {

// One request to the game server, built before it is sent (docs/gameserver-wire.md names the requests and their
// fields).
struct GameRequest {
    std::string name;
    TypedObject fields;

    static GameRequest Login(const std::string& user, const std::string& password, const std::string& zone,
                             TypedObject params);
    static GameRequest Logout();
    static GameRequest LeaveRoom(const std::string& room);
    // To the zone, or to a room when one is named.
    static GameRequest Extension(const std::string& command, TypedObject params,
                                 const std::optional<std::string>& room = {});
    static GameRequest PublicMessage(const std::string& message, TypedObject params, const std::string& room);
};

}  // namespace host::gameserver
