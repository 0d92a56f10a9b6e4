#pragma once

#include "framework/ContentLinks.h"

#include <memory>

namespace Vossel {

class HttpDownloader;

// The content verification's downloads, made by the downloader with its configured tries and time-out.
class ContentDownload final : public ContentLinks::Download {
public:
    explicit ContentDownload(std::shared_ptr<HttpDownloader> downloader) : downloader_(std::move(downloader)) {}

    // Hands the game manager's content verification its downloads and the verification scheduler, and the
    // scheduler the game manager's verifications.
    static void Install();

    bool isDownloading() const override;
    std::optional<std::string> error() const override;
    std::string body() const override;
    float bytesDownloaded() const override;

private:
    std::shared_ptr<HttpDownloader> downloader_;
};

}  // namespace Vossel
