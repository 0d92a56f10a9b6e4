#pragma once

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vossel::testing {

// A real HTTP or HTTPS server on 127.0.0.1 that a test starts itself. It records every request and answers
// through one handler; `Stall` makes it hold requests without answering until `Release` or its end.
class LoopbackHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    struct Seen {
        std::string method;
        std::string target;  // path and query exactly as sent
        httplib::Headers headers;
        std::string body;
    };

    enum class Scheme { Http, Https };

    explicit LoopbackHttpServer(Scheme scheme = Scheme::Http);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Replaces the handler (the default answers 200 with the body "ok").
    void Handle(Handler handler);
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" (or https) followed by `path`.
    std::string Url(std::string_view path = "/") const;
    std::vector<Seen> requests() const;

    void Stall();
    void Release();
    // Requests that are being held right now.
    int stalledCount() const;

private:
    void Serve(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    Scheme scheme_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    Handler handler_;
    std::vector<Seen> seen_;
    bool stalling_ = false;
    bool stopping_ = false;
    int stalled_ = 0;
};

}  // namespace vossel::testing
