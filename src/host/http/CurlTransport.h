#pragma once

#include "host/http/HttpTransport.h"

#include <memory>
#include <string>

namespace host::http {

// The network transport: libcurl's multi interface on one worker thread, whatever the number of requests.
// Destroying it stops the worker; calls still in flight then end with an error, without their completions.
class CurlTransport final : public HttpTransport {
public:
    struct Options {
        // PEM file of the roots that verify servers; empty means the system's.
        std::string trustedRoots;
    };

    CurlTransport();
    explicit CurlTransport(Options options);
    ~CurlTransport() override;

    HttpCallPtr Start(HttpRequest request, HttpCall::Completion onDone = {}) override;
    void Deliver() override;

    // Requests the worker holds (started and not yet ended there).
    size_t activeCount() const;

    static constexpr const char* kShutDownError = "the transport was shut down";

private:
    class Worker;
    std::shared_ptr<Worker> worker_;
    int32_t socketProbe_ = 0;
    int64_t unpublished_ = 0;  // started and not yet published; main thread
};

}  // namespace host::http
