#pragma once

#include "host/http/OfflineOrigin.h"

#include <memory>

namespace host::http {

// The one transport the client talks to: addresses of the offline origin are answered inside the process,
// every other address goes to the network transport.
class HttpRouter final : public HttpTransport {
public:
    HttpRouter(std::unique_ptr<HttpTransport> network, OfflineOrigin::LevelSource levels);

    HttpCallPtr Start(HttpRequest request, HttpCall::Completion onDone = {}) override;
    void Deliver() override;

    OfflineOrigin& offline() { return offline_; }

private:
    std::unique_ptr<HttpTransport> network_;
    OfflineOrigin offline_;
};

// Makes the world deliver the transport's results at the start of every frame, for as long as it lives.
void DeliverEachFrame(std::weak_ptr<HttpTransport> transport);

}  // namespace host::http
