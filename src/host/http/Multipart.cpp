/*
 * Builds multipart/form-data bodies for HTTP requests. SetFormBody draws a fresh boundary, has
 * SerializeForm write the sections around it, and then stores the body and the matching content
 * type in the request. Text that goes into a header line is escaped or refused on the way, while
 * section data is copied byte for byte.
 */
#include "host/http/Multipart.h"

#include "host/core/Random.h"

namespace host::http {

namespace {

constexpr std::string_view kBoundaryAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kBoundaryLength = 40;

// Wraps the value in double quotes and escapes what would end the quoted text or the header line:
// a"b comes out as "a%22b".
std::string QuotedParameter(std::string_view value) {
    std::string out = "\"";
    for (const char c : value) {
        switch (c) {
            case '"':
                out += "%22";
                break;
            case '\r':
                out += "%0D";
                break;
            case '\n':
                out += "%0A";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string NewBoundary(Random& random) {
    std::string boundary;
    for (int i = 0; i < kBoundaryLength; ++i) {
        boundary +=
            kBoundaryAlphabet[static_cast<size_t>(random.Range(0, static_cast<int32_t>(kBoundaryAlphabet.size())))];
    }
    return boundary;
}

std::optional<std::string> SerializeForm(const std::vector<FormSection>& sections, std::string_view boundary) {
    std::string body;
    for (const auto& section : sections) {
        // The line break before the dashes belongs to the delimiter, not to the data of the
        // section before it.
        body += "\r\n--";
        body += boundary;
        body += "\r\nContent-Disposition: form-data";
        if (section.name) {
            body += "; name=" + QuotedParameter(*section.name);
        }
        if (section.fileName) {
            body += "; filename=" + QuotedParameter(*section.fileName);
        }
        body += "\r\n";
        if (section.contentType) {
            // A line break here would start a further header line, so the whole form is refused
            // and the partly built body dropped.
            if (section.contentType->find_first_of("\r\n") != std::string::npos) {
                return std::nullopt;
            }
            body += "Content-Type: " + *section.contentType + "\r\n";
        }
        body += "\r\n";
        body += section.data;
    }
    // With no sections, this closing delimiter is the whole body.
    body += "\r\n--";
    body += boundary;
    body += "--";
    return body;
}

bool SetFormBody(HttpRequest& request, const std::vector<FormSection>& sections, Random& random) {
    const std::string boundary = NewBoundary(random);
    auto body = SerializeForm(sections, boundary);
    // The request is touched only after this check, so a refused form leaves it as it was.
    if (!body) {
        return false;
    }
    request.body = std::move(*body);
    request.contentType = "multipart/form-data; boundary=" + boundary;
    return true;
}

}  // namespace host::http
