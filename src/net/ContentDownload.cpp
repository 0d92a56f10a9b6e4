/*
 * Joins the game manager's content verification with the HTTP downloader and the verification
 * queue, so neither side has to call the other directly. Install must run before content is
 * verified. Each instance shares one HttpDownloader and forwards the verification's polling to it.
 */
#include "net/ContentDownload.h"

#include "framework/AppFacade.h"
#include "framework/GameManager.h"
#include "framework/NotiConst.h"
#include "net/HttpDownloader.h"
#include "net/VerifyQueue.h"

namespace Vossel {

namespace {

GameManager* Game() {
    return AppFacade::Instance().GetManager<GameManager>(ManagerName::Game);
}

}  // namespace

void ContentDownload::Install() {
    ContentLinks links;
    // The empty callback leaves the result to polling, and the final false starts the download
    // inside Create instead of waiting for one of the queue's slots.
    links.download = [](const std::string& url, host::Component* behaviour, int32_t size) {
        // Tries and time-out of 0 or less take the configured defaults.
        return std::make_shared<ContentDownload>(HttpDownloader::Create(url, behaviour, {}, size, -1, -1, false));
    };
    links.finishVerify = &VerifyQueue::FinishVerify;
    links.storeMd5File = &VerifyQueue::StoreMd5File;
    GameManager::SetContentLinks(std::move(links));

    VerifyQueue::Verifier verifier;
    verifier.verifyOne = [](const PackDownloadSetting& s, bool onlyMd5) {
        // The manager is looked up at each call, and without one the verification is dropped
        // silently.
        if (GameManager* game = Game()) {
            game->VerifyResource(s.singleURL, s.subPath, s.dataPath, s.md5File, s.verifyKey, s.downloadInstantly,
                                 s.write_md5, onlyMd5);
        }
    };
    verifier.verifyMany = [](const PackDownloadSetting& s) {
        if (GameManager* game = Game()) {
            game->VerifyResources(s.singleURL, s.subPaths.value_or(std::vector<std::string>{}), s.dataPath, s.md5File,
                                  s.verifyKey, s.downloadInstantly, s.write_md5);
        }
    };
    VerifyQueue::SetVerifier(std::move(verifier));
}

bool ContentDownload::isDownloading() const {
    return downloader_->IsDownloading();
}

std::optional<std::string> ContentDownload::error() const {
    return downloader_->error();
}

// A download without a body also gives "", so only error() tells a failure from an empty file.
std::string ContentDownload::body() const {
    return downloader_->text();
}

float ContentDownload::bytesDownloaded() const {
    return downloader_->bytesDownloaded();
}

}  // namespace Vossel
