#pragma once

#include "host/http/HttpTransport.h"

#include <memory>
#include <string>

namespace Vossel {

// The transport every request of the network layer goes through. The app installs its router; without one, the
// first use makes a router over the network transport that is delivered each frame.
class NetTransport {
public:
    static void Install(std::shared_ptr<host::http::HttpTransport> transport);
    static host::http::HttpTransport& Get();
    static void Reset() { Install(nullptr); }

    // The pinned-certificate check of the script host, for a request to `url`.
    static host::http::CertificateCheck PinnedCheck(const std::string& url);
};

}  // namespace Vossel
