/*
 * Serves one client at a time on a single thread: it accepts, reads the request, logs its bytes,
 * sends the responder's reply and closes. The destructor and StopListening both work by setting
 * stopping_, which the loop checks between clients.
 */
#include "support/RawLoopbackServer.h"

#include "support/LoopbackListener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vossel::testing {

namespace {

constexpr int kPollMilliseconds = 20;

// Reads the head and, when it announces one, the body.
std::string ReadRequest(int socket) {
    std::string data;
    char buffer[4096];
    // npos stands for "length not known yet" and keeps the loop reading until the head is
    // complete.
    size_t wanted = std::string::npos;
    while (data.size() < wanted) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) {
            break;
        }
        data.append(buffer, static_cast<size_t>(got));
        const size_t headEnd = data.find("\r\n\r\n");
        if (wanted == std::string::npos && headEnd != std::string::npos) {
            const size_t length = data.find("Content-Length: ");
            // The 4 covers the blank line's "\r\n\r\n" and the 16 skips "Content-Length: ". With
            // headEnd at 60 and a length of 5, reading goes on to 69 bytes. A match beyond the
            // head, or none, counts as no body.
            wanted = headEnd + 4 + (length < headEnd ? std::stoul(data.substr(length + 16)) : 0);
        }
    }
    return data;
}

}  // namespace

RawLoopbackServer::RawLoopbackServer(std::string reply)
    : RawLoopbackServer([reply = std::move(reply)](const std::string&) { return reply; }) {}

RawLoopbackServer::RawLoopbackServer(Responder responder) : responder_(std::move(responder)) {
    listener_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] {
        Serve();
        // Closed by the thread itself, so connections are refused after StopListening even while
        // the object lives on.
        close(listener_);
    });
}

RawLoopbackServer::~RawLoopbackServer() {
    stopping_ = true;
    thread_.join();
}

std::vector<std::string> RawLoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void RawLoopbackServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, kPollMilliseconds) < 0 || (waiting.revents & (POLLERR | POLLHUP | POLLNVAL))) {
            return;
        }
        if (!(waiting.revents & POLLIN)) {
            continue;
        }
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) {
            return;
        }
        std::string request = ReadRequest(client);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        // Called without the lock, so a responder may use requests(), which already includes this
        // one.
        const std::string reply = responder_(request);
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }
}

}  // namespace vossel::testing
