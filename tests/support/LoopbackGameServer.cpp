/*
 * Runs a small game server on real sockets: one thread accepts clients and each client gets a
 * thread of its own that reads a frame, decodes it and answers. Replies to a request go out on
 * that client's thread, while broadcasts and raw bytes are written from whichever thread asks for
 * them. Two locks divide the shared state: mutex_ guards the connection list and the request log,
 * and each connection's ioMutex guards its socket and TLS state. Where both are needed, mutex_ is
 * taken first. Every wait on a socket is short, so that the threads notice stopping_ soon after
 * the destructor sets it.
 */
#include "support/LoopbackGameServer.h"

#include "support/LoopbackListener.h"

#include "host/gameserver/WireFormat.h"
#include "support/TestCertificates.h"

#include <openssl/ssl.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vossel::testing {

using host::gameserver::Bytes;
using host::gameserver::FrameKind;
using host::gameserver::TypedArray;
using host::gameserver::TypedObject;

namespace {

// The longest single wait on a socket, and so roughly how late a waiting loop notices that the
// server is stopping.
constexpr int kPollMilliseconds = 20;
constexpr const char* kRoomGroup = "lobby-group";

// With VOSSEL_RECORD_FRAMES set to a folder, every frame that passes (either way) is kept there as a file: real
// traffic for the frame parser's fuzzing.
void Record(const std::string& frame) {
    // Looked up once, at the first frame; changing the variable later in the process has no
    // effect.
    static const char* const folder = std::getenv("VOSSEL_RECORD_FRAMES");
    static std::atomic<int> count = 0;
    if (folder) {
        // The atomic counter gives frames from different threads different names: frame-0, frame-1
        // and so on. It starts at 0 in each process, so a second run into the same folder
        // overwrites the first run's files.
        std::ofstream(std::filesystem::path(folder) / ("frame-" + std::to_string(count++)), std::ios::binary) << frame;
    }
}

// A hang-up or socket error also counts as ready, so the caller goes on to its read or write and
// learns of the loss there. False means that the time ran out or poll itself failed.
bool Wait(int socket, short events) {
    pollfd waiting{socket, events, 0};
    return poll(&waiting, 1, kPollMilliseconds) > 0;
}

}  // namespace

// One client. Reads happen on its own thread, writes on any; one lock keeps the TLS state consistent.
struct LoopbackGameServer::Connection {
    int socket = -1;
    std::mutex ioMutex;
    SSL* ssl = nullptr;
    std::string user;
    TypedObject room;  // the joined room, empty before

    // A connection that never turned to TLS has a null ssl, which SSL_free ignores. The socket is
    // not closed here; Serve does that when it ends.
    ~Connection() { SSL_free(ssl); }

    // Bytes read (0 when none are there yet), or -1 once the connection is gone.
    ssize_t ReadSome(char* buffer, size_t size) {
        std::lock_guard lock(ioMutex);
        if (ssl) {
            const int got = SSL_read(ssl, buffer, static_cast<int>(size));
            if (got > 0) {
                return got;
            }
            const int error = SSL_get_error(ssl, got);
            return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE ? 0 : -1;
        }
        // MSG_DONTWAIT keeps a plain read from blocking while it holds ioMutex, which would hold
        // up every writer. A result of 0 is the client's orderly close and is reported as -1,
        // unlike "nothing yet".
        const ssize_t got = recv(socket, buffer, size, MSG_DONTWAIT);
        if (got > 0) {
            return got;
        }
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : -1;
    }

    // Collects exactly `size` bytes over as many reads as it takes. False means that the
    // connection ended or the server is stopping, and `out` may then hold a part. A size of 0
    // succeeds at once without touching the socket.
    bool ReadExactly(std::string& out, size_t size, const std::atomic<bool>& stopping) {
        out.clear();
        char buffer[4096];
        while (out.size() < size && !stopping) {
            // One TLS record can carry several frames or a header with its body. Once decrypted,
            // the rest waits inside the SSL object and poll no longer reports the socket as
            // readable, so pending bytes must be looked for first.
            bool buffered = false;
            {
                std::lock_guard lock(ioMutex);
                buffered = ssl && SSL_pending(ssl) > 0;
            }
            if (!buffered && !Wait(socket, POLLIN)) {
                continue;
            }
            // Never asks for more than is missing, so bytes of the next frame stay where they are.
            // StartTls depends on this: the client's first handshake bytes must still be in the
            // socket for SSL_accept.
            const ssize_t got = ReadSome(buffer, std::min(sizeof buffer, size - out.size()));
            if (got < 0) {
                return false;
            }
            out.append(buffer, static_cast<size_t>(got));
        }
        return out.size() == size;
    }

