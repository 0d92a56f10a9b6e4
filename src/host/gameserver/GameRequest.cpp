/*
 * Builds each request as a name plus a TypedObject of fields, without touching a connection. What
 * the caller passes as params is nested as an object of its own, so its keys cannot collide with
 * fields such as "user" or "room".
 */
#include "host/gameserver/GameRequest.h"

namespace host::gameserver {

GameRequest GameRequest::Login(const std::string& user, const std::string& password, const std::string& zone,
                               TypedObject params) {
    GameRequest request{"login", {}};
    request.fields.Set("user", user);
    request.fields.Set("password", password);
    request.fields.Set("zone", zone);
    request.fields.Set("params", std::move(params));
    return request;
}

GameRequest GameRequest::Logout() {
    return {"logout", {}};
}

GameRequest GameRequest::LeaveRoom(const std::string& room) {
    GameRequest request{"leaveRoom", {}};
    request.fields.Set("room", room);
    return request;
}

GameRequest GameRequest::Extension(const std::string& command, TypedObject params,
                                   const std::optional<std::string>& room) {
    GameRequest request{"extension", {}};
    request.fields.Set("cmd", command);
    request.fields.Set("params", std::move(params));
    // The key is left out when no room is named, instead of being sent as Null. A room given as an
    // empty string still counts as named and is written.
    if (room) {
        request.fields.Set("room", *room);
    }
    return request;
}

GameRequest GameRequest::PublicMessage(const std::string& message, TypedObject params, const std::string& room) {
    GameRequest request{"publicMessage", {}};
    request.fields.Set("message", message);
    request.fields.Set("params", std::move(params));
    request.fields.Set("room", room);
    return request;
}

}  // namespace host::gameserver
