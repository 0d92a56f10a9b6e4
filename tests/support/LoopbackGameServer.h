#pragma once

#include "host/gameserver/TypedObject.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct ssl_ctx_st SSL_CTX;

namespace vossel::testing {

// A game server on 127.0.0.1 speaking our frame protocol, started by the test itself. It knows one zone's
// worth of behaviour: login ("bad" as password is refused), rooms joined through the extension "join", room
// variables through "setRoomVar", chat to the room, "hb" answered unless muted, "echo" returning its parameters,
// "flood" answered with as many administrator messages as its "count" says, and administrator messages and raw
// bytes pushed by the test. "startTls" turns a connection to TLS with the
// test certificates.
class LoopbackGameServer {
public:
    LoopbackGameServer();
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    uint16_t port() const { return port_; }

    // Stops answering "hb" (everything else still works).
    void Mute(bool muted) { muted_ = muted; }
    // Answers "startTls" as a server in the middle would: with a login, an extension reply and an administrator
    // message in plain, and no turn to TLS.
    void SpeakPlainInsteadOfTls(bool plain) { plainInsteadOfTls_ = plain; }
    void SendAdminMessage(const std::string& text);
    // Bytes as they are, to every connected client.
    void SendRaw(const std::string& bytes);
    void CloseConnections();
    int connectionCount() const;
    // Names of the requests received, in order ("login", "extension:echo", ...).
    std::vector<std::string> requests() const;

private:
    struct Connection;
    void Accept();
    void Serve(const std::shared_ptr<Connection>& connection);
    void Handle(Connection& connection, const host::gameserver::TypedObject& request);
    void Broadcast(const std::string& type, const host::gameserver::TypedObject& params);
    static void SpeakPlain(Connection& connection);

    SSL_CTX* tls_ = nullptr;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> muted_ = false;
    std::atomic<bool> plainInsteadOfTls_ = false;
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::vector<std::thread> threads_;
    std::vector<std::string> requests_;
};

}  // namespace vossel::testing
