#include "host/http/HttpRouter.h"

#include "host/graph/World.h"

namespace host::http {

HttpRouter::HttpRouter(std::unique_ptr<HttpTransport> network, OfflineOrigin::LevelSource levels)
    : network_(std::move(network)), offline_(std::move(levels)) {}

HttpCallPtr HttpRouter::Start(HttpRequest request, HttpCall::Completion onDone) {
    if (OfflineOrigin::Serves(request.url)) {
        return offline_.Start(std::move(request), std::move(onDone));
    }
    return network_->Start(std::move(request), std::move(onDone));
}

void HttpRouter::Deliver() {
    network_->Deliver();
    offline_.Deliver();
}

void DeliverEachFrame(std::weak_ptr<HttpTransport> transport) {
    World::Instance().AddPhaseHandler(Phase::Input, [transport = std::move(transport)] {
        if (auto alive = transport.lock()) {
            alive->Deliver();
        }
    });
}

}  // namespace host::http
