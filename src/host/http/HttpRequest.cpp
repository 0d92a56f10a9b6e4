#include "host/http/HttpRequest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace host::http {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view ReasonPhrase(int32_t status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return {};
    }
}

}  // namespace

std::string StatusErrorText(int32_t status) {
    const auto reason = ReasonPhrase(status);
    return reason.empty() ? fmt::format("HTTP status {}", status) : fmt::format("HTTP status {} ({})", status, reason);
}

const std::string* FindHeader(const Headers& headers, std::string_view name) {
    for (const auto& header : headers) {
        if (EqualsIgnoringCase(header.name, name)) {
            return &header.value;
        }
    }
    return nullptr;
}

}  // namespace host::http
