/*
 * Keeps the transport that network requests share, and prepares requests and certificate checks
 * for it. Get builds a default router when the slot is empty, so after a Reset the next Get makes
 * a new one.
 */
#include "net/NetTransport.h"

#include "framework/Util.h"
#include "host/http/CurlTransport.h"
#include "host/http/HttpRouter.h"

namespace Vossel {

namespace {
std::shared_ptr<host::http::HttpTransport>& Slot() {
    static std::shared_ptr<host::http::HttpTransport> transport;
    return transport;
}
}  // namespace

void NetTransport::Install(std::shared_ptr<host::http::HttpTransport> transport) {
    Slot() = std::move(transport);
}

host::http::HttpTransport& NetTransport::Get() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_shared<host::http::HttpRouter>(std::make_unique<host::http::CurlTransport>(),
                                                        host::http::OfflineOrigin::LevelSource{});
        // Only the router made here is set up for delivery each frame; Install leaves that to its
        // caller.
        host::http::DeliverEachFrame(slot);
    }
    return *slot;
}

host::http::HttpRequest NetTransport::Request(std::string url, size_t maxBody) {
    host::http::HttpRequest request;
    request.url = std::move(url);
    request.sameHostRedirects = true;
    request.maxBodyBytes = maxBody;
    return request;
}

host::http::CertificateCheck NetTransport::PinnedCheck(const std::string& url) {
    // The address is captured by copy, since the check can run after the caller's string is gone.
    // The first argument is ignored: the verdict rests on the address and the chain's DER bytes,
    // in chain order.
    return [url](const std::string&, const std::vector<host::http::Certificate>& chain) {
        CertificateCheck check;
        check.url = url;
        for (const auto& certificate : chain) {
            check.chainDer.push_back(certificate.der);
        }
        return Util::validCertificate(check);
    };
}

}  // namespace Vossel
