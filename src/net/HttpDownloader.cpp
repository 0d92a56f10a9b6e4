#include "net/HttpDownloader.h"

#include "framework/AppConst.h"
#include "framework/EventProcessor.h"
#include "framework/LogWriter.h"
#include "framework/Settings.h"
#include "framework/Util.h"
#include "host/core/Random.h"
#include "host/graph/Component.h"
#include "host/graph/GameObject.h"
#include "host/render/Texture.h"
#include "host/render/TextureDecode.h"
#include "net/DownloadManager.h"
#include "net/NetTransport.h"

#include <charconv>
#include <exception>

namespace Vossel {

int32_t HttpDownloader::downloaderid = 0;

namespace {

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";
constexpr int32_t kDefaultApiLevel = 12;
constexpr int32_t kLastPlainApiLevel = 27;
constexpr int32_t kQueryLimit = 99999999;  // the query is drawn from 0 to one below this
constexpr const char* kNoHost = "the download has no active host";
constexpr const char* kHostGone = "the download's host went away";
constexpr bool kIs64Bit = sizeof(void*) == 8;
constexpr int32_t kBlankSide = 256;  // the texture a body is decoded into, kept when the body is no picture

int32_t ParseLevel(const std::string& text) {
    int32_t level = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), level);
    return failure == std::errc{} && end == text.data() + text.size() ? level : kDefaultApiLevel;
}

// Ends a download whose routine was ended from outside (its host destroyed or deactivated mid-attempt).
struct Unregister {
    std::shared_ptr<HttpDownloader> downloader;
    bool handled = false;
    ~Unregister() {
        if (!handled) {
            downloader->Stopped();
        }
    }
};

}  // namespace

std::string HttpDownloader::UpgradeScheme(const std::string& url, std::string_view devPrefix, bool is64Bit,
                                          const std::string& apiLevel) {
    if (!devPrefix.empty() && Util::HostOfUrl(url).starts_with(devPrefix)) {
        return url;
    }
    if (!is64Bit && ParseLevel(apiLevel) <= kLastPlainApiLevel) {
        return url;
    }
    std::string out = url;
    for (size_t at = out.find(kHttp); at != std::string::npos; at = out.find(kHttp, at + kHttps.size())) {
        out.replace(at, kHttp.size(), kHttps);
    }
    return out;
}

std::shared_ptr<HttpDownloader> HttpDownloader::Create(const std::string& url, host::Component* behaviour,
                                                       Callback callback, int32_t totalBytes, int32_t tryoutTimes,
                                                       int32_t tryoutTime, bool cacheDownload) {
    std::shared_ptr<HttpDownloader> downloader(new HttpDownloader());
    downloader->exeBehaviour = behaviour;
    downloader->callback = std::move(callback);
    downloader->url = UpgradeScheme(url, Settings::Text("DevAddressPrefix", ""), kIs64Bit, "");
    downloader->uid = downloaderid++;
    // A file of known size may be no longer; one of no known size has the general bound.
    downloader->bodyLimit_ = totalBytes > 0 ? static_cast<size_t>(totalBytes) : NetTransport::kReplyLimit;
    downloader->tryoutTimes = tryoutTimes > 0 ? tryoutTimes : AppConst::TRY_DOWNLOAD_TIMES;
    downloader->tryoutTime = tryoutTime > 0 ? tryoutTime : AppConst::DDOWNLOAD_TIMEOUT;
    if (cacheDownload) {
        DownloadManager::RegisterDownload(downloader);
    } else {
        downloader->DOStart();
    }
    return downloader;
}

void HttpDownloader::DOStart() {
    LogWriter::LuaPrint("down start " + url + " " + std::to_string(uid));
    host::Component* owner = exeBehaviour.get();
    if (!owner || !owner->attached() || !owner->gameObject().activeInHierarchy()) {
        // Nothing can run the attempts: the download ends failed, and its callback hears of it in a later frame.
        _error = kNoHost;
        isDownloading = false;
        DownloadManager::Forget(this);
        EventProcessor::QueueEvent([self = shared_from_this()] { self->Finish(); });
        return;
    }
    owner->StartRoutine(Attempt(shared_from_this()));
}

host::Routine HttpDownloader::Attempt(std::shared_ptr<HttpDownloader> self) {
    Unregister unregister{self};
    self->_error.reset();
    self->isDownloading = true;
    self->Send();
    while (!self->attemptOver_) {
        co_await host::NextFrame();
    }
    if (self->_error && !self->_error->empty()) {
        LogWriter::LuaPrint("down error " + std::to_string(self->uid) + " error:" + *self->_error);
        if (--self->tryoutTimes > 0) {
            unregister.handled = true;
            self->DOStart();
            co_return;
        }
    }
    self->isDownloading = false;
    unregister.handled = true;
    self->Finish();
}

void HttpDownloader::Stopped() {
    // It ends failed, with its callback, as one without a host at its start does. The callback and the waiting
    // downloads run from the main-thread queue: the scheduler may be ending routines right now and cannot take
    // new ones inside that.
    DownloadManager::Forget(this);
    if (call_) {
        call_->Abort();
    }
    _error = kHostGone;
    isDownloading = false;
    EventProcessor::QueueEvent([self = shared_from_this()] { self->Finish(); });
}

void HttpDownloader::Finish() {
    // Given back even when the callback raises, so that a waiting download still starts.
    struct GiveBack {
        HttpDownloader* downloader;
        ~GiveBack() {
            if (std::uncaught_exceptions() == 0) {
                DownloadManager::UnregisterDownload(downloader);
                return;
            }
            // Nothing may start while the failure unwinds: the waiting ones start from the main-thread queue.
            DownloadManager::Forget(downloader);
            EventProcessor::QueueEvent([] { DownloadManager::UnregisterDownload(nullptr); });
        }
    } giveBack{this};
    if (callback) {
        callback(*this);
    }
    LogWriter::LuaPrint("down finish " + std::to_string(uid));
}

void HttpDownloader::Send() {
    lastQuery_ = host::Random::Engine().Range(0, kQueryLimit);
    host::http::HttpRequest request = NetTransport::Request(url + "?" + std::to_string(lastQuery_), bodyLimit_);
    request.timeoutSeconds = tryoutTime;
    request.certificateCheck = NetTransport::PinnedCheck(url);
    attemptOver_ = false;
    std::weak_ptr<HttpDownloader> weak = weak_from_this();
    call_ = NetTransport::Get().Start(std::move(request), [weak](const host::http::HttpCall& call) {
        auto self = weak.lock();
        if (!self || !self->isDownloading) {
            return;  // the download already ended without this attempt
        }
        const auto& response = call.response();
        if (response.ok()) {
            self->responseData = response.body;
            self->downedBytesCount = static_cast<int32_t>(response.body.size());
        } else {
            self->_error = response.error;
        }
        self->attemptOver_ = true;
    });
}

std::shared_ptr<host::Texture> HttpDownloader::texture() const {
    if (!responseData) {
        return nullptr;
    }
    const auto* data = reinterpret_cast<const uint8_t*>(responseData->data());
    return host::DecodeIntoTexture(std::span(data, responseData->size()), url, kBlankSide, kBlankSide);
}

}  // namespace Vossel
