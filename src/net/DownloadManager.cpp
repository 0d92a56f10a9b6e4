/*
 * Limits how many queued downloads run together, using one static waiting queue and one static
 * running list. A registered download starts at once or waits, and HttpDownloader::Finish gives
 * the slot back, which starts the next.
 */
#include "net/DownloadManager.h"

#include "framework/LogWriter.h"
#include "net/HttpDownloader.h"

#include <algorithm>

namespace Vossel {

std::deque<std::shared_ptr<HttpDownloader>> DownloadManager::S_DownloadWaitQueue;
std::vector<std::shared_ptr<HttpDownloader>> DownloadManager::S_DownloadingList;

void DownloadManager::RegisterDownload(const std::shared_ptr<HttpDownloader>& downloader) {
    if (static_cast<int>(S_DownloadingList.size()) >= MAX_DOWNLOAD_COUNT) {
        S_DownloadWaitQueue.push_back(downloader);
        return;
    }
    Start(downloader);
}

void DownloadManager::Start(const std::shared_ptr<HttpDownloader>& downloader) {
    // Listed before it starts, so a download that ends inside its start still gives its slot back.
    S_DownloadingList.push_back(downloader);
    LogWriter::LuaPrint("down manage " + std::to_string(S_DownloadingList.size()) + " wait " +
                        std::to_string(S_DownloadWaitQueue.size()));
    downloader->DOStart();
}

void DownloadManager::Forget(HttpDownloader* downloader) {
    // Compared by address, so a null pointer removes nothing; Finish uses that to start waiting
    // downloads only.
    std::erase_if(S_DownloadingList, [&](const auto& running) { return running.get() == downloader; });
}

void DownloadManager::UnregisterDownload(HttpDownloader* downloader) {
    Forget(downloader);
    // Start can change the running list itself, since DOStart calls Forget without an active host,
    // so both conditions are read again each turn.
    while (static_cast<int>(S_DownloadingList.size()) < MAX_DOWNLOAD_COUNT && !S_DownloadWaitQueue.empty()) {
        auto next = S_DownloadWaitQueue.front();
        S_DownloadWaitQueue.pop_front();
        Start(next);
    }
}

void DownloadManager::Reset() {
    S_DownloadWaitQueue.clear();
    S_DownloadingList.clear();
}

}  // namespace Vossel
