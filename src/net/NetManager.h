#pragma once

#include "framework/Base.h"
#include "host/script/Function.h"
#include "net/APIRequest.h"
#include "net/APIRequestSetting.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vossel {

// The network manager: the receive function of the scripts and the HTTP API request queue. A key is at most once
// among the waiting and running requests together.
class NetManager : public Manager {
public:
    using FormSections = std::vector<host::http::FormSection>;

    static NetManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // The one script function that gets every result: (key, result table, uid) for HTTP results.
    void RegisterRcvListener(host::script::Function listener) { rcvListener_ = std::move(listener); }

    // Builds a record and queues it; the form sections are sent only when both `fileSections` and `dataSection`
    // are given and the body text is not empty.
    void RequestAPI(const std::string& url, const std::string& key, const std::string& postData,
                    const std::optional<TextDictionary>& suffixParams, const std::optional<TextDictionary>& headers,
                    int32_t uid, int32_t priority, int32_t retryTimes, int32_t timeOut,
                    const std::optional<std::vector<host::http::FormSection>>& fileSections = {},
                    const std::optional<host::http::FormSection>& dataSection = {});

    int32_t GetWaitCount() const { return static_cast<int32_t>(RequestingQueue.size()); }
    APIRequestSetting GetWaitSetting(int32_t idx) const;
    int32_t GetRequestingCount() const { return static_cast<int32_t>(RequestingDict.size()); }
    APIRequestSetting GetRequestSetting(int32_t idx) const;
    // Frees the key's slot when its running record is `req`'s (or `req` is null), starts waiting requests, and
    // unless `duped` reports `req`'s result.
    void FinishRequest(const std::string& key, APIRequest* req, bool duped);
    void ClearSchedule();

    // Posts a form-encoded text (non-ASCII characters sent as "?"). `onPost` gets "wait" at once while a post is
    // in flight, else "success" or the error text once this post ended; it is released after its call. Without a
    // component nothing is sent.
    static void PostData(const std::string& url, const std::string& strData, host::script::Function onPost,
                         host::Component* behaviour);

    static int32_t MAX_REQUEST_COUNT;
    static int32_t MAX_OVERHEAT_COUNT;

    // The post started last.
    static bool s_postWaiting;
    static std::optional<std::string> s_postError;
    static std::optional<std::string> s_postDataBytes;

    std::vector<std::shared_ptr<APIRequestSetting>> RequestingQueue;
    // Running records in the order they started.
    std::vector<std::pair<std::string, std::shared_ptr<APIRequestSetting>>> RequestingDict;

private:
    void checkQueue(std::shared_ptr<APIRequestSetting> setting);
    void _startRequest(std::shared_ptr<APIRequestSetting> setting);
    bool IsQueued(const std::string& key) const;
    std::vector<std::pair<std::string, std::shared_ptr<APIRequestSetting>>>::iterator FindRunning(
        const std::string& key);
    void Report(const std::string& key, const APIRequest& req);

    host::script::Function rcvListener_;
};

}  // namespace Vossel
