#pragma once

#include "host/graph/Object.h"
#include "host/graph/Routine.h"
#include "host/http/HttpCall.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {
class Component;
class Texture;
}  // namespace host

namespace Vossel {

// One GET of one file with a number of attempts, each with a fresh random query so that no cache answers it.
// The transport's completion stores the results before it marks the attempt over.
class HttpDownloader : public std::enable_shared_from_this<HttpDownloader> {
public:
    using Callback = std::function<void(HttpDownloader&)>;

    // Starts at once, or with `cacheDownload` goes to the download queue. Attempts and time-out of 0 or less
    // take the configured defaults. A body longer than `totalBytes` (when above 0) fails the attempt.
    static std::shared_ptr<HttpDownloader> Create(const std::string& url, host::Component* behaviour, Callback callback,
                                                  int32_t totalBytes = 0, int32_t tryoutTimes = 0,
                                                  int32_t tryoutTime = 0, bool cacheDownload = false);

    // "http://" becomes "https://" in a 64-bit process, or above API level 27 (12 when the text is no number);
    // a URL whose host starts with the non-empty `devPrefix` keeps its scheme.
    static std::string UpgradeScheme(const std::string& url, std::string_view devPrefix, bool is64Bit,
                                     const std::string& apiLevel);
    static int32_t downloaderid;

    // Starts a new set of attempts with the attempts left.
    void DOStart();
    // The end of every download: the callback, the log line, and the slot given back to the queue.
    void Finish();
    // Its attempts were ended from outside (the host went away mid-attempt).
    void Stopped();

    const std::optional<std::string>& error() const { return _error; }
    bool IsDone() const { return responseData.has_value(); }
    const std::optional<std::string>& bytes() const { return responseData; }
    float bytesDownloaded() const { return static_cast<float>(downedBytesCount); }
    std::string text() const { return responseData.value_or(""); }
    // The body decoded as a picture into a new texture at every call; nothing without a body.
    std::shared_ptr<host::Texture> texture() const;
    bool IsDownloading() const { return isDownloading; }
    void SetIsDownloading(bool value) { isDownloading = value; }
    void Dispose() {}

    // The random number of the last attempt's query.
    int32_t lastQuery() const { return lastQuery_; }

    host::Ref<host::Component> exeBehaviour;
    Callback callback;
    std::string url;
    int32_t uid = 0;
    int32_t tryoutTime = 0;
    int32_t tryoutTimes = 0;
    std::optional<std::string> _error;
    bool isDownloading = true;
    std::optional<std::string> responseData;
    int32_t downedBytesCount = 0;

private:
    HttpDownloader() = default;
    static host::Routine Attempt(std::shared_ptr<HttpDownloader> self);
    void Send();

    host::http::HttpCallPtr call_;
    bool attemptOver_ = true;
    int32_t lastQuery_ = -1;
    size_t bodyLimit_ = 0;
};

}  // namespace Vossel
