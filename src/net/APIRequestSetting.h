#pragma once

#include "host/http/Multipart.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vossel {

using TextDictionary = std::map<std::string, std::string>;

// One queued HTTP API request, as the scripts described it.
struct APIRequestSetting {
    APIRequestSetting() = default;
    APIRequestSetting(const std::string& url, const std::string& key, const std::string& postData,
                      const std::optional<TextDictionary>& suffixParams, std::optional<TextDictionary> headers,
                      int32_t uid, int32_t priority, int32_t retryTimes, int32_t timeOut);

    // `url` followed by the query of `addParams` ("?" or "&" then key=value parts joined by "&"); unchanged
    // without a dictionary.
    static std::string BuildUrl(const std::string& url, const std::optional<TextDictionary>& addParams);
    // A query value: space as "+", controls, non-ASCII bytes and the reserved characters as "%xx" in lower case.
    static std::string EscapeValue(const std::string& value);

    const std::string& SVRUrl() const { return _reqURL; }
    const std::string& APIKey() const { return _reqKey; }
    const std::string& PostData() const { return _postData; }
    bool IsPost() const { return !_postData.empty(); }
    const std::optional<TextDictionary>& Headers() const { return _reqHeaders; }
    int32_t UID() const { return _uid; }
    int32_t Priority() const { return _priority; }
    void SetPriority(int32_t value) { _priority = value; }
    int32_t RetryTimes() const { return _retryTimes; }
    void SetRetryTimes(int32_t value) { _retryTimes = value; }
    int32_t OutTime() const { return _outTime; }
    void SetOutTime(int32_t value) { _outTime = value; }
    const std::optional<std::vector<host::http::FormSection>>& FormSections() const { return _formSections; }

    std::string _reqURL;
    std::string _reqKey;
    std::string _postData;
    std::optional<TextDictionary> _reqHeaders;
    int32_t _priority = 1;
    int32_t _retryTimes = 3;
    int32_t _outTime = 5;
    int32_t _uid = 0;
    std::optional<std::vector<host::http::FormSection>> _formSections;
};

}  // namespace Vossel
