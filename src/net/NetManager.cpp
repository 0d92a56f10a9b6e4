/*
 * Decides which HTTP requests run now, which wait, and how an ended one reaches the scripts.
 * RequestAPI builds a record, checkQueue starts it or parks it in RequestingQueue, and
 * _startRequest lists it in RequestingDict before an APIRequest runs it. When it ends,
 * FinishRequest frees the slot, refills from the front of the queue and reports the result to the
 * receive function.
 */
#include "net/NetManager.h"

#include "framework/LogWriter.h"
#include "host/core/Log.h"
#include "host/script/Class.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Vossel {

int32_t NetManager::MAX_REQUEST_COUNT = 3;
int32_t NetManager::MAX_OVERHEAT_COUNT = 2;

namespace {
NetManager*& Current() {
    static NetManager* current = nullptr;
    return current;
}
}  // namespace

NetManager* NetManager::Instance() {
    return Current();
}

void NetManager::SetInstance(NetManager* manager) {
    Current() = manager;
}

void NetManager::Awake() {
    Current() = this;
}

void NetManager::OnDestroy() {
    // Nothing of a client may reach a manager that is gone.
    RemoveListeners();
    smartFox.reset();
    // SetInstance may have made another manager current; that one has to stay reachable when this
    // one goes.
    if (Current() == this) {
        Current() = nullptr;
    }
}

void NetManager::RequestAPI(const std::string& url, const std::string& key, const std::string& postData,
                            const std::optional<TextDictionary>& suffixParams,
                            const std::optional<TextDictionary>& headers, int32_t uid, int32_t priority,
                            int32_t retryTimes, int32_t timeOut,
                            const std::optional<std::vector<host::http::FormSection>>& fileSections,
                            const std::optional<host::http::FormSection>& dataSection) {
    auto setting = std::make_shared<APIRequestSetting>(url, key, postData, suffixParams, headers, uid, priority,
                                                       retryTimes, timeOut);
    if (fileSections && dataSection) {
        host::LogInfo("sessioncount {}", fileSections->size());
        setting->_formSections.emplace();
        for (const auto& section : *fileSections) {
            host::LogInfo("fileName:{}", section.fileName.value_or(""));
            setting->_formSections->push_back(section);
        }
        setting->_formSections->push_back(*dataSection);
    }
    checkQueue(std::move(setting));
}

bool NetManager::IsQueued(const std::string& key) const {
    const auto running = std::any_of(RequestingDict.begin(), RequestingDict.end(),
                                     [&](const auto& entry) { return entry.first == key; });
    return running || std::any_of(RequestingQueue.begin(), RequestingQueue.end(),
                                  [&](const auto& setting) { return setting->_reqKey == key; });
}

void NetManager::checkQueue(std::shared_ptr<APIRequestSetting> setting) {
    // A key already waiting or running drops the new record without a report, so the receive
    // function hears of the first request alone.
    if (IsQueued(setting->_reqKey)) {
        return;
    }
    // With the defaults, a record of priority 1 starts while fewer than 3 run, and one of priority
    // -1 while fewer than 3 + 2 = 5 run.
    const int32_t limit = MAX_REQUEST_COUNT + (setting->_priority < 0 ? MAX_OVERHEAT_COUNT : 0);
    if (GetRequestingCount() < limit) {
        _startRequest(std::move(setting));
        return;
    }
    LogWriter::LuaPrint("_addWaitQueue " + setting->_reqKey);
    RequestingQueue.push_back(std::move(setting));
    // Stable, so equal priorities keep their arrival order.
    std::stable_sort(RequestingQueue.begin(), RequestingQueue.end(),
                     [](const auto& a, const auto& b) { return a->_priority < b->_priority; });
}

void NetManager::_startRequest(std::shared_ptr<APIRequestSetting> setting) {
    LogWriter::LuaPrint("_startRequest " + setting->_reqKey);
    // Listed before Run, so the slot counts from the moment the request begins. The list takes its
    // own share of the record here, because the next line moves the pointer away.
    RequestingDict.emplace_back(setting->_reqKey, setting);
    APIRequest::Run(std::make_shared<APIRequest>(this, std::move(setting)));
}

APIRequestSetting NetManager::GetWaitSetting(int32_t idx) const {
    // An index out of range gives a default-built record. Otherwise the caller gets a copy, so
    // changing it does not touch the waiting record.
    if (idx < 0 || idx >= GetWaitCount()) {
        return {};
    }
    return *RequestingQueue[static_cast<size_t>(idx)];
}

APIRequestSetting NetManager::GetRequestSetting(int32_t idx) const {
    if (idx < 0 || idx >= GetRequestingCount()) {
        return {};
    }
    return *RequestingDict[static_cast<size_t>(idx)].second;
}

std::vector<std::pair<std::string, std::shared_ptr<APIRequestSetting>>>::iterator NetManager::FindRunning(
    const std::string& key) {
    return std::find_if(RequestingDict.begin(), RequestingDict.end(),
                        [&](const auto& entry) { return entry.first == key; });
}

void NetManager::FinishRequest(const std::string& key, APIRequest* req, bool duped) {
    // A request forgotten by ClearSchedule, or already finished as duped, must not free a newer one's slot.
    const auto running = FindRunning(key);
    if (running != RequestingDict.end() && (!req || running->second == req->record())) {
        RequestingDict.erase(running);
        // The extra slots for negative priorities do not count here. With five running under the
        // defaults, the first two endings start nothing; the third leaves two running and lets one
        // waiting record in.
        while (GetRequestingCount() < MAX_REQUEST_COUNT && !RequestingQueue.empty()) {
            auto next = RequestingQueue.front();
            // Removed before it starts, so that its key is not in both lists at once.
            RequestingQueue.erase(RequestingQueue.begin());
            _startRequest(std::move(next));
        }
    }
    if (duped || !req) {
        return;
    }
    // Reported last: a script error in the receive function can then no longer cost the slot or
    // the refill.
    Report(key, *req);
}

void NetManager::Report(const std::string& key, const APIRequest& req) {
    nlohmann::json result = {{"content", req.text()}, {"responseCode", req.statusCode}, {"is_http", true}};
    if (req._error && !req._error->empty()) {
        result["errorcode"] = *req._error;
    }
    if (rcvListener_) {
        rcvListener_.Call(key, result, req.uid);
    }
}

void NetManager::ClearSchedule() {
    // Forgets the records without stopping what runs. A forgotten request that ends later finds no
    // slot to free, yet still reports its result unless it is duped.
    RequestingDict.clear();
    RequestingQueue.clear();
}

}  // namespace Vossel
