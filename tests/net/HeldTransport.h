#pragma once

#include "host/http/HttpTransport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vossel {

using host::http::HttpCallPtr;
using host::http::HttpRequest;
using host::http::HttpResponse;

// Holds every request until the test answers it.
class HeldTransport final : public host::http::HttpTransport {
public:
    struct Held {
        HttpRequest request;
        HttpCallPtr call;
    };
    HttpCallPtr Start(HttpRequest request, host::http::HttpCall::Completion onDone) override {
        auto call = std::make_shared<host::http::HttpCall>(std::move(onDone));
        held.push_back({std::move(request), call});
        return call;
    }
    void Deliver() override {}

    // Answers the request of that URL that is still open.
    void Answer(const std::string& url, HttpResponse response) {
        for (auto& entry : held) {
            if ((entry.request.url == url || entry.request.url.starts_with(url + "?")) && entry.call->inFlight()) {
                entry.call->Publish(std::move(response));
                return;
            }
        }
        FAIL() << "no open request for " << url;
    }
    std::vector<std::string> urls() const {
        std::vector<std::string> out;
        for (const auto& entry : held) {
            out.push_back(entry.request.url);
        }
        return out;
    }

    std::vector<Held> held;
};

inline HttpResponse Ok(std::string body) {
    HttpResponse response;
    response.status = 200;
    response.body = std::move(body);
    return response;
}

inline HttpResponse Failed(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

}  // namespace Vossel
