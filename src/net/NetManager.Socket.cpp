/*
 * Runs the game server connection for the scripts: it owns one client, pumps it once per active
 * frame, and turns its events into calls of a single receive function. Requests go the other way
 * through SendMessage, which reports a failed send as "sendError". The joined room, the heartbeat
 * state and the client are shared by nearly all handlers. Handlers do their work inside
 * Completing, so an error raised by a script surfaces only after the state is consistent.
 * ConnectedToServer must come first, and Unload ends the session.
 */
#include "net/NetManager.h"
#include "framework/AppConst.h"
#include "framework/AppFacade.h"
#include "framework/LogWriter.h"
#include "framework/Settings.h"
#include "framework/Util.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "net/TypedValues.h"

#include <nlohmann/json.hpp>

namespace Vossel {

using host::gameserver::LogLevel;
using host::gameserver::TypedValue;

namespace {

constexpr const char* kNotConnected = "Connect Invalid for SendMessage!!";
constexpr const char* kNoRoom = "No room for ExMessage";
constexpr const char* kNoErrorCode = "-10086";
constexpr const char* kPoorConnectionPhrase = "You are not connected. Request cannot be sent";
constexpr const char* kReadErrorPhrase = "General error reading data from socket";
constexpr const char* kConnectionErrorPhrase = "Connection error";
// NetStatus returns these numbers; the absence of a client and an idle client share the same one.
constexpr int32_t kStatusNone = 3;
constexpr int32_t kStatusLoggedIn = 2;
constexpr int32_t kStatusConnected = 0;
constexpr int32_t kStatusConnecting = 1;

// The events forwarded in the system layout, besides "connection" and "cryptoInit".
const char* const kForwarded[] = {"connectionResume", "connectionRetry", "login",
                                  "loginError",       "logout",          "userVariablesUpdate"};

std::string RoomName(const host::gameserver::TypedObject& room) {
    return room.GetText("name").value_or("");
}

std::string GroupId(const host::gameserver::TypedObject& room) {
    return room.GetText("groupId").value_or("");
}

// The pointer leads into the holder, so it is valid only while that object lives unchanged. Null
// means either no variables at all or no such name.
const host::gameserver::TypedValue* Variable(const host::gameserver::TypedObject& holder, const std::string& name) {
    const auto* variables = holder.GetObject("variables");
    return variables ? variables->Find(name) : nullptr;
}

// Encryption is skipped for the development server only: a non-empty prefix that the host starts with.
bool IsDevelopmentHost(const std::string& host) {
    const std::string prefix = Settings::Text("DevAddressPrefix", "");
    return !prefix.empty() && host.starts_with(prefix);
}

}  // namespace

// Runs the steps to their end even when the receive function raises in between. Calls nest, and
// only the outermost one rethrows the held error. If a listener raises inside ReportLost, for
// example, ResetHeartBeat still runs and the error comes out afterwards.
template <typename Steps>
void NetManager::Completing(Steps&& steps) {
    ++completingDepth_;
    try {
        steps();
    } catch (...) {
        --completingDepth_;
        throw;
    }
    if (--completingDepth_ == 0 && listenerError_) {
        // The exchange empties the slot before throwing, so the next Completing does not raise the
        // same error again.
        std::rethrow_exception(std::exchange(listenerError_, nullptr));
    }
}

template <typename... Args>
void NetManager::Notify(const std::string& cmd, Args&&... args) {
    if (!rcvListener_) {
        return;
    }
    // Copied: the receive function may register another one while it runs.
    const host::script::Function listener = rcvListener_;
    // Outside Completing there is no later step to protect, so the error goes straight to the
    // caller.
    if (completingDepth_ == 0) {
        listener.Call(cmd, std::forward<Args>(args)...);
        return;
    }
    try {
        listener.Call(cmd, std::forward<Args>(args)...);
    } catch (...) {
        // Just the first error is kept; later ones from the same outermost Completing are dropped.
        if (!listenerError_) {
            listenerError_ = std::current_exception();
        }
    }
}

void NetManager::OnInit() {
    CallMethod("Start", {});
}

host::script::Results NetManager::CallMethod(const std::string& func, host::script::Varargs args) {
    return Util::CallMethod("Network", func, std::move(args));
}

int32_t NetManager::NetStatus() const {
    if (!smartFox) {
        return kStatusNone;
    }
    // The zone is tested before the connection, because a logged-in client would otherwise be
    // reported as merely connected.
    if (!smartFox->currentZone().empty()) {
        return kStatusLoggedIn;
    }
    if (smartFox->isConnected()) {
        return kStatusConnected;
    }
    return smartFox->isConnecting() ? kStatusConnecting : kStatusNone;
}

void NetManager::ConnectedToServer(int32_t) {
    // Clears the previous client, room and heartbeat state first, so that a reconnect starts from
    // nothing.
    Unload();
    LogWriter::LuaPrint("SmartFox common");
    smartFox = GameClient::Create();
    GameClient::Config config;
    config.host = AppConst::SocketAddress;
    config.port = static_cast<uint16_t>(AppConst::SocketPort);
    config.zone = AppConst::Zone;
    config.trustedRoots = Settings::Text("TrustedRoots", "");
    smartFox->Connect(std::move(config));
    // Events come only from the pump, so listening after connecting loses nothing.
    AddListeners();
}

void NetManager::AddListeners() {
    const auto on = [this](const char* type, void (NetManager::*handler)(const GameEvent&)) {
        smartFox->AddEventListener(type, host::Bind(this, handler));
    };
    on("connection", &NetManager::OnConnection);
    on("cryptoInit", &NetManager::OnCryptoInit);
    on("connectionLost", &NetManager::OnLost);
    // These types share one handler, which tells them apart by the event's own type.
    for (const char* type : kForwarded) {
        on(type, &NetManager::OnForward);
    }
    smartFox->AddEventListener("handshake", [](const GameEvent&) {});
    on("extensionResponse", &NetManager::OnExtensionResponse);
    on("adminMessage", &NetManager::OnAdminMessage);
    on("roomJoin", &NetManager::OnRoomJoin);
    on("roomJoinError", &NetManager::OnRoomJoinError);
    on("roomVariablesUpdate", &NetManager::OnRoomVariablesUpdate);
    on("publicMessage", &NetManager::OnPublicMessage);
    smartFox->AddLogListener(LogLevel::Info, host::Bind(this, &NetManager::OnInfoMessage));
    smartFox->AddLogListener(LogLevel::Warn, host::Bind(this, &NetManager::OnWarnMessage));
    smartFox->AddLogListener(LogLevel::Error, host::Bind(this, &NetManager::OnErrorMessage));
}

void NetManager::RemoveListeners() {
    if (smartFox) {
        smartFox->RemoveAllEventListeners();
        smartFox->RemoveAllLogListeners();
    }
}

// Lighter than Unload: the client object, its listeners and the joined room stay in place.
void NetManager::DisconnectedFromServer() {
    DisableHeartBeatService();
    if (smartFox) {
        smartFox->Disconnect();
    }
}

void NetManager::Unload() {
    // A listener that raises during the teardown must not keep the client from being released, so
    // its error waits until the last step.
    Completing([&] {
        DisableHeartBeatService();
        if (smartFox) {
            smartFox->Disconnect();
        }
        RemoveListeners();
        ResetHeartBeat();
        if (smartFox) {
            if (m_lastJoinedRoom) {
                // Has to come before the reset below, because the request takes the room's name
                // from m_lastJoinedRoom.
                RequestLeaveRoom();
                m_lastJoinedRoom.reset();
            }
            RequestLogoutOut();
        }
        smartFox.reset();
        LogWriter::LuaPrint("NetManager Unload");
    });
}

void NetManager::KillConnection() {
    DisableHeartBeatService();
    if (smartFox) {
        LogWriter::LuaPrint("KillConnection");
        smartFox->KillConnection();
    }
}

// True means the request was handed to the client, not that the server received it. Otherwise the
// scripts get "sendError" with the command and uid.
bool NetManager::SendMessage(const GameRequest& request, const std::string& cmd, int32_t uid) {
    if (smartFox && smartFox->isConnected()) {
        smartFox->Send(request);
        return true;
    }
    ReportSendError(cmd, kNotConnected, uid);
    return false;
}

void NetManager::SendExMessage(const std::string& strCmd, const TypedObject& sfsObj, bool inRoom) {
    // The scripts' own request number, repeated in "sendError" and read from the same field of a
    // reply, so that they can match either to the request.
    const int32_t uid = sfsObj.GetInt("i");
    if (inRoom && !m_lastJoinedRoom) {
        ReportSendError(strCmd, kNoRoom, uid);
        return;
    }
    // Left without a value, the request names no room.
    std::optional<std::string> room;
    if (inRoom) {
        room = RoomName(*m_lastJoinedRoom);
    }
    SendMessage(GameRequest::Extension(strCmd, sfsObj, room), strCmd, uid);
}

void NetManager::RequestLogin(const std::string& name, const std::string& password, const TypedObject& sfsObject) {
    SendMessage(GameRequest::Login(name, password, AppConst::Zone, sfsObject), "login", 0);
}

void NetManager::RequestLogoutOut() {
    SendMessage(GameRequest::Logout(), "logout", 0);
    LogWriter::LuaPrint("Logout!");
}

void NetManager::RequestLeaveRoom() {
    SendMessage(GameRequest::LeaveRoom(m_lastJoinedRoom ? RoomName(*m_lastJoinedRoom) : ""), "leaveRoom", 0);
}

void NetManager::SendRoomChatMessage(const std::string& message, const TypedObject& sfsObject) {
    // Without a joined room there is nobody to hear it.
    if (message.empty() || !smartFox || !m_lastJoinedRoom) {
        return;
    }
    // Goes to the client directly, so a chat message produces no "sendError" from here.
    smartFox->Send(GameRequest::PublicMessage(message, sfsObject, RoomName(*m_lastJoinedRoom)));
}

void NetManager::RequestHeartBeat() {
    // Sent like any other command, so without a connection the scripts receive a "sendError" for
    // it.
    SendExMessage(HEART_BEAT_CMD, {}, false);
}

std::optional<TypedValue> NetManager::GetParam(const GameEvent& event, const std::string& key) {
    const TypedValue* value = event.params.Find(key);
    // Returns a copy, which stays valid after the event is gone.
    return value ? std::optional<TypedValue>(*value) : std::nullopt;
}

void NetManager::OnConnectionLost(const std::string& reason) {
    Completing([&] { ReportLost(reason); });
}

void NetManager::GetRoomVariable(const std::vector<std::string>& changedVars) {
    // Names without a variable are left out here, whereas OnRoomVariablesUpdate sends them as
    // null. If "a" is 1 and "b" is absent, this sends {"a":1} and the other {"a":1,"b":null}.
    Completing([&] {
        nlohmann::json table = nlohmann::json::object();
        if (m_lastJoinedRoom) {
            for (const auto& name : changedVars) {
                if (const TypedValue* value = Variable(*m_lastJoinedRoom, name)) {
                    table[name] = ToJson(*value);
                }
            }
        }
        Notify("roomVariablesUpdate", table);
    });
}

void NetManager::SendCommandMessage(const GameEvent& event) {
    facade().SendMessageCommand("DispatchMessage", event);
}

// --- the heartbeat ---

void NetManager::StartHeartBeat(bool send) {
    // With false the wait for an answer begins without a message going out.
    if (send) {
        RequestHeartBeat();
    }
    heartBeatTimer = 0;
    waitForHeartBeatTimer = 0;
    waitForHeartBeat = true;
}

// Called when the server has shown a sign of life or the connection has ended. It forgets earlier
// misses but leaves heartBeatTimer alone, so the sending rhythm goes on.
void NetManager::ResetHeartBeat() {
    waitForHeartBeatTimer = 0;
    waitForHeartBeat = false;
    heartBeatOutCount = 0;
}

void NetManager::Update() {
    // With the switch on, even counts are skipped and odd ones run, which halves the rate of both
    // pump and heartbeat. The count stands still while the switch is off.
    if (enableFixUpdate && ++fixUpdateCount % 2 == 0) {
        return;
    }
    // The heartbeat still runs in a frame whose pump raised; the error goes on after it.
    std::exception_ptr pumpError;
    if (smartFox) {
        // The copy keeps the client alive while it pumps, since a listener may call Unload and
        // release smartFox.
        const auto client = smartFox;
        try {
            client->Pump();
        } catch (...) {
            pumpError = std::current_exception();
        }
    }
    HeartBeatStep(host::Time::deltaTime(), host::Time::unscaledDeltaTime());
    if (pumpError) {
        std::rethrow_exception(pumpError);
    }
}

void NetManager::HeartBeatStep(float scaledDelta, float unscaledDelta) {
    Completing([&] {
        // The wait is checked before sending, because StartHeartBeat sets its timer back to 0 and
        // would hide a miss due in this same frame. The wait runs on scaled time and the sending
        // on unscaled time.
        if (waitForHeartBeat) {
            waitForHeartBeatTimer += scaledDelta;
            if (waitForHeartBeatTimer >= HEART_BEAT_TIMEOUT_INTERVAL) {
                MissHeartBeat();
            }
        }
        if (heartBeatEnabled) {
            heartBeatTimer += unscaledDelta;
            if (heartBeatTimer >= HEART_BEAT_INTERVAL) {
                StartHeartBeat(true);  // a heartbeat that could not go out is awaited all the same
            }
        }
    });
}

void NetManager::MissHeartBeat() {
    waitForHeartBeatTimer = 0;
    waitForHeartBeat = false;
    LogWriter::LuaPrint("this.heartBeatOutCount " + std::to_string(heartBeatOutCount));
    // The count is sent before it grows, so the first miss reports 0. If HEART_BEAT_OUT_TIMES were
    // 3, the reports would carry 0, 1 and 2, and the third miss would end the connection.
    Notify("hb-timeout", nlohmann::json{{"count", heartBeatOutCount}});
    ++heartBeatOutCount;
    if (heartBeatOutCount >= HEART_BEAT_OUT_TIMES) {
        heartBeatOutCount = 0;
        // This also disables the heartbeat service, so no further heartbeat is sent on the dead
        // connection.
        KillConnection();
        ReportLost("hb-timeout");
    }
}

// --- reports ---

void NetManager::ReportLost(const std::string& reason) {
    // Callers wrap this in Completing; without it, a raising listener would skip the reset that
    // follows.
    Notify("connectionLost", nlohmann::json{{"reason", reason}});
    ResetHeartBeat();
}

void NetManager::ReportSendError(const std::string& cmd, const std::string& reason, int32_t uid) {
    // As the outermost call this passes a listener's error on to the sender; inside another
    // Completing the error waits for that one's end.
    Completing([&] { Notify("sendError", nlohmann::json{{"cmd", cmd}, {"reason", reason}, {"uid", uid}}); });
}

void NetManager::ForwardSystem(const GameEvent& event) {
    ResetHeartBeat();
    const auto send = [&](const auto& second) {
        // The group id is a fourth argument that exists only with a joined room; the 0 stands
        // where replies carry their uid.
        if (m_lastJoinedRoom) {
            Notify(event.type, second, 0, GroupId(*m_lastJoinedRoom));
        } else {
            Notify(event.type, second, 0);
        }
    };
    if (const TypedObject* data = event.params.GetObject("data")) {
        // A data object without "m" still takes this path and passes an empty optional.
        send(data->GetBytes("m"));
        return;
    }
    // Used for any event without a data object, successful ones included. With neither field
    // present, the scripts receive {"errorcode":"-10086"}; a code in the event replaces that
    // default.
    nlohmann::json error = {{"errorcode", kNoErrorCode}};
    if (const TypedValue* message = event.params.Find("errorMessage")) {
        error["errormsg"] = ToText(*message);
    }
    if (const TypedValue* code = event.params.Find("errorCode")) {
        error["errorcode"] = ToText(*code);
    }
    send(error);
}

// --- the client's events ---

void NetManager::OnConnection(const GameEvent& event) {
    Completing([&] {
        ResetHeartBeat();
        if (!event.params.GetBool("success").value_or(false)) {
            host::LogInfo("connect failed");
            ReportLost("connection fail");
            LogWriter::LuaPrint("Connect Fail");
            return;
        }
        host::LogInfo("connect success");
        // With encryption on, the heartbeat and the report to the scripts both wait for
        // OnCryptoInit. The development host goes straight on below.
        if (AppConst::Instance().isEntrypt && !IsDevelopmentHost(AppConst::SocketAddress)) {
            smartFox->InitCrypto();  // the scripts hear of it at "cryptoInit"
            return;
        }
        // Enabled before the scripts are told, so a listener that disconnects at once has the last
        // word and the service stays off.
        EnableHeartBeatService();
        ForwardSystem(event);
    });
}

void NetManager::OnCryptoInit(const GameEvent& event) {
    Completing([&] {
        ResetHeartBeat();
        if (!event.params.GetBool("success").value_or(false)) {
            ReportLost("connection fail");
            host::LogWarning("Encryption initialization failed: {}", event.params.GetText("errorMessage").value_or(""));
            return;
        }
        EnableHeartBeatService();
        // The event keeps its type, so on an encrypted connection the scripts see "cryptoInit" as
        // the sign of success instead of "connection".
        ForwardSystem(event);
        LogWriter::LuaPrint("Connect Success");
    });
}

void NetManager::OnLost(const GameEvent& event) {
    // A missing reason is reported as an empty string. The client and the joined room are kept
    // until Unload.
    Completing([&] { ReportLost(event.params.GetText("reason").value_or("")); });
}

void NetManager::OnForward(const GameEvent& event) {
    Completing([&] {
        if (event.type == "connectionResume") {
            EnableHeartBeatService();
        }
        ForwardSystem(event);
        if (event.type == "logout") {
            DisableHeartBeatService();
            LogWriter::LuaPrint("LoginOut Sucess!");
        } else if (event.type == "loginError") {
            host::LogError("Login Fail!");
        }
    });
}

void NetManager::OnRoomJoinError(const GameEvent& event) {
    // Cleared before forwarding, so the error is sent without the group id of the earlier room.
    m_lastJoinedRoom.reset();
    Completing([&] { ForwardSystem(event); });
}

void NetManager::OnExtensionResponse(const GameEvent& event) {
    Completing([&] {
        ResetHeartBeat();  // whatever the command: "hb" is the heartbeat's reply
        const std::string cmd = event.params.GetText("cmd").value_or("");
        const TypedObject* params = event.params.GetObject("params");
        // A reply takes one of three forms: the command alone without params, the bytes of "m"
        // with their numbers, or an error table built from "c" and "e".
        if (!params) {
            Notify(cmd);
            return;
        }
        const int32_t uid = params->GetInt("i");
        if (auto bytes = params->GetBytes("m")) {
            if (m_lastJoinedRoom) {
                Notify(cmd, *bytes, uid, GroupId(*m_lastJoinedRoom), params->GetInt("g"));
            } else {
                // The 0 fills the group's place, so that "g" remains the fifth argument with or
                // without a room.
                Notify(cmd, *bytes, uid, 0, params->GetInt("g"));
            }
            return;
        }
        Notify(cmd, nlohmann::json{{"errorcode", params->GetInt("c")}, {"errormsg", params->GetText("e").value_or("")}},
               uid);
    });
}

void NetManager::OnRoomJoin(const GameEvent& event) {
    Completing([&] {
        const TypedObject* room = event.params.GetObject("room");
        // A copy is stored, since the room must outlast the event. An event without a room clears
        // the stored one, and the scripts get an empty roomId.
        m_lastJoinedRoom = room ? std::optional<TypedObject>(*room) : std::nullopt;
        Notify("roomJoin", nlohmann::json{{"roomId", room ? RoomName(*room) : ""}});
    });
}

void NetManager::OnRoomVariablesUpdate(const GameEvent& event) {
    if (!m_lastJoinedRoom) {
        return;
    }
    // The event carries the room with its new variables.
    const TypedObject* room = event.params.GetObject("room");
    if (room && RoomName(*room) == RoomName(*m_lastJoinedRoom)) {
        // Must happen before the table is built, because the values below are read from the stored
        // room.
        m_lastJoinedRoom = *room;
    }
    Completing([&] {
        nlohmann::json table = nlohmann::json::object();
        if (const auto* names = event.params.GetArray("changedVars")) {
            for (const TypedValue& name : *names) {
                const std::string key = ToText(name);
                const TypedValue* value = Variable(*m_lastJoinedRoom, key);
                // A changed name that has no value becomes null, so the scripts still learn that
                // it changed.
                table[key] = value ? ToJson(*value) : nlohmann::json();
            }
        }
        Notify("roomVariablesUpdate", table);
    });
}

void NetManager::OnPublicMessage(const GameEvent& event) {
    Completing([&] {
        nlohmann::json table = {{"msg", event.params.GetText("message").value_or("")}};
        if (const TypedObject* sender = event.params.GetObject("sender")) {
            table["userid"] = sender->GetText("name").value_or("");
            // The keys "name" and "icon" appear only when the sender has the variables "n" and
            // "i", and "frame" only with a data object, so scripts must expect them to be absent.
            if (const TypedValue* name = Variable(*sender, "n")) {
                table["name"] = ToText(*name);
            }
            if (const TypedValue* icon = Variable(*sender, "i")) {
                table["icon"] = ToText(*icon);
            }
        }
        if (const TypedObject* data = event.params.GetObject("data")) {
            table["frame"] = data->GetInt("frame");
        }
        Notify("public_message", table);
    });
}

void NetManager::OnAdminMessage(const GameEvent& event) {
    Completing([&] {
        const TypedValue* message = event.params.Find("message");
        Notify("AdminBroadcast", nlohmann::json{{"content", message ? ToText(*message) : ""}});
    });
}

// --- the client's log ---

void NetManager::OnWarnMessage(const std::string& message) {
    Completing([&] {
        // The loss is recognised by the wording of the client's log text, so the phrase must match
        // it exactly, including case.
        if (message.find(kPoorConnectionPhrase) != std::string::npos) {
            ReportLost("poor connection");
        }
        host::LogWarning("{}", message);
    });
}

void NetManager::OnErrorMessage(const std::string& message) {
    if (message.empty()) {
        return;
    }
    Completing([&] {
        // The read phrase is tested first, and one message gives at most one report: a text
        // containing both phrases yields "read error". The log line is written even if the
        // listener raises.
        if (message.find(kReadErrorPhrase) != std::string::npos) {
            ReportLost("read error");
        } else if (message.find(kConnectionErrorPhrase) != std::string::npos) {
            ReportLost("connection error");
        }
        host::LogError("{}", message);
    });
}

}  // namespace Vossel