    void Write(const std::string& bytes) {
        Record(bytes);
        std::lock_guard lock(ioMutex);
        if (!ssl) {
            send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            return;
        }
        size_t sent = 0;
        // The lock is held until the whole frame is out, so frames from two threads cannot mix.
        // When OpenSSL wants a retry, `sent` has not moved and the call is repeated with the same
        // arguments, as SSL_write requires.
        while (sent < bytes.size()) {
            const int put = SSL_write(ssl, bytes.data() + sent, static_cast<int>(bytes.size() - sent));
            if (put > 0) {
                sent += static_cast<size_t>(put);
            } else if (SSL_get_error(ssl, put) == SSL_ERROR_WANT_WRITE ||
                       SSL_get_error(ssl, put) == SSL_ERROR_WANT_READ) {
                Wait(socket, POLLOUT);
            } else {
                return;
            }
        }
    }

    // Wraps the parameters in the event envelope: "e" holds the event's name and "p" its
    // parameters.
    void Send(const std::string& type, TypedObject params) {
        TypedObject object;
        object.Set("e", type);
        object.Set("p", std::move(params));
        Write(host::gameserver::EncodeFrame({FrameKind::Event, std::move(object)}));
    }

    // The server's side of the turn to TLS.
    bool StartTls(SSL_CTX* context, const std::atomic<bool>& stopping) {
        // Goes out in plain because ssl is still null. It must come before the lock below, since
        // Write takes the same non-recursive mutex.
        Send("tlsReady", {});
        std::lock_guard lock(ioMutex);
        // From here on OpenSSL reads and writes the socket itself while ioMutex is held. On a
        // blocking socket, one silent client would keep the lock and the loop would not see
        // `stopping`.
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        ssl = SSL_new(context);
        SSL_set_fd(ssl, socket);
        while (!stopping) {
            const int result = SSL_accept(ssl);
            if (result == 1) {
                return true;
            }
            const int error = SSL_get_error(ssl, result);
            if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) {
                return false;
            }
            Wait(socket, error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT);
        }
        return false;
    }
};

LoopbackGameServer::LoopbackGameServer() {
    // TLS writes to a client that went away would otherwise end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    listener_ = ListenOnLoopback(port_);
    tls_ = SSL_CTX_new(TLS_server_method());
    if (!TestCertificates::Shared().Install(*tls_)) {
        throw std::runtime_error("cannot set up the server's TLS");
    }
    // Started last, because the new thread uses listener_ and the connection threads use tls_.
    acceptor_ = std::thread([this] { Accept(); });
}

// The order matters. Once the acceptor has ended, no connection or thread can be added, so
// threads_ can be walked without the lock. Shutting the sockets down wakes the readers, and the
// TLS context is freed only after every thread that might use it has been joined.
LoopbackGameServer::~LoopbackGameServer() {
    stopping_ = true;
    acceptor_.join();
    CloseConnections();
    for (auto& thread : threads_) {
        thread.join();
    }
    close(listener_);
    SSL_CTX_free(tls_);
}

void LoopbackGameServer::Accept() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, kPollMilliseconds) <= 0) {
            continue;
        }
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        auto connection = std::make_shared<Connection>();
        connection->socket = client;
        std::lock_guard lock(mutex_);
        connections_.push_back(connection);
        // The thread holds its own shared_ptr, so the connection outlives its removal from
        // connections_. Finished threads stay in threads_ until the destructor joins them.
        threads_.emplace_back([this, connection] { Serve(connection); });
    }
}

// Reads header, then body, then acts, until the client leaves, the server stops, or a frame cannot
// be decoded or is not a request. "startTls" is dealt with here and never reaches Handle, so it
// does not show up in requests().
void LoopbackGameServer::Serve(const std::shared_ptr<Connection>& connection) {
    std::string header, body;
    while (connection->ReadExactly(header, host::gameserver::kFrameHeaderSize, stopping_)) {
        const auto length = host::gameserver::DecodeFrameLength(header);
        if (!length || !connection->ReadExactly(body, *length, stopping_)) {
            break;
        }
        Record(header + body);
        const auto frame = host::gameserver::DecodeFrameBody(body);
        if (!frame || frame->kind != FrameKind::Request) {
            break;
        }
        if (frame->object.GetText("r") == "startTls" && plainInsteadOfTls_) {
            SpeakPlain(*connection);
            continue;
        }
        if (frame->object.GetText("r") == "startTls") {
            if (!connection->StartTls(tls_, stopping_)) {
                break;
            }
            continue;
        }
        Handle(*connection, frame->object);
    }
    // Removal and close happen under one lock. Broadcast, SendRaw and CloseConnections hold it too
    // while they use the sockets, so they cannot reach a descriptor that is already closed and
    // perhaps reused.
    std::lock_guard lock(mutex_);
    std::erase(connections_, connection);
    shutdown(connection->socket, SHUT_RDWR);
    close(connection->socket);
}

