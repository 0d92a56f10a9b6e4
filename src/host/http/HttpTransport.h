#pragma once

#include "host/http/HttpCall.h"

namespace host::http {

// Where requests go: the network, or a responder inside the process. Main thread only.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    // Never completes inside this call, failures included: the result arrives through `Deliver`.
    virtual HttpCallPtr Start(HttpRequest request, HttpCall::Completion onDone = {}) = 0;

    // Publishes what has finished since the last call. Called once a frame.
    virtual void Deliver() = 0;
};

}  // namespace host::http
