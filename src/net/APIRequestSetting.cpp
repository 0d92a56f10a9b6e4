/*
 * Turns the parts of a request into one record: the address is joined with the key and the escaped
 * query parameters, while the other values are stored as given.
 */
#include "net/APIRequestSetting.h"

#include <fmt/format.h>

#include <string_view>

namespace Vossel {

namespace {
constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kLastPrintable = 0x7E;
}  // namespace

APIRequestSetting::APIRequestSetting(const std::string& url, const std::string& key, const std::string& postData,
                                     const std::optional<TextDictionary>& suffixParams,
                                     std::optional<TextDictionary> headers, int32_t uid, int32_t priority,
                                     int32_t retryTimes, int32_t timeOut)
    : _reqURL(BuildUrl(url + key, suffixParams)),
      _reqKey(key),
      _postData(postData),
      _reqHeaders(std::move(headers)),
      _priority(priority),
      _retryTimes(retryTimes),
      _outTime(timeOut),
      _uid(uid) {}

// Works byte by byte: a space becomes '+', and reserved or non-printable bytes become '%' with two
// lower-case hex digits, so "a b&c" gives "a+b%26c". A character of several UTF-8 bytes gives one
// such group per byte.
std::string APIRequestSetting::EscapeValue(const std::string& value) {
    std::string out;
    for (const char c : value) {
        // Without the cast, bytes above 0x7F could be negative where char is signed and would
        // format wrongly.
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            out += '+';
        } else if (byte < kFirstPrintable || byte > kLastPrintable || kReserved.find(c) != std::string_view::npos) {
            out += fmt::format("%{:02x}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::string APIRequestSetting::BuildUrl(const std::string& url, const std::optional<TextDictionary>& addParams) {
    if (!addParams) {
        return url;
    }
    std::string query;
    for (const auto& [key, value] : *addParams) {
        if (!query.empty()) {
            query += '&';
        }
        // Only the value is escaped; the key goes in as it stands.
        query += key + "=" + EscapeValue(value);
    }
    // An address that already has a query is extended: "/a?x=1" with y=2 gives "/a?x=1&y=2", while
    // "/a" gives "/a?y=2".
    return url + (url.find('?') != std::string::npos ? "&" : "?") + query;
}

}  // namespace Vossel