void LoopbackGameServer::Handle(Connection& connection, const TypedObject& request) {
    const std::string name = request.GetText("r").value_or("");
    const std::string command = request.GetText("cmd").value_or("");
    {
        // Logged before any reply, so a client that has its answer will find the request in
        // requests(). The lock must end with this block because Broadcast, called further down,
        // takes it again.
        std::lock_guard lock(mutex_);
        requests_.push_back(command.empty() ? name : name + ":" + command);
    }
    const TypedObject* given = request.GetObject("params");
    const TypedObject params = given ? *given : TypedObject{};
    if (name == "login") {
        if (request.GetText("password") == "bad") {
            TypedObject error;
            error.Set("errorMessage", "wrong password");
            error.Set("errorCode", int32_t{2});
            connection.Send("loginError", std::move(error));
            return;
        }
        connection.user = request.GetText("user").value_or("");
        TypedObject data;
        data.Set("m", Bytes{"welcome " + connection.user});
        TypedObject login;
        login.Set("zone", request.GetText("zone").value_or(""));
        login.Set("data", std::move(data));
        connection.Send("login", std::move(login));
    } else if (name == "logout") {
        connection.user.clear();
        connection.Send("logout", {});
    } else if (name == "leaveRoom") {
        connection.room = {};
    } else if (name == "extension" && command == "hb") {
        if (!muted_) {
            TypedObject reply;
            reply.Set("cmd", "hb");
            reply.Set("params", TypedObject{});
            connection.Send("extensionResponse", std::move(reply));
        }
    } else if (name == "extension" && command == "echo") {
        TypedObject reply;
        reply.Set("cmd", "echo");
        reply.Set("params", params);
        connection.Send("extensionResponse", std::move(reply));
    } else if (name == "extension" && command == "flood") {
        // A count of 3 sends "flood 0", "flood 1" and "flood 2". Checking stopping_ keeps a large
        // count from holding up the destructor.
        for (int32_t i = 0; i < params.GetInt("count") && !stopping_; ++i) {
            TypedObject notice;
            notice.Set("message", "flood " + std::to_string(i));
            connection.Send("adminMessage", std::move(notice));
        }
    } else if (name == "extension" && command == "join") {
        TypedObject room;
        room.Set("name", params.GetText("room").value_or("lobby"));
        room.Set("groupId", kRoomGroup);
        room.Set("variables", TypedObject{});
        // The connection keeps its own copy of the room; later variable changes touch this copy
        // and no other client's.
        connection.room = room;
        TypedObject joined;
        joined.Set("room", std::move(room));
        connection.Send("roomJoin", std::move(joined));
    } else if (name == "extension" && command == "setRoomVar") {
        const TypedObject* old = connection.room.GetObject("variables");
        TypedObject variables = old ? *old : TypedObject{};
        const std::string key = params.GetText("name").value_or("");
        // Without a "value" the variables stay as they were, yet the update still goes out and
        // names the key. Only the client that asked receives it.
        if (const auto* value = params.Find("value")) {
            variables.Set(key, *value);
        }
        connection.room.Set("variables", std::move(variables));
        TypedObject update;
        update.Set("room", connection.room);
        update.Set("changedVars", TypedArray{key});
        connection.Send("roomVariablesUpdate", std::move(update));
    } else if (name == "publicMessage" && !connection.room.entries().empty()) {
        TypedObject variables;
        variables.Set("n", "Name of " + connection.user);
        variables.Set("i", "icon-1");
        TypedObject sender;
        sender.Set("name", connection.user);
        sender.Set("variables", std::move(variables));
        TypedObject message;
        message.Set("sender", std::move(sender));
        message.Set("message", request.GetText("message").value_or(""));
        message.Set("data", params);
        message.Set("room", connection.room);
        Broadcast("publicMessage", message);
    }
}

// ssl stays null, so the three events leave unencrypted, and Serve goes on reading plain frames
// from this client afterwards.
void LoopbackGameServer::SpeakPlain(Connection& connection) {
    TypedObject data;
    data.Set("m", Bytes{"welcome intruder"});
    TypedObject login;
    login.Set("zone", "Tamber");
    login.Set("data", std::move(data));
    connection.Send("login", std::move(login));
    TypedObject reply;
    reply.Set("cmd", "echo");
    reply.Set("params", TypedObject{});
    connection.Send("extensionResponse", std::move(reply));
    TypedObject notice;
    notice.Set("message", "plain notice");
    connection.Send("adminMessage", std::move(notice));
}

void LoopbackGameServer::Broadcast(const std::string& type, const TypedObject& params) {
    std::lock_guard lock(mutex_);
    for (const auto& connection : connections_) {
        connection->Send(type, params);
    }
}

void LoopbackGameServer::SendAdminMessage(const std::string& text) {
    TypedObject params;
    params.Set("message", text);
    Broadcast("adminMessage", params);
}

void LoopbackGameServer::SendRaw(const std::string& bytes) {
    std::lock_guard lock(mutex_);
    for (const auto& connection : connections_) {
        connection->Write(bytes);
    }
}

// Only shuts the sockets down. Each Serve thread then sees the end of its stream, removes its
// connection and closes it, so connectionCount() falls a little later.
void LoopbackGameServer::CloseConnections() {
    std::lock_guard lock(mutex_);
    for (const auto& connection : connections_) {
        shutdown(connection->socket, SHUT_RDWR);
    }
}

int LoopbackGameServer::connectionCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(connections_.size());
}

std::vector<std::string> LoopbackGameServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace vossel::testing
