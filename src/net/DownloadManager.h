#pragma once

#include <deque>
#include <memory>
#include <vector>

namespace Vossel {

class HttpDownloader;

// The download queue: at most five downloaders run through it at once, the others start in arrival order.
class DownloadManager {
public:
    static constexpr int MAX_DOWNLOAD_COUNT = 5;

    static void RegisterDownload(const std::shared_ptr<HttpDownloader>& downloader);
    // A downloader that is not running changes nothing but may start waiting ones.
    static void UnregisterDownload(HttpDownloader* downloader);
    // Takes it off the running list without starting waiting ones.
    static void Forget(HttpDownloader* downloader);
    static void Reset();

    static std::deque<std::shared_ptr<HttpDownloader>> S_DownloadWaitQueue;
    static std::vector<std::shared_ptr<HttpDownloader>> S_DownloadingList;

private:
    static void Start(const std::shared_ptr<HttpDownloader>& downloader);
};

}  // namespace Vossel
