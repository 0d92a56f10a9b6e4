#include "net/Register.h"

#include "framework/GameManager.h"
#include "host/script/Class.h"
#include "net/APIRequest.h"
#include "net/APIRequestSetting.h"
#include "net/DownloadManager.h"
#include "net/HttpDownloader.h"
#include "net/NetManager.h"
#include "net/NetTransport.h"
#include "net/PackDownloadSetting.h"
#include "net/PushNotificator.h"
#include "net/VerifyQueue.h"

namespace Vossel {
// What scripts hold of a downloader: it stays alive while they hold it.
struct HttpDownloaderRef {
    std::shared_ptr<HttpDownloader> downloader;
    HttpDownloader& get() const { return *downloader; }
};
struct DownloadManagerStatics {};
}  // namespace Vossel

namespace host::script {
template <>
struct IsValueClass<Vossel::HttpDownloaderRef> : std::true_type {};
template <>
struct IsValueClass<Vossel::DownloadManagerStatics> : std::true_type {};
template <>
struct IsValueClass<Vossel::PackDownloadSetting> : std::true_type {};
template <>
struct IsValueClass<Vossel::APIRequestSetting> : std::true_type {};
template <>
struct IsValueClass<host::http::FormSection> : std::true_type {};
}  // namespace host::script

