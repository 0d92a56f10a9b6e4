#pragma once

#include "framework/Base.h"
#include "host/gameserver/GameClient.h"
#include "host/script/Function.h"
#include "net/APIRequest.h"
#include "net/APIRequestSetting.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vossel {

// The network manager: the game-server connection with its heartbeat, the receive function of the scripts and the
// HTTP API request queue. A key is at most once among the waiting and running requests together.
//
// Every game-server event and connection report goes to the receive function, first argument a command text. A
// script error in it does not cut a handler short: the handler completes its state changes, then the error goes on
// to whoever called it (the pump, whose undelivered events stay queued, or the script that called the member).
class NetManager : public Manager {
public:
    using FormSections = std::vector<host::http::FormSection>;
    using GameClient = host::gameserver::GameClient;
    using GameEvent = host::gameserver::GameEvent;
    using GameRequest = host::gameserver::GameRequest;
    using TypedObject = host::gameserver::TypedObject;

    static constexpr const char* HEART_BEAT_CMD = "hb";

    NetManager() { UseHooks(host::kUpdate); }
    static NetManager* Instance();
    static void SetInstance(NetManager* manager);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnInit();

    // The one script function that gets every result: (key, result table, uid) for HTTP results.
    void RegisterRcvListener(host::script::Function listener) { rcvListener_ = std::move(listener); }

    // The game-server connection.
    void ConnectedToServer(int32_t wstype);
    void DisconnectedFromServer();
    void Unload();
    void RequestLogin(const std::string& name, const std::string& password, const TypedObject& sfsObject);
    void RequestLogoutOut();
    void RequestLeaveRoom();
    void SendExMessage(const std::string& strCmd, const TypedObject& sfsObj, bool inRoom);
    bool SendMessage(const GameRequest& request, const std::string& cmd, int32_t uid);
    void SendRoomChatMessage(const std::string& message, const TypedObject& sfsObject);
    void GetRoomVariable(const std::vector<std::string>& changedVars);
    static std::optional<host::gameserver::TypedValue> GetParam(const GameEvent& event, const std::string& key);
    void OnConnectionLost(const std::string& reason);
    void KillConnection();
    void RequestHeartBeat();
    void OnInfoMessage(const std::string&) {}
    void OnWarnMessage(const std::string& message);
    void OnErrorMessage(const std::string& message);
    void EnableFixUpdate() { enableFixUpdate = true; }
    void EnableHeartBeatService() { heartBeatEnabled = true; }
    void DisableHeartBeatService() { heartBeatEnabled = false; }
    host::script::Results CallMethod(const std::string& func, host::script::Varargs args);
    // 3 without a client, 2 logged in to a zone, 0 connected, 1 connecting, else 3.
    int32_t NetStatus() const;
    const std::optional<TypedObject>& lastJoinedRoom() const { return m_lastJoinedRoom; }

    std::shared_ptr<GameClient> smartFox;
    float heartBeatTimer = 0;
    bool heartBeatEnabled = false;
    int32_t heartBeatOutCount = 0;
    bool waitForHeartBeat = false;
    float waitForHeartBeatTimer = 0;
    bool enableFixUpdate = false;
    int32_t fixUpdateCount = 0;
    int32_t HEART_BEAT_OUT_TIMES = 6;
    float HEART_BEAT_INTERVAL = 15;
    float HEART_BEAT_TIMEOUT_INTERVAL = 10;

    // Builds a record and queues it; the form sections are sent only when both `fileSections` and `dataSection`
    // are given and the body text is not empty.
    void RequestAPI(const std::string& url, const std::string& key, const std::string& postData,
                    const std::optional<TextDictionary>& suffixParams, const std::optional<TextDictionary>& headers,
                    int32_t uid, int32_t priority, int32_t retryTimes, int32_t timeOut,
                    const std::optional<std::vector<host::http::FormSection>>& fileSections = {},
                    const std::optional<host::http::FormSection>& dataSection = {});

    int32_t GetWaitCount() const { return static_cast<int32_t>(RequestingQueue.size()); }
    APIRequestSetting GetWaitSetting(int32_t idx) const;
    int32_t GetRequestingCount() const { return static_cast<int32_t>(RequestingDict.size()); }
    APIRequestSetting GetRequestSetting(int32_t idx) const;
    // Frees the key's slot when its running record is `req`'s (or `req` is null), starts waiting requests, and
    // unless `duped` reports `req`'s result.
    void FinishRequest(const std::string& key, APIRequest* req, bool duped);
    void ClearSchedule();

    // Posts a form-encoded text (non-ASCII characters sent as "?"). `onPost` gets "wait" at once while a post is
    // in flight, else "success" or the error text once this post ended; it is released after its call. Without a
    // component nothing is sent.
    static void PostData(const std::string& url, const std::string& strData, host::script::Function onPost,
                         host::Component* behaviour);

    static int32_t MAX_REQUEST_COUNT;
    static int32_t MAX_OVERHEAT_COUNT;

    // The post started last.
    static bool s_postWaiting;
    static std::optional<std::string> s_postError;
    static std::optional<std::string> s_postDataBytes;

    std::vector<std::shared_ptr<APIRequestSetting>> RequestingQueue;
    // Running records in the order they started.
    std::vector<std::pair<std::string, std::shared_ptr<APIRequestSetting>>> RequestingDict;

private:
    void checkQueue(std::shared_ptr<APIRequestSetting> setting);
    void _startRequest(std::shared_ptr<APIRequestSetting> setting);
    bool IsQueued(const std::string& key) const;
    std::vector<std::pair<std::string, std::shared_ptr<APIRequestSetting>>>::iterator FindRunning(
        const std::string& key);
    void Report(const std::string& key, const APIRequest& req);

    void AddListeners();
    void RemoveListeners();
    void StartHeartBeat(bool send);
    void ResetHeartBeat();
    void HeartBeatStep(float scaledDelta, float unscaledDelta);
    void MissHeartBeat();
    void SendCommandMessage(const GameEvent& event);

    void OnConnection(const GameEvent& event);
    void OnCryptoInit(const GameEvent& event);
    void OnLost(const GameEvent& event);
    void OnForward(const GameEvent& event);
    void OnExtensionResponse(const GameEvent& event);
    void OnRoomJoin(const GameEvent& event);
    void OnRoomJoinError(const GameEvent& event);
    void OnRoomVariablesUpdate(const GameEvent& event);
    void OnPublicMessage(const GameEvent& event);
    void OnAdminMessage(const GameEvent& event);
    // The system layout: "data"'s bytes "m", or an error table; 0; the joined room's group id.
    void ForwardSystem(const GameEvent& event);
    void ReportLost(const std::string& reason);
    void ReportSendError(const std::string& cmd, const std::string& reason, int32_t uid);

    // Runs a handler's steps; a receive-function error raised meanwhile is thrown once they are all done.
    template <typename Steps>
    void Completing(Steps&& steps);
    // Calls the receive function, if any.
    template <typename... Args>
    void Notify(const std::string& cmd, Args&&... args);

    host::script::Function rcvListener_;
    std::optional<TypedObject> m_lastJoinedRoom;
    int completingDepth_ = 0;
    std::exception_ptr listenerError_;
};

}  // namespace Vossel
