#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::http {

struct Header {
    std::string name;
    std::string value;
};
using Headers = std::vector<Header>;

// The first header of that name, compared without regard to case; null when there is none.
const std::string* FindHeader(const Headers& headers, std::string_view name);

// One element of a server's verified certificate chain.
struct Certificate {
    std::string der;
    // Big-endian bytes of the RSA public key; both empty when the key is not RSA.
    std::string rsaModulus;
    std::string rsaExponent;
};

// Decides, after the platform verified the chain (element 0 the server's certificate, the last the root), whether
// the connection may go on. Runs on the transport's worker thread, once for every TLS connection, redirects
// included, before anything is sent on it. `host` is the host of the address being connected to.
using CertificateCheck = std::function<bool(const std::string& host, const std::vector<Certificate>& chain)>;

struct HttpRequest {
    std::string method = "GET";
    // http://, https://, file:// or a file path (a relative one from the working folder).
    std::string url;
    // Sent in this order. A name or value holding CR or LF fails the request.
    Headers headers;
    // Sent only when set: there is no default content type.
    std::optional<std::string> contentType;
    std::string body;
    // Bounds the whole attempt: connecting, writing and reading.
    double timeoutSeconds = 10;
    // Keeps the connection at TLS 1.2 or below (for servers that need it); the security level stays the system's.
    bool capTls12 = false;
    // Follows a redirect only while it stays on the host of `url`; a hop elsewhere fails as "redirect refused"
    // before anything is sent there.
    bool sameHostRedirects = false;
    // The largest body taken, in bytes; 0 takes any. A longer one fails as "the response is too large", before
    // more than this is held.
    size_t maxBodyBytes = 0;
    CertificateCheck certificateCheck;
};

// The error text of a response whose body is longer than its request allows.
inline constexpr const char* kBodyTooLargeError = "the response is too large";

struct HttpResponse {
    // -1 while no status was read; 200 for a file that was read.
    int32_t status = -1;
    Headers headers;
    std::string body;
    // Empty on success. Texts name the failure only, never addresses, ports or timings. Only a 404 (or a file that
    // does not exist) gives a text holding "404"; no text holds "not found".
    std::string error;

    bool ok() const { return error.empty(); }
};

// The error text of an HTTP status of 400 and above, the same whichever transport answered.
std::string StatusErrorText(int32_t status);

}  // namespace host::http
