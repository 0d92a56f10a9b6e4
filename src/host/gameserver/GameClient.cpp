/*
 * Talks to a game server over TCP, and TLS on request, on a thread of its own, and hands what
 * happens to listeners on the caller's thread. Calls such as `Connect` and `Send` post work to
 * `Io`, which runs the socket there; results come back through `queue_`, and `Pump` delivers them.
 * A connection has an id: `current_` is the caller's newest, `generation` the one the socket
 * thread serves, and completions carrying an outdated id are ignored. The listener tables and
 * `zone_` have no lock, so the calls that touch them belong on the one thread that pumps.
 */
#include "host/gameserver/GameClient.h"

#include "host/core/SocketWaits.h"
#include "host/gameserver/WireFormat.h"

#include <asio.hpp>
#include <asio/ssl.hpp>

#include <chrono>
#include <deque>
#include <thread>

namespace host::gameserver {

namespace {

constexpr const char* kManualReason = "manual";
constexpr const char* kClosedReason = "closed by the server";
constexpr const char* kBrokenReason = "connection broken";
constexpr const char* kMalformedReason = "malformed data";
constexpr const char* kFloodedReason = "too many events unread";
constexpr const char* kPlainBeforeTls = "the server sent plain data instead of turning to TLS";
constexpr const char* kStartTls = "startTls";
constexpr const char* kTlsReady = "tlsReady";

// "connection" or "cryptoInit": whether it worked, and why not.
GameEvent OutcomeEvent(const char* type, bool success, const std::string& error = {}) {
    GameEvent event{type, {}};
    event.params.Set("success", success);
    if (!success) {
        event.params.Set("errorMessage", error);
    }
    return event;
}

GameEvent LostEvent(const std::string& reason) {
    GameEvent event{"connectionLost", {}};
    event.params.Set("reason", reason);
    return event;
}

}  // namespace

// The socket side. Every member but the constructor's is used on the socket thread only.
struct GameClient::Io {
    explicit Io(GameClient& owner) : client(owner) {
        thread = std::thread([this] { context.run(); });
    }

    ~Io() {
        work.reset();
        asio::post(context, [this] { Close(); });
        // `run` returns without waiting for pending operations, and the join ensures that no
        // handler is running when the members go.
        context.stop();
        thread.join();
    }

    void Connect(Config next, uint64_t id) {
        // Closing first ends an earlier attempt; its completions arrive later with the old id and
        // stop at their generation check.
        Close();
        config = std::move(next);
        generation = id;
        resolver.async_resolve(config.host, std::to_string(config.port),
                               [this, id](const asio::error_code& error, asio::ip::tcp::resolver::results_type found) {
                                   if (id != generation) {
                                       return;
                                   }
                                   if (error) {
                                       Failed(id, "could not resolve the host");
                                       return;
                                   }
                                   asio::async_connect(socket, found, [this, id](const asio::error_code& e, auto&&) {
                                       if (id != generation) {
                                           return;
                                       }
                                       if (e) {
                                           Failed(id, "could not connect to the server");
                                           return;
                                       }
                                       // The timer has covered both resolving and connecting.
                                       // Cancelling ends its wait with an error, which its handler
                                       // ignores.
                                       timer.cancel();
                                       // State before event: a listener told of the connection
                                       // finds `connected_` set and can send at once.
                                       client.SetState(id, false, true);
                                       client.Queue({OutcomeEvent("connection", true)});
                                       ReadHeader(id);
                                   });
                               });
        timer.expires_after(std::chrono::milliseconds(static_cast<int64_t>(config.connectTimeoutSeconds * 1000)));
        timer.async_wait([this, id](const asio::error_code& error) {
            if (!error && id == generation) {
                Failed(id, "the connection timed out");
            }
        });
    }

    void Failed(uint64_t id, const std::string& message) {
        Close();
        if (id == generation) {
            generation = 0;
            client.SetState(id, false, false);
            client.Queue({OutcomeEvent("connection", false, message)});
        }
    }

