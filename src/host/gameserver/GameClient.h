#pragma once

#include "host/gameserver/GameRequest.h"
#include "host/gameserver/TypedObject.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace host::gameserver {

// What the server or the connection reports: a type ("connection", "login", "extensionResponse", ...) and its
// named parameters.
struct GameEvent {
    std::string type;
    TypedObject params;
};

enum class LogLevel { Info, Warn, Error };

// The client of our game-server protocol (docs/gameserver-wire.md). Its socket work runs on a thread of its own;
// events and log messages wait in a queue until `Pump`, which hands them to the listeners on the calling thread.
// Everything but the socket thread is main-thread only. Create it with `Create`.
class GameClient : public std::enable_shared_from_this<GameClient> {
public:
    struct Config {
        std::string host;
        uint16_t port = 0;
        std::string zone;
        double connectTimeoutSeconds = 10;
        // PEM roots that verify the server when the connection turns to TLS; empty means the system's.
        std::string trustedRoots;
        bool capTls12 = false;
    };
    using EventHandler = std::function<void(const GameEvent&)>;
    using LogHandler = std::function<void(const std::string& message)>;

    static constexpr const char* kNotConnectedWarning = "You are not connected. Request cannot be sent";
    // What the server may send between two pumps; past either bound the connection is lost.
    static constexpr size_t kMaxQueuedEvents = 20000;
    static constexpr size_t kMaxQueuedBytes = size_t{32} << 20;

    static std::shared_ptr<GameClient> Create();
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    // Answered by a "connection" event whose "success" says how it went.
    void Connect(Config config);
    bool isConnected() const { return connected_; }
    bool isConnecting() const { return connecting_; }
    // The zone of the last login; empty before it and after a logout or a lost connection.
    const std::string& currentZone() const { return zone_; }

    // Requests. Without a connection they send nothing and log a warning.
    void Send(const GameRequest& request);
    void Login(const std::string& user, const std::string& password, const std::string& zone, TypedObject params);
    void Logout();
    void LeaveRoom(const std::string& room);
    // To the zone, or to a room when one is named.
    void Extension(const std::string& command, TypedObject params, const std::optional<std::string>& room = {});
    void PublicMessage(const std::string& message, TypedObject params, const std::string& room);

    // Turns the connection to TLS, verified against the trusted roots and the host name. Answered by a
    // "cryptoInit" event whose "success" says how it went; a failure also ends the connection, without a
    // "connectionLost". Requests made meanwhile wait and go out encrypted.
    void InitCrypto();

    // Ends the connection; a "connectionLost" event with the reason "manual" follows.
    void Disconnect();
    // Drops the connection at once, without an event.
    void KillConnection();

    void AddEventListener(std::string type, EventHandler handler);
    void RemoveAllEventListeners();
    void AddLogListener(LogLevel level, LogHandler handler);
    void RemoveAllLogListeners();

    // Delivers what arrived. A listener may disconnect, remove the listeners or drop the client: delivery then stops
    // and the rest stays queued. An exception from a listener leaves the rest queued too, and goes on to the caller.
    void Pump();

private:
    struct Io;
    struct Item {
        std::optional<GameEvent> event;
        LogLevel level = LogLevel::Info;
        std::string message;
    };

    GameClient();
    // The main thread starts a new state (connecting or not) for every connect and disconnect; the socket thread
    // changes it only while it is still the state of its own connection.
    uint64_t NewState(bool connecting);
    void SetState(uint64_t id, bool connecting, bool connected);
    void Queue(Item item);
    // An event off the socket, counted against the bounds; false (and the queue emptied) when it overflows.
    bool QueueFromServer(GameEvent event, size_t frameSize);
    void Deliver(const Item& item);
    void Track(const GameEvent& event);

    std::unique_ptr<Io> io_;
    int32_t socketProbe_ = 0;
    std::atomic<bool> connected_ = false;
    std::atomic<bool> connecting_ = false;
    std::mutex stateMutex_;
    uint64_t current_ = 0;
    std::string zone_;
    std::mutex mutex_;
    std::vector<Item> queue_;
    size_t queuedBytes_ = 0;  // frame bytes of the server's events in the queue
    std::unordered_map<std::string, std::vector<EventHandler>> eventListeners_;
    std::unordered_map<int, std::vector<LogHandler>> logListeners_;
    uint64_t listenerGeneration_ = 0;

    friend struct Io;
};

}  // namespace host::gameserver
