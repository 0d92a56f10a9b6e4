#pragma once

#include "host/http/HttpRequest.h"

#include <functional>
#include <memory>

namespace host::http {

// One request in flight, seen from the main thread. Its response is published in a later frame than the one
// that started it, and always before `inFlight` turns false, so a routine that polls the flag once a frame reads
// a complete response.
class HttpCall {
public:
    using Completion = std::function<void(const HttpCall&)>;

    explicit HttpCall(Completion onDone = {}) : onDone_(std::move(onDone)) {}
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    bool inFlight() const { return inFlight_; }
    // Meaningful once `inFlight` is false.
    const HttpResponse& response() const { return response_; }

    // Gives up the request: it ends with the error "aborted" at the next delivery. Nothing once it has ended.
    void Abort();
    bool aborted() const { return aborted_; }

    // --- for transports ---
    void SetAbortHook(std::function<void()> hook) { abortHook_ = std::move(hook); }
    // Stores the response, clears the flag, then runs the completion (guarded). Ignored once the call has ended.
    void Publish(HttpResponse response, bool runCompletion = true);

    static constexpr const char* kAbortedError = "aborted";

private:
    Completion onDone_;
    std::function<void()> abortHook_;
    HttpResponse response_;
    bool inFlight_ = true;
    bool aborted_ = false;
};

using HttpCallPtr = std::shared_ptr<HttpCall>;

}  // namespace host::http