    // One link of the reading loop: the header gives the length, the body is read and decoded, its
    // event is queued, and the next header is asked for. `header` and `body` are shared by the
    // links, so one read may be in flight at a time. A return without `ReadHeader` ends the loop.
    void ReadHeader(uint64_t id) {
        Read(asio::buffer(header), [this, id](const asio::error_code& error, size_t) {
            if (id != generation) {
                return;
            }
            if (error) {
                Lost(id, error == asio::error::eof ? kClosedReason : kBrokenReason);
                return;
            }
            const auto length = DecodeFrameLength(std::string_view(header.data(), header.size()));
            if (!length) {
                Lost(id, kMalformedReason);
                return;
            }
            body.resize(*length);
            Read(asio::buffer(body), [this, id](const asio::error_code& e, size_t received) {
                if (id != generation) {
                    return;
                }
                if (e) {
                    Lost(id, e == asio::error::eof ? kClosedReason : kBrokenReason);
                    return;
                }
                auto frame = DecodeFrameBody(body);
                body.clear();
                body.shrink_to_fit();
                if (!frame || frame->kind != FrameKind::Event || !frame->object.GetText("e")) {
                    Lost(id, kMalformedReason);
                    return;
                }
                if (upgrading) {
                    // Nothing but the ready reply may come in plain once TLS was asked for.
                    if (frame->object.GetText("e") == kTlsReady) {
                        StartTls(id);
                    } else {
                        CryptoFailed(id, kPlainBeforeTls);
                    }
                    // After `StartTls` no plain read follows: the next bytes belong to the
                    // handshake, whose handler takes up reading again.
                    return;
                }
                const TypedObject* params = frame->object.GetObject("p");
                // `received` counts the body without its header. The limit is checked on arrival,
                // so the server's events cannot pile up without end while nobody pumps.
                if (!client.QueueFromServer({GameEvent{*frame->object.GetText("e"), params ? *params : TypedObject{}}},
                                            received)) {
                    Lost(id, kFloodedReason);
                    return;
                }
                ReadHeader(id);
            });
        });
    }

    void Lost(uint64_t id, const std::string& reason) {
        Close();
        if (id == generation) {
            generation = 0;
            client.SetState(id, false, false);
            client.Queue({LostEvent(reason)});
        }
    }

    // The turn to TLS failed: so does the connection, reported as the turn's outcome.
    void CryptoFailed(uint64_t id, const char* message) {
        // The id is not compared here, as both callers have just done so. `cryptoInit` with
        // success false is the one event queued; no `connectionLost` follows.
        Close();
        generation = 0;
        client.SetState(id, false, false);
        client.Queue({OutcomeEvent("cryptoInit", false, message)});
    }

    template <typename Buffer, typename Handler>
    void Read(const Buffer& buffer, Handler&& handler) {
        if (tls) {
            asio::async_read(*tls, buffer, std::forward<Handler>(handler));
        } else {
            asio::async_read(socket, buffer, std::forward<Handler>(handler));
        }
    }

    void InitCrypto(std::string request) {
        if (upgrading || tls) {
            return;
        }
        // Must come before the flag: with `upgrading` set, `Write` would hold the request back
        // with the rest, and the server would never be asked.
        Write(std::move(request));
        upgrading = true;  // what follows waits for the handshake
    }

    void StartTls(uint64_t id) {
        tlsContext = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
        asio::error_code error;
        if (config.trustedRoots.empty()) {
            tlsContext->set_default_verify_paths(error);
        } else {
            tlsContext->load_verify_file(config.trustedRoots, error);
        }
        if (config.capTls12) {
            SSL_CTX_set_max_proto_version(tlsContext->native_handle(), TLS1_2_VERSION);
        }
        tls = std::make_unique<asio::ssl::stream<asio::ip::tcp::socket&>>(socket, *tlsContext);
        tls->set_verify_mode(asio::ssl::verify_peer);
        tls->set_verify_callback(asio::ssl::host_name_verification(config.host));
        // Names the host in the first handshake message, so a server with several certificates can
        // pick the right one; it has to be set before the handshake starts.
        SSL_set_tlsext_host_name(tls->native_handle(), config.host.c_str());
        tls->async_handshake(asio::ssl::stream_base::client, [this, id](const asio::error_code& e) {
            if (id != generation) {
                return;
            }
            if (e) {
                CryptoFailed(id, "secure connection failed");
                return;
            }
            upgrading = false;
            client.Queue({OutcomeEvent("cryptoInit", true)});
            // Requests held during the handshake go out in the order they were made. `Write`
            // starts sending when the queue grows to one frame, so a batch moved in like this has
            // to be started by hand.
            for (auto& frame : held) {
                writes.push_back(std::move(frame));
            }
            held.clear();
            if (!writes.empty()) {
                WriteNext(id);
            }
            ReadHeader(id);
        });
    }

    void Write(std::string frame) {
        if (generation == 0) {
            return;  // the connection is gone
        }
        if (upgrading) {
            held.push_back(std::move(frame));
            return;
        }
        writes.push_back(std::move(frame));
        // A single frame means that nothing is in flight. With A, B and C written in a row, A
        // starts the chain, B and C wait, and each completion starts the next; two writes at once
        // could mix their bytes on the stream.
        if (writes.size() == 1) {
            WriteNext(generation);
        }
    }

