#pragma once

#include "host/http/HttpTransport.h"

#include <cstddef>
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

    // The bound of any one reply from the game's servers that has no tighter one: content lists, service answers,
    // downloads of no known size. A list of a hundred thousand files is well inside it.
    static constexpr size_t kReplyLimit = size_t{16} << 20;

    // A GET of `url` as every request to the game's servers goes: a redirect is followed only on the same host
    // (and never from https to http), and a body longer than `maxBody` bytes fails the request.
    static host::http::HttpRequest Request(std::string url, size_t maxBody = kReplyLimit);

    // The pinned-certificate check of the script host, for a request to `url`.
    static host::http::CertificateCheck PinnedCheck(const std::string& url);
};

}  // namespace Vossel
