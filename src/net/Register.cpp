/*
 * Publishes the network layer to the scripts and plugs it into the services of the game manager.
 * Each Describe function lists the constructors, methods and properties of one script class,
 * mostly as thin lambdas that convert between script values and C++ types. RegisterNetClasses runs
 * them all once, then installs the hooks through which other code sends GET requests, form posts
 * and traces.
 */
#include "net/Register.h"

#include "framework/GameManager.h"
#include "framework/TraceMessage.h"
#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "net/APIRequest.h"
#include "net/APIRequestSetting.h"
#include "net/DownloadManager.h"
#include "net/HttpDownloader.h"
#include "net/NetManager.h"
#include "net/NetTransport.h"
#include "net/PackDownloadSetting.h"
#include "net/PushNotificator.h"
#include "net/TypedValues.h"
#include "net/VerifyQueue.h"

namespace Vossel {
// What scripts hold of a downloader: it stays alive while they hold it.
struct HttpDownloaderRef {
    std::shared_ptr<HttpDownloader> downloader;
    // The pointer has to be set, as it is followed without a test; the script constructor below
    // fills it from HttpDownloader::Create.
    HttpDownloader& get() const { return *downloader; }
};
// An empty type that gives the static functions of the download manager and the verify queue a
// script class to belong to. It has no constructor for scripts.
struct DownloadManagerStatics {};
}  // namespace Vossel

namespace host::script {
// Marks the types that scripts hold as values. These specialisations have to stand before the
// first use that instantiates the trait for the same type, so keep them above the Describe
// functions.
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
using host::script::DescribeHidden;
using FileSections = std::map<std::string, host::http::FormSection>;
using host::gameserver::Bytes;
using host::gameserver::GameEvent;
using host::gameserver::GameRequest;
using host::gameserver::TypedObject;
using host::gameserver::TypedValue;

// Each Put method fixes the C++ type handed to Set, and with it the type of the stored value. A
// script picks the type by the method's name: PutInt and PutLong with the same number store 32 and
// 64 bits.
void DescribeTypedObject(Class<TypedObject>& c) {
    c.Constructor([] { return TypedObject(); });
    c.Method("PutInt", [](TypedObject& o, const std::string& key, int32_t value) { o.Set(key, value); });
    c.Method("PutLong", [](TypedObject& o, const std::string& key, int64_t value) { o.Set(key, value); });
    c.Method("PutDouble", [](TypedObject& o, const std::string& key, double value) { o.Set(key, value); });
    c.Method("PutBool", [](TypedObject& o, const std::string& key, bool value) { o.Set(key, value); });
    c.Method("PutText", [](TypedObject& o, const std::string& key, const std::string& value) { o.Set(key, value); });
    // Text and bytes both arrive from the script as a string; the Bytes wrapper is what keeps them
    // apart in the object.
    c.Method("PutBytes",
             [](TypedObject& o, const std::string& key, const std::string& value) { o.Set(key, Bytes{value}); });
    c.Method("PutObject", [](TypedObject& o, const std::string& key, const TypedObject& value) { o.Set(key, value); });
    c.Method("PutTextArray", [](TypedObject& o, const std::string& key, const std::vector<std::string>& values) {
        // Each string becomes one element of the array. An empty list still sets the key, with an
        // empty array.
        o.Set(key, host::gameserver::TypedArray(values.begin(), values.end()));
    });
    c.Method("GetInt", [](TypedObject& o, const std::string& key) { return o.GetInt(key); });
    c.Method("GetBool", [](TypedObject& o, const std::string& key) { return o.GetBool(key); });
    c.Method("GetText", [](TypedObject& o, const std::string& key) { return o.GetText(key); });
    c.Method("GetBytes", [](TypedObject& o, const std::string& key) { return o.GetBytes(key); });
    c.Method("GetObject", [](TypedObject& o, const std::string& key) {
        // The pointer leads into the parent object, so the script gets a copy that outlives it.
        // Edits to that copy do not reach the parent; they need a PutObject to get back in.
        const TypedObject* object = o.GetObject(key);
        return object ? std::optional<TypedObject>(*object) : std::nullopt;
    });
    // Reads a value whatever its type, for keys whose type the script does not know beforehand. A
    // missing key gives no value.
    c.Method("Get", [](TypedObject& o, const std::string& key) {
        const TypedValue* value = o.Find(key);
        return value ? std::optional<TypedValue>(*value) : std::nullopt;
    });
    c.Method("ContainsKey", [](TypedObject& o, const std::string& key) { return o.Contains(key); });
    c.Method("GetKeys", [](TypedObject& o) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : o.entries()) {
            keys.push_back(key);
        }
        return keys;
    });
    c.Property("Count", [](TypedObject& o) { return static_cast<int32_t>(o.size()); });
}