namespace Vossel {

namespace {

using host::script::Class;
using host::script::Defaults;
using host::script::Describe;
using FileSections = std::map<std::string, host::http::FormSection>;

void DescribeFormSection(Class<host::http::FormSection>& c) {
    c.Constructor(
        [](std::optional<std::string> name, const std::string& data, std::optional<std::string> fileName,
           std::optional<std::string> contentType) {
            return host::http::FormSection{std::move(name), std::move(fileName), std::move(contentType), data};
        },
        Defaults(std::optional<std::string>{}, std::optional<std::string>{}));
    c.Property("sectionName", [](host::http::FormSection& s) { return s.name; });
    c.Property("fileName", [](host::http::FormSection& s) { return s.fileName; });
    c.Property("contentType", [](host::http::FormSection& s) { return s.contentType; });
    c.Property("sectionData", [](host::http::FormSection& s) { return s.data; });
}

void DescribeSetting(Class<APIRequestSetting>& c) {
    c.Constructor([] { return APIRequestSetting(); });
    c.Static("BuildUrl", &APIRequestSetting::BuildUrl);
    c.Property("SVRUrl", &APIRequestSetting::SVRUrl);
    c.Property("APIKey", &APIRequestSetting::APIKey);
    c.Property("PostData", &APIRequestSetting::PostData);
    c.Property("IsPost", &APIRequestSetting::IsPost);
    c.Property("Headers", &APIRequestSetting::Headers);
    c.Property("UID", &APIRequestSetting::UID);
    c.Property("Priority", &APIRequestSetting::Priority, &APIRequestSetting::SetPriority);
    c.Property("RetryTimes", &APIRequestSetting::RetryTimes, &APIRequestSetting::SetRetryTimes);
    c.Property("OutTime", &APIRequestSetting::OutTime, &APIRequestSetting::SetOutTime);
    c.Property("FormSections", &APIRequestSetting::FormSections);
}

void DescribeRequest(Class<APIRequest>& c) {
    c.Property("text", &APIRequest::text);
    c.Property("responseCode", &APIRequest::responseCode);
    c.Property("IsDone", &APIRequest::IsDone);
    c.Property("bytes", &APIRequest::bytes);
    c.Property("Error", &APIRequest::Error);
    c.Property("UID", &APIRequest::UID);
    c.Property("IsRequesting", &APIRequest::IsRequesting, &APIRequest::SetIsRequesting);
    c.Method("Dispose", &APIRequest::Dispose);
}

void DescribeNetManager(Class<NetManager>& c) {
    c.Extends<Manager>();
    c.Static("Instance", &NetManager::Instance);
    c.Method("RegisterRcvListener", &NetManager::RegisterRcvListener);
    c.Method(
        "RequestAPI",
        [](NetManager& m, const std::string& url, const std::string& key, const std::string& postData,
           const std::optional<TextDictionary>& suffixParams, const std::optional<TextDictionary>& headers, int32_t uid,
           int32_t priority, int32_t retryTimes, int32_t timeOut, const std::optional<FileSections>& fileSectionDic,
           const std::optional<host::http::FormSection>& dataSection) {
            std::optional<std::vector<host::http::FormSection>> files;
            if (fileSectionDic) {
                files.emplace();
                for (const auto& [name, section] : *fileSectionDic) {
                    files->push_back(section);
                }
            }
            m.RequestAPI(url, key, postData, suffixParams, headers, uid, priority, retryTimes, timeOut, files,
                         dataSection);
        },
        Defaults(std::string(), std::optional<TextDictionary>{}, std::optional<TextDictionary>{}, int32_t{0},
                 int32_t{1}, int32_t{3}, int32_t{5}, std::optional<FileSections>{},
                 std::optional<host::http::FormSection>{}));
    c.Method("GetWaitCount", &NetManager::GetWaitCount);
    c.Method("GetWaitSetting", &NetManager::GetWaitSetting);
    c.Method("GetRequestingCount", &NetManager::GetRequestingCount);
    c.Method("GetRequestSetting", &NetManager::GetRequestSetting);
    c.Method("FinishRequest", &NetManager::FinishRequest);
    c.Method("ClearSchedule", &NetManager::ClearSchedule);
    c.StaticProperty(
        "MAX_REQUEST_COUNT", [] { return NetManager::MAX_REQUEST_COUNT; },
        [](int32_t value) { NetManager::MAX_REQUEST_COUNT = value; });
    c.StaticProperty(
        "MAX_OVERHEAT_COUNT", [] { return NetManager::MAX_OVERHEAT_COUNT; },
        [](int32_t value) { NetManager::MAX_OVERHEAT_COUNT = value; });
}

void DescribeDownloader(Class<HttpDownloaderRef>& c) {
    c.Constructor(
        [](const std::string& url, host::Component* behaviour, host::script::Function callback, int32_t totalBytes,
           int32_t tryoutTimes, int32_t tryoutTime, bool cacheDownload) {
            HttpDownloader::Callback action;
            if (callback) {
                action = [callback](HttpDownloader& d) { callback.Call(HttpDownloaderRef{d.shared_from_this()}); };
            }
            return HttpDownloaderRef{HttpDownloader::Create(url, behaviour, std::move(action), totalBytes, tryoutTimes,
                                                            tryoutTime, cacheDownload)};
        },
        Defaults(host::script::Function{}, int32_t{0}, int32_t{0}, int32_t{0}, false));
    c.Method("DOStart", [](HttpDownloaderRef& d) { d.get().DOStart(); });
    c.Method("Dispose", [](HttpDownloaderRef& d) { d.get().Dispose(); });
    c.Property("error", [](HttpDownloaderRef& d) { return d.get().error(); });
    c.Property("IsDone", [](HttpDownloaderRef& d) { return d.get().IsDone(); });
    c.Property("bytes", [](HttpDownloaderRef& d) { return d.get().bytes(); });
    c.Property("bytesDownloaded", [](HttpDownloaderRef& d) { return d.get().bytesDownloaded(); });
    c.Property("text", [](HttpDownloaderRef& d) { return d.get().text(); });
    c.Property("url", [](HttpDownloaderRef& d) { return d.get().url; });
    c.Property("uid", [](HttpDownloaderRef& d) { return d.get().uid; });
    c.Property(
        "IsDownloading", [](HttpDownloaderRef& d) { return d.get().IsDownloading(); },
        [](HttpDownloaderRef& d, bool value) { d.get().SetIsDownloading(value); });
}

void DescribeDownloadManager(Class<DownloadManagerStatics>& c) {
    c.Static("RegisterDownload", [](const HttpDownloaderRef& d) { DownloadManager::RegisterDownload(d.downloader); });
    c.Static("UnregisterDownload",
             [](const HttpDownloaderRef& d) { DownloadManager::UnregisterDownload(d.downloader.get()); });
    c.StaticProperty("MAX_DOWNLOAD_COUNT", [] { return DownloadManager::MAX_DOWNLOAD_COUNT; });
    c.StaticProperty("DownloadingCount",
                     [] { return static_cast<int32_t>(DownloadManager::S_DownloadingList.size()); });
    c.Static("VerifyResource", &VerifyQueue::VerifyResource, Defaults(true, true, int32_t{0}, int32_t{5}));
    c.Static("VerifyResources", &VerifyQueue::VerifyResources, Defaults(int32_t{0}, int32_t{5}));
    c.Static("FinishVerify", &VerifyQueue::FinishVerify);
    c.Static("ClearSchedule", &VerifyQueue::ClearSchedule);
    c.Static("GetWaitCount", &VerifyQueue::GetWaitCount);
    c.Static("GetWaitSetting", &VerifyQueue::GetWaitSetting);
    c.Static("GetVerifyingCount", &VerifyQueue::GetVerifyingCount);
    c.Static("GetVerifySetting", &VerifyQueue::GetVerifySetting);
    c.StaticProperty(
        "MAX_VERIFY_COUNT", [] { return VerifyQueue::MAX_VERIFY_COUNT; },
        [](int32_t value) { VerifyQueue::MAX_VERIFY_COUNT = value; });
    c.StaticProperty(
        "MAX_OVERHEAT_COUNT", [] { return VerifyQueue::MAX_OVERHEAT_COUNT; },
        [](int32_t value) { VerifyQueue::MAX_OVERHEAT_COUNT = value; });
    c.StaticProperty("WaitingCount", [] { return static_cast<int32_t>(DownloadManager::S_DownloadWaitQueue.size()); });
}

void DescribePackSetting(Class<PackDownloadSetting>& c) {
    c.Constructor(
        [](const std::string& singleURL, const std::string& subPath, const std::string& dataPath,
           const std::string& md5File, const std::string& verifyKey, bool downloadInstantly, bool write_md5,
           int32_t priority, int32_t retryTimes) {
            return PackDownloadSetting(singleURL, subPath, dataPath, md5File, verifyKey, downloadInstantly, write_md5,
                                       priority, retryTimes);
        },
        Defaults(true, true, int32_t{0}, int32_t{5}));
    c.Method("SetSubPaths", &PackDownloadSetting::SetSubPaths);
    c.Property("singleURL", &PackDownloadSetting::singleURL);
    c.Property("subPath", &PackDownloadSetting::subPath);
    c.Property("dataPath", &PackDownloadSetting::dataPath);
    c.Property("md5File", &PackDownloadSetting::md5File);
    c.Property("verifyKey", &PackDownloadSetting::verifyKey);
    c.Property("downloadInstantly", &PackDownloadSetting::downloadInstantly);
    c.Property("write_md5", &PackDownloadSetting::write_md5);
    c.Property("priority", &PackDownloadSetting::priority);
    c.Property("retryTimes", &PackDownloadSetting::retryTimes);
}

}  // namespace

void RegisterNetClasses() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    Describe<host::http::FormSection>("MultipartFormSection", &DescribeFormSection);
    Describe<APIRequestSetting>("APIRequestSetting", &DescribeSetting);
    Describe<APIRequest>("APIRequest", &DescribeRequest);
    Describe<NetManager>("NetManager", &DescribeNetManager);
    Describe<HttpDownloaderRef>("HttpDownloader", &DescribeDownloader);
    Describe<DownloadManagerStatics>("DownloadManager", &DescribeDownloadManager);
    Describe<PackDownloadSetting>("PackDownloadSetting", &DescribePackSetting);
    Describe<PushNotificator>("PushNotificator", &PushNotificator::Describe);
    GameManager::ServiceHooks& services = GameManager::Services();
    services.get = [](const std::string& url, std::function<void(std::string, std::string)> done) {
        host::http::HttpRequest request;
        request.url = url;
        NetTransport::Get().Start(std::move(request), [done = std::move(done)](const host::http::HttpCall& call) {
            done(call.response().error, call.response().body);
        });
    };
    services.post = &NetManager::PostData;
    Describe<UIDeviceOrientation>("UIDeviceOrientation",
                                  [](Class<UIDeviceOrientation>& c) { c.Extends<host::Component>(); });
}

}  // namespace Vossel