    void WriteNext(uint64_t id) {
        const auto done = [this, id](const asio::error_code& error, size_t) {
            if (id != generation) {
                return;
            }
            if (error) {
                Lost(id, kBrokenReason);
                return;
            }
            // The frame stays in the queue until now because asio reads from its memory while
            // writing; `push_back` on a deque does not move it.
            writes.pop_front();
            if (!writes.empty()) {
                WriteNext(id);
            }
        };
        if (tls) {
            asio::async_write(*tls, asio::buffer(writes.front()), done);
        } else {
            asio::async_write(socket, asio::buffer(writes.front()), done);
        }
    }

    // Ends the current connection; its late completions see another generation and do nothing.
    void Drop(bool report) {
        const uint64_t id = generation;
        Close();
        generation = 0;
        // With id 0 there was no connection or attempt left to end, so nothing is reported.
        if (report && id != 0) {
            client.Queue({LostEvent(kManualReason)});
        }
    }

    // Leaves `generation` to the caller. May be called with no connection open, as errors from the
    // socket are ignored. Moving `tls` out leaves it null, so the next connection starts in plain.
    void Close() {
        asio::error_code ignored;
        resolver.cancel();
        timer.cancel();
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        writes.clear();
        held.clear();
        upgrading = false;
        if (tls) {
            // Cancelled operations may still refer to the stream; it lives as long as the socket thread.
            retired.push_back({std::move(tlsContext), std::move(tls)});
        }
    }

    GameClient& client;
    Config config;
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    asio::ip::tcp::resolver resolver{context};
    asio::ip::tcp::socket socket{context};
    asio::steady_timer timer{context};
    std::array<char, kFrameHeaderSize> header{};
    std::string body;
    std::deque<std::string> writes;
    std::deque<std::string> held;  // requests made while the connection turns to TLS
    // Set from the request for TLS until the handshake succeeds or the connection closes.
    bool upgrading = false;
    std::unique_ptr<asio::ssl::context> tlsContext;
    std::unique_ptr<asio::ssl::stream<asio::ip::tcp::socket&>> tls;
    std::vector<
        std::pair<std::unique_ptr<asio::ssl::context>, std::unique_ptr<asio::ssl::stream<asio::ip::tcp::socket&>>>>
        retired;
    uint64_t generation = 0;  // the connection being served; 0 for none
    std::thread thread;
};

std::shared_ptr<GameClient> GameClient::Create() {
    // `Pump` calls `shared_from_this`, which needs the object to be owned by a `shared_ptr`.
    return std::shared_ptr<GameClient>(new GameClient());
}

GameClient::GameClient() : io_(std::make_unique<Io>(*this)) {
    // A connection being made, or one that the server may speak on, is a socket awaited.
    socketProbe_ = SocketWaits::Add([this] { return connecting_.load() || connected_.load(); });
}

GameClient::~GameClient() {
    // The probe refers to this object, so it goes first. Resetting `io_` joins the socket thread
    // while the queue and the mutexes that it uses still exist.
    SocketWaits::Remove(socketProbe_);
    io_.reset();
}

void GameClient::Connect(Config config) {
    const uint64_t id = NewState(true);
    zone_.clear();
    asio::post(io_->context, [io = io_.get(), config = std::move(config), id] { io->Connect(config, id); });
}

// Starts a new id, which cuts off the previous connection: with `current_` going from 4 to 5, a
// late `SetState(4, false, true)` changes nothing.
uint64_t GameClient::NewState(bool connecting) {
    std::lock_guard lock(stateMutex_);
    connecting_ = connecting;
    connected_ = false;
    return ++current_;
}

void GameClient::SetState(uint64_t id, bool connecting, bool connected) {
    std::lock_guard lock(stateMutex_);
    if (id == current_) {
        connecting_ = connecting;
        connected_ = connected;
    }
}

void GameClient::Send(const GameRequest& request) {
    // The connection may still end after this check; `Write` then finds generation 0 and lets the
    // frame go.
    if (!connected_) {
        Queue({std::nullopt, LogLevel::Warn, kNotConnectedWarning});
        return;
    }
    TypedObject object;
    object.Set("r", request.name);
    for (const auto& [key, value] : request.fields.entries()) {
        object.Set(key, value);
    }
    asio::post(io_->context, [io = io_.get(), frame = EncodeFrame({FrameKind::Request, std::move(object)})]() mutable {
        io->Write(std::move(frame));
    });
}

void GameClient::Login(const std::string& user, const std::string& password, const std::string& zone,
                       TypedObject params) {
    Send(GameRequest::Login(user, password, zone, std::move(params)));
}

void GameClient::Logout() {
    Send(GameRequest::Logout());
}

void GameClient::LeaveRoom(const std::string& room) {
    Send(GameRequest::LeaveRoom(room));
}

void GameClient::Extension(const std::string& command, TypedObject params, const std::optional<std::string>& room) {
    Send(GameRequest::Extension(command, std::move(params), room));
}

void GameClient::PublicMessage(const std::string& message, TypedObject params, const std::string& room) {
    Send(GameRequest::PublicMessage(message, std::move(params), room));
}

void GameClient::InitCrypto() {
    if (!connected_) {
        Queue({OutcomeEvent("cryptoInit", false, "not connected")});
        return;
    }
    TypedObject request;
    request.Set("r", kStartTls);
    asio::post(io_->context, [io = io_.get(), frame = EncodeFrame({FrameKind::Request, std::move(request)})]() mutable {
        io->InitCrypto(std::move(frame));
    });
}

// Sends from now on are refused at once, while `connectionLost` with reason `manual` is queued by
// the socket thread and arrives at a later `Pump`. An attempt still connecting is reported the
// same way; `KillConnection` differs in staying silent.
void GameClient::Disconnect() {
    NewState(false);
    asio::post(io_->context, [io = io_.get()] { io->Drop(true); });
}

void GameClient::KillConnection() {
    NewState(false);
    asio::post(io_->context, [io = io_.get()] { io->Drop(false); });
}

void GameClient::AddEventListener(std::string type, EventHandler handler) {
    eventListeners_[std::move(type)].push_back(std::move(handler));
}

void GameClient::RemoveAllEventListeners() {
    eventListeners_.clear();
    // Makes a `Pump` or `Deliver` under way stop, so that no removed listener is called.
    ++listenerGeneration_;
}

void GameClient::AddLogListener(LogLevel level, LogHandler handler) {
    logListeners_[static_cast<int>(level)].push_back(std::move(handler));
}

void GameClient::RemoveAllLogListeners() {
    logListeners_.clear();
    ++listenerGeneration_;
}

void GameClient::Queue(Item item) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(item));
}