// Requests come from these static builders, as no constructor is offered. Name and Fields return
// copies, so a script that edits Fields leaves the request as it was.
void DescribeGameRequest(Class<GameRequest>& c) {
    c.Static("Login", &GameRequest::Login);
    c.Static("Logout", &GameRequest::Logout);
    c.Static("LeaveRoom", &GameRequest::LeaveRoom);
    c.Static("Extension", &GameRequest::Extension, Defaults(std::optional<std::string>{}));
    c.Static("PublicMessage", &GameRequest::PublicMessage);
    c.Property("Name", [](GameRequest& r) { return r.name; });
    c.Property("Fields", [](GameRequest& r) { return r.fields; });
}

void DescribeGameEvent(Class<GameEvent>& c) {
    // Lets scripts build an event themselves, for example to pass to OnWarnMessage, which takes an
    // event. Left out parameters become an empty object, so readers need no test for a missing
    // one.
    c.Constructor(
        [](const std::string& type, std::optional<TypedObject> params) {
            return GameEvent{type, params.value_or(TypedObject{})};
        },
        Defaults(std::optional<TypedObject>{}));
    c.Property("Type", [](GameEvent& e) { return e.type; });
    c.Property("Params", [](GameEvent& e) { return e.params; });
}

// Every entry goes through the shared client pointer of the reference without testing it, so a
// reference has to be made from an existing client, as the smartFox property does.
void DescribeGameClient(Class<GameClientRef>& c) {
    c.Property("IsConnected", [](GameClientRef& r) { return r.client->isConnected(); });
    c.Property("IsConnecting", [](GameClientRef& r) { return r.client->isConnecting(); });
    c.Property("CurrentZone", [](GameClientRef& r) { return r.client->currentZone(); });
    c.Method("Send", [](GameClientRef& r, const GameRequest& request) { r.client->Send(request); });
    c.Method("InitCrypto", [](GameClientRef& r) { r.client->InitCrypto(); });
    c.Method("Disconnect", [](GameClientRef& r) { r.client->Disconnect(); });
    c.Method("KillConnection", [](GameClientRef& r) { r.client->KillConnection(); });
}

// Lists the game-server half of NetManager. DescribeNetManager calls it with its own class object,
// so both halves end up in one script class.
void DescribeSocketSide(Class<NetManager>& c) {
    // Defaults fill the last parameters a script leaves out; here a bare call passes 0. They are
    // repeated by hand because a member pointer carries no default arguments.
    c.Method("ConnectedToServer", &NetManager::ConnectedToServer, Defaults(int32_t{0}));
    c.Method("DisconnectedFromServer", &NetManager::DisconnectedFromServer);
    c.Method("Unload", &NetManager::Unload);
    c.Method("RequestLogin", &NetManager::RequestLogin, Defaults(TypedObject{}));
    c.Method("RequestLogoutOut", &NetManager::RequestLogoutOut);
    c.Method("RequestLeaveRoom", &NetManager::RequestLeaveRoom);
    c.Method("SendExMessage", &NetManager::SendExMessage, Defaults(false));
    c.Method("SendMessage", &NetManager::SendMessage, Defaults(int32_t{0}));
    c.Method("SendRoomChatMessage", &NetManager::SendRoomChatMessage, Defaults(TypedObject{}));
    c.Method("GetRoomVariable", &NetManager::GetRoomVariable);
    c.Static("GetParam", &NetManager::GetParam);
    c.Method("OnConnectionLost", &NetManager::OnConnectionLost);
    c.Method("KillConnection", &NetManager::KillConnection);
    c.Method("RequestHeartBeat", &NetManager::RequestHeartBeat);
    // An event without a "message" text counts as an empty message. The lambdas below capture this
    // helper by value, because they are called long after this function has returned.
    const auto message = [](const GameEvent& e) { return e.params.GetText("message").value_or(""); };
    c.Method("OnInfoMessage", [message](NetManager& m, const GameEvent& e) { m.OnInfoMessage(message(e)); });
    c.Method("OnWarnMessage", [message](NetManager& m, const GameEvent& e) { m.OnWarnMessage(message(e)); });
    c.Method("OnErrorMessage", [message](NetManager& m, const GameEvent& e) { m.OnErrorMessage(message(e)); });
    c.Method("EnableFixUpdate", &NetManager::EnableFixUpdate);
    // The arguments come as a list and the results go back as one.
    c.Method("CallMethod", [](NetManager& m, const std::string& func,
                              std::optional<std::vector<host::script::Handle>> args) {
        return m.CallMethod(func, host::script::Varargs{args.value_or(std::vector<host::script::Handle>{})}).values;
    });
    // Reading gives a reference that shares the client, so a script that keeps it holds the client
    // alive even after the manager has let go. Assigning nothing clears the manager's pointer;
    // without a client the property reads as no value.
    c.Property(
        "smartFox",
        [](NetManager& m) {
            return m.smartFox ? std::optional<GameClientRef>(GameClientRef{m.smartFox}) : std::nullopt;
        },
        [](NetManager& m, const std::optional<GameClientRef>& client) {
            m.smartFox = client ? client->client : nullptr;
        });
    c.Property("HEART_BEAT_OUT_TIMES", &NetManager::HEART_BEAT_OUT_TIMES);
    c.Property("HEART_BEAT_INTERVAL", &NetManager::HEART_BEAT_INTERVAL);
    c.Property("HEART_BEAT_TIMEOUT_INTERVAL", &NetManager::HEART_BEAT_TIMEOUT_INTERVAL);
    c.Property("NetStatus", &NetManager::NetStatus);
}

