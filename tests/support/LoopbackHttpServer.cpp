/*
 * Runs an httplib server on a background thread and sends every request through Serve, which logs
 * it, holds it while the server is stalled and then calls the current handler. One mutex guards
 * the log, the handler and the stall state, and the condition variable released_ wakes held
 * requests. The constructor returns only once the server is running, so a test can connect
 * straight away.
 */
#include "support/LoopbackHttpServer.h"

#include "support/TestCertificates.h"

#include <stdexcept>

namespace vossel::testing {

LoopbackHttpServer::LoopbackHttpServer(Scheme scheme) : scheme_(scheme) {
    if (scheme == Scheme::Https) {
        server_ = std::make_unique<httplib::SSLServer>(
            [](SSL_CTX& context) { return TestCertificates::Shared().Install(context); });
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    handler_ = [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); };
    // One catch-all route per method; the handler tells paths apart itself.
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    };
    server_->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve).Patch(".*", serve);
    // Each connection serves one request, so that stopping never waits for an idle client.
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("cannot bind a loopback port");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) {
        std::this_thread::yield();  // stopping a server that has not started yet would not stop it
    }
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Set under the lock so that a request about to wait cannot miss the wake-up. Held
        // requests must be let go before the join, or their workers would never finish.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
}

void LoopbackHttpServer::Handle(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return (scheme_ == Scheme::Https ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) +
           std::string(path);
}

std::vector<LoopbackHttpServer::Seen> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

void LoopbackHttpServer::Stall() {
    std::lock_guard lock(mutex_);
    stalling_ = true;
}

void LoopbackHttpServer::Release() {
    {
        std::lock_guard lock(mutex_);
        stalling_ = false;
    }
    released_.notify_all();
}

int LoopbackHttpServer::stalledCount() const {
    std::lock_guard lock(mutex_);
    return stalled_;
}

void LoopbackHttpServer::Serve(const httplib::Request& request, httplib::Response& response) {
    Handler handler;
    {
        std::unique_lock lock(mutex_);
        // Logged before the wait, so a stalled request is already visible in requests().
        seen_.push_back({request.method, request.target, request.headers, request.body});
        ++stalled_;
        // When nothing is stalled this returns without giving up the lock, so stalledCount() never
        // sees a request that is merely passing through.
        released_.wait(lock, [this] { return !stalling_ || stopping_; });
        --stalled_;
        if (stopping_) {
            response.status = 503;
            return;
        }
        // Copied after the wait, so a held request gets the handler that is current at its
        // release. It runs outside the lock and may therefore call Handle or requests() itself.
        handler = handler_;
    }
    handler(request, response);
}

}  // namespace vossel::testing