bool GameClient::QueueFromServer(GameEvent event, size_t frameSize) {
    std::lock_guard lock(mutex_);
    // The swap, unlike `clear`, also frees the capacity. `ReadHeader` answers false with `Lost`,
    // whose `connectionLost` event then enters the emptied queue and can still reach the
    // listeners.
    if (queue_.size() >= kMaxQueuedEvents || queuedBytes_ + frameSize > kMaxQueuedBytes) {
        // A server that floods the client is dropped, and what it sent is let go.
        std::vector<Item>().swap(queue_);
        queuedBytes_ = 0;
        return false;
    }
    queuedBytes_ += frameSize;
    queue_.push_back({std::move(event)});
    return true;
}

void GameClient::Pump() {
    const auto keepAlive = shared_from_this();  // a listener may drop the last other owner
    std::vector<Item> items;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock and delivered without it: a listener may call `Send` or another
        // method that queues, which would lock the mutex again. What it queues waits for the next
        // `Pump`.
        items.swap(queue_);
        queuedBytes_ = 0;
    }
    const uint64_t generation = listenerGeneration_;
    size_t next = 0;
    // Puts undelivered items back ahead of newer ones. If the second of five items clears the
    // listeners, `next` is 2 and the last three return. `next` is raised before delivery, so an
    // item whose listener threw is not delivered twice.
    const auto requeueRest = [&] {
        std::lock_guard lock(mutex_);
        queue_.insert(queue_.begin(), std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(next)),
                      std::make_move_iterator(items.end()));
    };
    try {
        while (next < items.size() && generation == listenerGeneration_) {
            const Item& item = items[next++];
            if (item.event) {
                // Before delivery, so listeners see the zone that results from the event; events
                // without listeners are tracked too.
                Track(*item.event);
            }
            Deliver(item);
        }
    } catch (...) {
        requeueRest();
        throw;
    }
    requeueRest();
}

void GameClient::Track(const GameEvent& event) {
    if (event.type == "login") {
        zone_ = event.params.GetText("zone").value_or("");
    } else if (event.type == "logout" || event.type == "connectionLost") {
        zone_.clear();
    }
}

void GameClient::Deliver(const Item& item) {
    const uint64_t generation = listenerGeneration_;
    if (item.event) {
        auto found = eventListeners_.find(item.event->type);
        if (found == eventListeners_.end()) {
            return;
        }
        const auto handlers = found->second;  // a listener may change the table
        for (const auto& handler : handlers) {
            if (generation != listenerGeneration_) {
                return;
            }
            handler(*item.event);
        }
        return;
    }
    // An item without an event is a log line, such as the warning from `Send`.
    auto found = logListeners_.find(static_cast<int>(item.level));
    if (found == logListeners_.end()) {
        return;
    }
    const auto handlers = found->second;
    for (const auto& handler : handlers) {
        if (generation != listenerGeneration_) {
            return;
        }
        handler(item.message);
    }
}

}  // namespace host::gameserver
