#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vossel::testing {

// A bare TCP listener on 127.0.0.1 that keeps every request's bytes exactly as they arrived (an HTTP library
// would refuse or rewrite unusual request lines) and answers each with one fixed reply, or the reply a responder
// makes from the request, then closes.
class RawLoopbackServer {
public:
    using Responder = std::function<std::string(const std::string& request)>;

    explicit RawLoopbackServer(std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    explicit RawLoopbackServer(Responder responder);
    ~RawLoopbackServer();
    RawLoopbackServer(const RawLoopbackServer&) = delete;
    RawLoopbackServer& operator=(const RawLoopbackServer&) = delete;

    // A whole HTTP/1.1 reply that closes the connection: 200 OK, 404 Not Found, or any other as unavailable.
    static std::string Reply(int status, const std::string& body) {
        const char* reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Service Unavailable";
        return "HTTP/1.1 " + std::to_string(status) + " " + reason +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    uint16_t port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::vector<std::string> requests() const;
    // Stops accepting once the request being answered is done, as a server that went down: later connections
    // are refused. A responder may call it.
    void StopListening() { stopping_ = true; }

private:
    void Serve();

    Responder responder_;
    std::atomic<bool> stopping_ = false;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace vossel::testing
