/*
 * Schedules verification requests over shared static lists, with verifyKey telling the requests
 * apart. The verifier given to SetVerifier does the work, and a later FinishVerify with the same
 * key reports the result, frees the slot and starts waiting requests. A failed request moves from
 * s_verifyingDict back to s_verifyWaitQueue until its retryTimes are used up. Set the verifier
 * before the first request, since a start without one calls nothing.
 */
#include "net/VerifyQueue.h"

#include "framework/LogWriter.h"

#include <algorithm>

namespace Vossel {

int32_t VerifyQueue::MAX_VERIFY_COUNT = 3;
int32_t VerifyQueue::MAX_OVERHEAT_COUNT = 1;
std::set<std::string> VerifyQueue::s_setMd5File;
std::vector<std::shared_ptr<PackDownloadSetting>> VerifyQueue::s_md5FileWaitQueue;
std::vector<std::shared_ptr<PackDownloadSetting>> VerifyQueue::s_verifyWaitQueue;
std::vector<std::pair<std::string, std::shared_ptr<PackDownloadSetting>>> VerifyQueue::s_verifyingDict;

namespace {

// Lower numbers start first, so adding to the priority moves a failed request back: from 0 it
// becomes 2 and waits behind those at 1 and 2.
constexpr int32_t kFailurePenalty = 2;

// A local static is built on first use, so it is ready even when called while other globals are
// still being initialized.
VerifyQueue::Verifier& CurrentVerifier() {
    static VerifyQueue::Verifier verifier;
    return verifier;
}

PackDownloadSetting Blank() {
    return PackDownloadSetting("", "", "", "", "", true, true, 0, 5);
}

bool Running(const std::string& key) {
    return std::any_of(VerifyQueue::s_verifyingDict.begin(), VerifyQueue::s_verifyingDict.end(),
                       [&](const auto& entry) { return entry.first == key; });
}

bool Waiting(const std::string& key) {
    return std::any_of(VerifyQueue::s_verifyWaitQueue.begin(), VerifyQueue::s_verifyWaitQueue.end(),
                       [&](const auto& setting) { return setting->verifyKey == key; });
}

}  // namespace

void VerifyQueue::SetVerifier(Verifier verifier) {
    CurrentVerifier() = std::move(verifier);
}

void VerifyQueue::VerifyResource(const std::string& singleURL, const std::string& subPath, const std::string& dataPath,
                                 const std::string& md5File, const std::string& verifyKey, bool downloadInstantly,
                                 bool write_md5, int32_t priority, int32_t retryTimes) {
    checkQueue(std::make_shared<PackDownloadSetting>(singleURL, subPath, dataPath, md5File, verifyKey,
                                                     downloadInstantly, write_md5, priority, retryTimes));
}

void VerifyQueue::VerifyResources(const std::string& singleURL, const std::vector<std::string>& subPaths,
                                  const std::string& dataPath, const std::string& md5File, const std::string& verifyKey,
                                  int32_t priority, int32_t retryTimes) {
    // The sub-folders are set before queuing because checkQueue and _startVerify both branch on
    // subPaths.
    auto setting = std::make_shared<PackDownloadSetting>(singleURL, "", dataPath, md5File, verifyKey, true, true,
                                                         priority, retryTimes);
    setting->SetSubPaths(subPaths);
    checkQueue(std::move(setting));
}

void VerifyQueue::checkQueue(std::shared_ptr<PackDownloadSetting> setting) {
    // A repeat of a key that is running or waiting is dropped, even if its priority or paths
    // differ.
    if (Running(setting->verifyKey) || Waiting(setting->verifyKey)) {
        return;
    }
    // A negative priority may use the extra slot: with 3 running, priority -1 starts as the fourth
    // while priority 0 waits. Refill stops at MAX_VERIFY_COUNT, so when one of four ends, nothing
    // waiting starts yet.
    const int32_t limit = MAX_VERIFY_COUNT + (setting->priority < 0 ? MAX_OVERHEAT_COUNT : 0);
    if (GetVerifyingCount() < limit) {
        _startVerify(std::move(setting));
        return;
    }
    _addWaitQueue(setting, true);
    // A multi-list request names no single list, so there is nothing to fetch ahead for it.
    if (!setting->subPaths && !s_setMd5File.contains(setting->verifyKey)) {
        PreFetch(*setting);
    }
}

void VerifyQueue::PreFetch(const PackDownloadSetting& setting) {
    if (CurrentVerifier().verifyOne) {
        // Works on a copy so that the waiting request keeps its own write_md5.
        PackDownloadSetting listOnly = setting;
        listOnly.write_md5 = true;
        CurrentVerifier().verifyOne(listOnly, true);
    }
}

void VerifyQueue::_addWaitQueue(std::shared_ptr<PackDownloadSetting> setting, bool sort) {
    LogWriter::LuaPrint("_addWaitQueue " + setting->verifyKey);
    if (Waiting(setting->verifyKey)) {
        return;
    }
    s_verifyWaitQueue.push_back(std::move(setting));
    if (sort) {
        // Stable, so equal priorities keep their arrival order.
        std::stable_sort(s_verifyWaitQueue.begin(), s_verifyWaitQueue.end(),
                         [](const auto& a, const auto& b) { return a->priority < b->priority; });
    }
}

void VerifyQueue::_startVerify(std::shared_ptr<PackDownloadSetting> setting) {
    LogWriter::LuaPrint("_startVerify " + setting->verifyKey);
    // Each start spends one try, so retryTimes counts starts, not repeats: with 2, a request can
    // run twice, and the third call finds 0 and drops it without calling the verifier.
    if (setting->retryTimes-- <= 0) {
        return;
    }
    // Recorded before the verifier is called, so that a FinishVerify made from inside that call
    // finds the entry.
    s_verifyingDict.emplace_back(setting->verifyKey, setting);
    const Verifier& verifier = CurrentVerifier();
    if (setting->subPaths) {
        if (verifier.verifyMany) {
            verifier.verifyMany(*setting);
        }
    } else if (verifier.verifyOne) {
        verifier.verifyOne(*setting, false);
    }
    LogWriter::LuaPrint("verify manage " + std::to_string(GetVerifyingCount()) + " wait " +
                        std::to_string(GetWaitCount()));
}

void VerifyQueue::FinishVerify(const std::string& verifyKey, bool success) {
    const auto running = std::find_if(s_verifyingDict.begin(), s_verifyingDict.end(),
                                      [&](const auto& entry) { return entry.first == verifyKey; });
    // A result for a key that is not running, such as one ClearSchedule removed, changes nothing.
    if (running == s_verifyingDict.end()) {
        return;
    }
    // This pointer keeps the setting alive once its entry is erased. Erasing comes before Refill
    // so that the freed slot counts as open.
    auto setting = running->second;
    s_verifyingDict.erase(running);
    if (!success) {
        setting->priority += kFailurePenalty;
        _addWaitQueue(setting, true);
    }
    Refill();
}

void VerifyQueue::Refill() {
    do {
        for (int32_t step = GetVerifyingCount(); step < MAX_VERIFY_COUNT && !s_verifyWaitQueue.empty(); ++step) {
            auto next = s_verifyWaitQueue.front();
            s_verifyWaitQueue.erase(s_verifyWaitQueue.begin());
            _startVerify(std::move(next));
        }
        // Spent records use up steps; with nothing left running the waiting ones would be stranded.
    } while (s_verifyingDict.empty() && !s_verifyWaitQueue.empty());
}

void VerifyQueue::StoreMd5File(const std::string& verifyKey) {
    s_setMd5File.insert(verifyKey);
    const auto first = std::find_if(s_md5FileWaitQueue.begin(), s_md5FileWaitQueue.end(),
                                    [&](const auto& setting) { return setting->verifyKey == verifyKey; });
    if (first != s_md5FileWaitQueue.end()) {
        s_md5FileWaitQueue.erase(first);
    }
    if (!s_md5FileWaitQueue.empty()) {
        PreFetch(*s_md5FileWaitQueue.front());
    }
}

// Index 0 is the next to start. The result is a copy, so changing its priority does not reorder
// the queue; an index out of range gives blank strings, priority 0 and 5 tries.
PackDownloadSetting VerifyQueue::GetWaitSetting(int32_t idx) {
    if (idx < 0 || idx >= GetWaitCount()) {
        return Blank();
    }
    return *s_verifyWaitQueue[static_cast<size_t>(idx)];
}

PackDownloadSetting VerifyQueue::GetVerifySetting(int32_t idx) {
    if (idx < 0 || idx >= GetVerifyingCount()) {
        return Blank();
    }
    return *s_verifyingDict[static_cast<size_t>(idx)].second;
}

// Keeps s_setMd5File, so lists already stored are not fetched ahead again. The verifier is not
// told to stop work under way.
void VerifyQueue::ClearSchedule() {
    s_verifyingDict.clear();
    s_verifyWaitQueue.clear();
}

void VerifyQueue::Reset() {
    ClearSchedule();
    s_setMd5File.clear();
    s_md5FileWaitQueue.clear();
}

}  // namespace Vossel