void DescribeFormSection(Class<host::http::FormSection>& c) {
    // The script order is name, data, file name, content type, while the structure takes its data
    // last. Three of the four fields have the same type, so a mix-up in this list would compile
    // without a word.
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
    // This property and the two below it are the ones with setters. A record obtained from
    // GetWaitSetting or GetRequestSetting is a copy, so setting its priority does not reorder the
    // queue.
    c.Property("Priority", &APIRequestSetting::Priority, &APIRequestSetting::SetPriority);
    c.Property("RetryTimes", &APIRequestSetting::RetryTimes, &APIRequestSetting::SetRetryTimes);
    c.Property("OutTime", &APIRequestSetting::OutTime, &APIRequestSetting::SetOutTime);
    c.Property("FormSections", &APIRequestSetting::FormSections);
}

// Has no constructor: scripts queue work with RequestAPI, and NetManager creates the request once
// the record gets a slot.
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
    // A field: scripts read it and may replace it.
    c.StaticProperty("Instance", &NetManager::Instance, &NetManager::SetInstance);
    c.Method("RegisterRcvListener", &NetManager::RegisterRcvListener);
    DescribeSocketSide(c);
    // The default priority of 1 keeps a request within the normal limit; a script has to pass a
    // negative one to use the extra slots. The other defaults are an empty body, uid 0, 3 retries
    // and a time-out of 5.
    c.Method(
        "RequestAPI",
        [](NetManager& m, const std::string& url, const std::string& key, const std::string& postData,
           const std::optional<TextDictionary>& suffixParams, const std::optional<TextDictionary>& headers, int32_t uid,
           int32_t priority, int32_t retryTimes, int32_t timeOut, const std::optional<FileSections>& fileSectionDic,
           const std::optional<host::http::FormSection>& dataSection) {
            // No table leaves this without a value, and then no form is built. An empty table does
            // give a value: together with a data section it makes a form of that one section.
            std::optional<std::vector<host::http::FormSection>> files;
            if (fileSectionDic) {
                files.emplace();
                // The map is sorted by key, so the sections go out in key order and not in the
                // order the script wrote them: keys "b" and "a" send "a" first. The keys
                // themselves are dropped; a section's own name is what counts.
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
    // A new limit is read at the next queueing or finishing. Raising it does not start waiting
    // requests by itself, and lowering it stops none that run.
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
            // Without a script function the action stays empty, so the downloader can see that
            // nobody listens.
            if (callback) {
                // The reference is made from the downloader at the time of the call. Capturing the
                // shared pointer instead would let the downloader own itself through its own
                // callback, and it would never be freed.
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
    c.Property("texture", [](HttpDownloaderRef& d) { return d.get().texture(); });
    c.Property("url", [](HttpDownloaderRef& d) { return d.get().url; });
    c.Property("uid", [](HttpDownloaderRef& d) { return d.get().uid; });
    // Assigning this goes through SetIsDownloading, like the matching property of APIRequest; the
    // entries above it only read or act.
    c.Property(
        "IsDownloading", [](HttpDownloaderRef& d) { return d.get().IsDownloading(); },
        [](HttpDownloaderRef& d, bool value) { d.get().SetIsDownloading(value); });
}

// Merges two C++ classes under one script name: the downloads of DownloadManager and the
// verifications of VerifyQueue. Similar names therefore speak of different queues.
void DescribeDownloadManager(Class<DownloadManagerStatics>& c) {
    // Registering hands over a share of the downloader, while unregistering needs no more than its
    // address to tell which one is meant.
    c.Static("RegisterDownload", [](const HttpDownloaderRef& d) { DownloadManager::RegisterDownload(d.downloader); });
    c.Static("UnregisterDownload",
             [](const HttpDownloaderRef& d) { DownloadManager::UnregisterDownload(d.downloader.get()); });
    // Readable only, unlike the two verification limits further down.
    c.StaticProperty("MAX_DOWNLOAD_COUNT", [] { return DownloadManager::MAX_DOWNLOAD_COUNT; });
    c.StaticProperty("DownloadingCount",
                     [] { return static_cast<int32_t>(DownloadManager::S_DownloadingList.size()); });
    // The defaults match those of the PackDownloadSetting constructor: download at once, write the
    // MD5 file, priority 0, 5 retries.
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
    // This is the verify queue's own limit. The one of the same name on NetManager is a separate
    // variable, and setting either leaves the other alone.
    c.StaticProperty(
        "MAX_OVERHEAT_COUNT", [] { return VerifyQueue::MAX_OVERHEAT_COUNT; },
        [](int32_t value) { VerifyQueue::MAX_OVERHEAT_COUNT = value; });
    // Counts waiting downloads, whereas GetWaitCount above counts waiting verifications.
    c.StaticProperty("WaitingCount", [] { return static_cast<int32_t>(DownloadManager::S_DownloadWaitQueue.size()); });
}

void DescribePackSetting(Class<PackDownloadSetting>& c) {
    // Calling through a lambda loses the C++ default arguments, so they are listed again below.
    // The five texts have no default and must be given.
    c.Constructor(
        [](const std::string& singleURL, const std::string& subPath, const std::string& dataPath,
           const std::string& md5File, const std::string& verifyKey, bool downloadInstantly, bool write_md5,
           int32_t priority, int32_t retryTimes) {
            return PackDownloadSetting(singleURL, subPath, dataPath, md5File, verifyKey, downloadInstantly, write_md5,
                                       priority, retryTimes);
        },
        Defaults(true, true, int32_t{0}, int32_t{5}));
    // The sub-folder list can be set but not read back, as there is no property for it.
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

// May be called again without harm: later calls return at once. The flag is a plain bool, which
// sets no order between threads, so the first call has to be over before another thread calls.
void RegisterNetClasses() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    // The text is the name scripts use and need not match the C++ type, as here. Renaming one
    // breaks the scripts that refer to it.
    Describe<host::http::FormSection>("MultipartFormSection", &DescribeFormSection);
    Describe<APIRequestSetting>("APIRequestSetting", &DescribeSetting);
    Describe<APIRequest>("APIRequest", &DescribeRequest);
    Describe<TypedObject>("TypedObject", &DescribeTypedObject);
    Describe<GameRequest>("GameRequest", &DescribeGameRequest);
    Describe<GameEvent>("GameEvent", &DescribeGameEvent);
    Describe<GameClientRef>("GameClient", &DescribeGameClient);
    Describe<NetManager>("NetManager", &DescribeNetManager);
    Describe<HttpDownloaderRef>("HttpDownloader", &DescribeDownloader);
    Describe<DownloadManagerStatics>("DownloadManager", &DescribeDownloadManager);
    Describe<PackDownloadSetting>("PackDownloadSetting", &DescribePackSetting);
    DescribeHidden<PushNotificator>("PushNotificator", &PushNotificator::Describe);
    GameManager::ServiceHooks& services = GameManager::Services();
    // The callback gets the error text first and the body second, and it is called for a failure
    // as well, so the receiver has to look at the error before using the body. This parameter
    // hides the static flag of the same name.
    services.get = [](const std::string& url, std::function<void(std::string, std::string)> done) {
        auto onDone = [done = std::move(done)](const host::http::HttpCall& call) {
            done(call.response().error, call.response().body);
        };
        // The transport is looked up at each request and not at registration, so one installed
        // later is still used. Without a limit of its own the reply is bound by kReplyLimit, 16 <<
        // 20 = 16777216 bytes.
        NetTransport::Get().Start(NetTransport::Request(url), std::move(onDone));
    };
    // Assigned directly, so PostData's parameters must keep fitting the hook; a change to its
    // signature shows up here.
    services.post = &NetManager::PostData;
    // Traces (the launch event, the puzzle's tracer) leave through the form POST, without a callback.
    TraceMessage::SetPoster([](const std::string& url, const std::string& body, host::Component* host) {
        // The empty braces make an empty script function, which stands for no callback. The
        // component is passed on because PostData sends nothing without one.
        NetManager::PostData(url, body, {}, host);
    });
    // Only the base class is described: its two handlers are overrides that the host calls as
    // virtual functions, so they need no message entries.
    DescribeHidden<UIDeviceOrientation>("UIDeviceOrientation",
                                        [](Class<UIDeviceOrientation>& c) { c.Extends<host::Component>(); });
}

}  // namespace Vossel
