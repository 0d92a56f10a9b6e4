#include "host/http/HttpCall.h"

#include "host/core/Error.h"

namespace host::http {

void HttpCall::Abort() {
    if (!inFlight_ || aborted_) {
        return;
    }
    aborted_ = true;
    if (abortHook_) {
        abortHook_();
    }
}

void HttpCall::Publish(HttpResponse response, bool runCompletion) {
    if (!inFlight_) {
        return;
    }
    if (aborted_) {
        response = HttpResponse{};
        response.error = kAbortedError;
    }
    response_ = std::move(response);
    inFlight_ = false;
    abortHook_ = nullptr;
    if (runCompletion && onDone_) {
        auto onDone = std::move(onDone_);
        Guarded("http completion", [&] { onDone(*this); });
    }
}

}  // namespace host::http
