// The level download against a real loopback server: a month's hundred requests and its one completion event,
// levels that fail or do not read and their recovery, and the version check with the version file's forms.

#include "ServicesFixture.h"

#include "host/http/CurlTransport.h"
#include "host/http/HttpRouter.h"
#include "host/http/OfflineOrigin.h"
#include "puzzle/services/ChallengeLevelMaker.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/MyEventHandler.h"
#include "puzzle/services/ResourceManager.h"
#include "support/LoopbackHttpServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <re2/re2.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace minigame_6 {
namespace {

using vossel::testing::LoopbackHttpServer;
using Month = ResourceManager::Month;

constexpr const char* kCompleted = "DownloadChallengeLvCompleted";

class CompletionListener : public host::Component {
public:
    void OnCompleted(const MyEventHandler::Data& data) {
        ASSERT_TRUE(data && data->size() == 2);
        months.emplace_back(std::get<int32_t>((*data)[0]), std::get<int32_t>((*data)[1]));
    }
    std::vector<Month> months;
};

// A level server on the loopback interface: the version file it is given and made levels for every month,
// with answers that a test may replace level by level.
class LevelServer {
public:
    LevelServer() {
        server_.Handle(
            [this](const httplib::Request& request, httplib::Response& response) { Answer(request.path, response); });
    }

    std::string origin() const { return server_.Url(""); }

    void SetVersionFile(std::string text) {
        std::lock_guard lock(mutex_);
        versionFile_ = std::move(text);
    }
    // A level answered with this status and body instead of its text.
    void Override(int32_t level, int32_t status, std::string body = "") {
        std::lock_guard lock(mutex_);
        overrides_[level] = {status, std::move(body)};
    }
    void ClearOverrides() {
        std::lock_guard lock(mutex_);
        overrides_.clear();
    }

    // Level requests of a month seen so far, by level number, repeats included.
    std::vector<int32_t> LevelRequests(Month month) const {
        std::vector<int32_t> levels;
        for (const auto& seen : server_.requests()) {
            int32_t year = 0, m = 0, level = 0;
            if (RE2::FullMatch(seen.target, R"(/block/ChallengeLevel_(\d+)_(\d+)/Level_(\d+)\.txt)", &year, &m,
                               &level) &&
                Month{year, m} == month) {
                levels.push_back(level);
            }
        }
        return levels;
    }
    size_t RequestCount() const { return server_.requests().size(); }

private:
    void Answer(const std::string& path, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        if (path == "/block/version.txt") {
            response.set_content(versionFile_, "text/plain");
            return;
        }
        int32_t year = 0, month = 0, level = 0;
        if (!RE2::FullMatch(path, R"(/block/ChallengeLevel_(\d+)_(\d+)/Level_(\d+)\.txt)", &year, &month, &level)) {
            response.status = 404;
            return;
        }
        if (const auto found = overrides_.find(level); found != overrides_.end()) {
            response.status = found->second.first;
            response.set_content(found->second.second, "text/plain");
            return;
        }
        response.set_content(*ChallengeLevelMaker::Text(year, month, level) + "\r\n", "text/plain");
    }

    LoopbackHttpServer server_;
    mutable std::mutex mutex_;
    std::string versionFile_;
    std::map<int32_t, std::pair<int32_t, std::string>> overrides_;
};

// The client side of the test: every call the loader makes is in flight at once, but only a few go onto the
// wire together, the rest as those end, because the test server's listen queue is short. A hundred connects
// at once would otherwise wait out the kernel's retries.
class WireQueue {
public:
    static constexpr int32_t kOnWire = 4;  // below the server's listen queue of five

    WireQueue() : transport_(std::make_shared<host::http::CurlTransport>()) {
        host::http::DeliverEachFrame(transport_);
    }

    host::http::HttpCallPtr Start(const std::string& url) {
        auto call = std::make_shared<host::http::HttpCall>();
        calls_.push_back(call);
        waiting_.push_back({call, url});
        Pump();
        return call;
    }
    size_t InFlight() const {
        return static_cast<size_t>(
            std::count_if(calls_.begin(), calls_.end(), [](const auto& call) { return call->inFlight(); }));
    }
    bool Idle() const { return InFlight() == 0; }

private:
    void Pump() {
        while (onWire_ < kOnWire && !waiting_.empty()) {
            auto [call, url] = std::move(waiting_.front());
            waiting_.pop_front();
            ++onWire_;
            transport_->Start({.url = url}, [this, call = std::move(call)](const host::http::HttpCall& done) {
                --onWire_;
                call->Publish(done.response());
                Pump();
            });
        }
    }

    std::shared_ptr<host::http::CurlTransport> transport_;
    std::vector<host::http::HttpCallPtr> calls_;
    std::deque<std::pair<host::http::HttpCallPtr, std::string>> waiting_;
    int32_t onWire_ = 0;
};

class LevelDownloadTest : public testing::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        MyEventHandler::Clear();
        wire_ = std::make_unique<WireQueue>();
        ServiceLinks::Get().startGet = [this](const std::string& url) { return wire_->Start(url); };
        ResourceManager::levelHost = server.origin();
        listener = host::GameObject::Create("listener")->AddComponent<CompletionListener>();
        MyEventHandler::Register(kCompleted, {listener, &CompletionListener::OnCompleted});
    }

    void TearDown() override {
        MyEventHandler::Clear();
        ResourceManager::levelHost.clear();
        ServicesTest::TearDown();
        wire_.reset();
    }

    ResourceManager& loader() { return ResourceManager::Instance(); }
    DataManager& data() { return DataManager::Instance(); }

    // Until every request made so far has ended and the routines waiting for them have gone on.
    void Settle() {
        StepUntil([&] { return wire_->Idle(); });
        Frames(3);
    }

    static std::set<int32_t> AllLevels() {
        std::set<int32_t> levels;
        for (int32_t level = 1; level <= DataManager::LEVEL_MAX; ++level) {
            levels.insert(level);
        }
        return levels;
    }
    static std::set<int32_t> Distinct(const std::vector<int32_t>& levels) { return {levels.begin(), levels.end()}; }

    int32_t StoredLevels(Month month) {
        int32_t count = 0;
        for (int32_t level = 1; level <= DataManager::LEVEL_MAX; ++level) {
            const std::string stored = data().GetDownloadLevelData(month.first, month.second, level);
            if (!stored.empty()) {
                EXPECT_EQ(stored, *ChallengeLevelMaker::Text(month.first, month.second, level) + "\r\n") << level;
                ++count;
            }
        }
        return count;
    }

    LevelServer server;
    CompletionListener* listener = nullptr;
    std::unique_ptr<WireQueue> wire_;
};

TEST_F(LevelDownloadTest, AMonthIsAHundredParallelRequestsAndOneCompletionEvent) {
    loader().DownloadLevelData(2025, 12);
    loader().DownloadLevelData(2025, 12);  // under way: nothing more
    EXPECT_TRUE(loader().IsDownloading(2025, 12));
    EXPECT_EQ(wire_->InFlight(), 100u);  // all at once
    StepUntil([&] { return !listener->months.empty(); });
    Frames(10);

    const auto requests = server.LevelRequests({2025, 12});
    EXPECT_EQ(requests.size(), 100u);
    EXPECT_EQ(Distinct(requests), AllLevels());
    EXPECT_EQ(listener->months, (std::vector<Month>{{2025, 12}}));
    EXPECT_FALSE(loader().IsDownloading(2025, 12));
    EXPECT_EQ(StoredLevels({2025, 12}), 100);
    // Line breaks are stored as they came; the parse reads through them.
    EXPECT_EQ(data().GetChallengeLevelData(2025, 12, 5), *ChallengeLevelMaker::Make(2025, 12, 5));

    // A completed month is fetched whole again, with its own event.
    loader().DownloadLevelData(2025, 12);
    StepUntil([&] { return listener->months.size() == 2; });
    EXPECT_EQ(server.LevelRequests({2025, 12}).size(), 200u);
}

TEST_F(LevelDownloadTest, FailedAndUnreadableLevelsStayMissingUntilTheNextRequest) {
    const auto good = [](int32_t level) { return *ChallengeLevelMaker::Text(2025, 12, level) + "\r\n"; };
    data().SaveDownloadLevelData(2025, 12, 38, good(38));
    data().SaveDownloadLevelData(2025, 12, 39, good(39));
    server.Override(37, 500);
    server.Override(38, 200, "this is not a level");
    server.Override(39, 200, "");
    for (const char* error : {"Error: ", "level 38 of 2025_12 is not a level text", "level 39 of 2025_12"}) {
        ExpectError(error);
    }

    loader().DownloadLevelData(2025, 12);
    Settle();
    EXPECT_TRUE(listener->months.empty());
    EXPECT_EQ(loader().isDownloadingList.at({2025, 12}), (std::vector<int32_t>{37, 38, 39}));
    EXPECT_EQ(data().GetDownloadLevelData(2025, 12, 37), "");
    EXPECT_EQ(data().GetDownloadLevelData(2025, 12, 38), good(38));  // a bad answer keeps the stored text
    EXPECT_EQ(data().GetDownloadLevelData(2025, 12, 39), good(39));
    EXPECT_EQ(StoredLevels({2025, 12}), 99);
    EXPECT_TRUE(loader().IsDownloading(2025, 12));

    // The next request asks only for what is missing, and the month completes once.
    server.ClearOverrides();
    loader().DownloadLevelData(2025, 12);
    loader().DownloadLevelData(2025, 12);
    StepUntil([&] { return !listener->months.empty(); });
    Frames(10);
    const auto requests = server.LevelRequests({2025, 12});
    EXPECT_EQ(std::vector<int32_t>(requests.begin() + 100, requests.end()).size(), 3u);
    EXPECT_EQ(Distinct({requests.begin() + 100, requests.end()}), (std::set<int32_t>{37, 38, 39}));
    EXPECT_EQ(listener->months, (std::vector<Month>{{2025, 12}}));
    EXPECT_EQ(StoredLevels({2025, 12}), 100);
}

TEST_F(LevelDownloadTest, ANewerVersionFetchesEveryListedMonthAndCountsOnceAllAreWhole) {
    struct Case {
        const char* name;
        std::string file;
    };
    for (const Case& c : {Case{"line feeds", "4\n2025_11\n2025_12"}, Case{"final line feed", "4\n2025_11\n2025_12\n"},
                          Case{"carriage returns", "4\r\n2025_11\r\n 2025_12"},
                          Case{"blank lines", "\n4\n\n2025_11\r\n\r\n2025_12\n\n"}}) {
        SCOPED_TRACE(c.name);
        server.SetVersionFile(c.file);
        data().SetLocalLevelDataVersion(3);
        listener->months.clear();
        const size_t before = server.RequestCount();

        loader().UpdateLevelData();
        StepUntil([&] { return loader().IsDownloading(2025, 11) && loader().IsDownloading(2025, 12); });
        EXPECT_EQ(data().GetLocalLevelDataVersion(), 3) << "the version counts only once the months are whole";
        StepUntil([&] { return listener->months.size() == 2; });
        // Both months were in flight together before the version counted.
        EXPECT_EQ(server.RequestCount() - before, 201u);
        StepUntil([&] { return data().GetLocalLevelDataVersion() == 4; });
        std::sort(listener->months.begin(), listener->months.end());  // the months race each other
        EXPECT_EQ(listener->months, (std::vector<Month>{{2025, 11}, {2025, 12}}));
    }
    EXPECT_EQ(StoredLevels({2025, 11}), 100);

    // The same version again fetches nothing.
    const size_t before = server.RequestCount();
    loader().UpdateLevelData();
    Settle();
    EXPECT_EQ(server.RequestCount(), before + 1);
}

TEST_F(LevelDownloadTest, AMonthWithAMissingLevelHoldsTheVersionBackUntilItIsWhole) {
    server.SetVersionFile("4\n2025_12");
    data().SetLocalLevelDataVersion(3);
    server.Override(64, 404);
    ExpectError("Error: ");

    loader().UpdateLevelData();
    Settle();
    EXPECT_EQ(data().GetLocalLevelDataVersion(), 3);
    EXPECT_TRUE(listener->months.empty());

    server.ClearOverrides();
    loader().UpdateLevelData();
    StepUntil([&] { return data().GetLocalLevelDataVersion() == 4; });
    EXPECT_EQ(listener->months, (std::vector<Month>{{2025, 12}}));
    // Only the missing level was asked for again.
    EXPECT_EQ(server.LevelRequests({2025, 12}).size(), 101u);
}

TEST_F(LevelDownloadTest, AMalformedOrUnreachableVersionFileChangesNothing) {
    struct Case {
        const char* file;
        const char* error;
    };
    for (const Case& c : {Case{"4\n2025-12", "not a year_month"}, Case{"4\n2025_13", "not a year_month"},
                          Case{"4\n2025_12\nlater", "not a year_month"}, Case{"four\n2025_12", "is not a number"},
                          Case{"\n\n", "is empty"}}) {
        SCOPED_TRACE(c.file);
        server.SetVersionFile(c.file);
        data().SetLocalLevelDataVersion(3);
        ExpectError(c.error);
        const size_t before = server.RequestCount();
        loader().UpdateLevelData();
        Settle();
        EXPECT_EQ(server.RequestCount(), before + 1);
        EXPECT_EQ(data().GetLocalLevelDataVersion(), 3);
    }
    EXPECT_EQ(StoredLevels({2025, 12}), 0);

    ResourceManager::levelHost = server.origin() + "/nowhere";
    ExpectError("Error: ");
    loader().UpdateLevelData();
    Settle();
    EXPECT_EQ(data().GetLocalLevelDataVersion(), 3);
}

// With no settings changed, the levels come from the offline origin, for any month.
TEST_F(LevelDownloadTest, TheOfflineOriginServesMadeLevelsForAnyMonth) {
    auto router = std::make_shared<host::http::HttpRouter>(std::make_unique<host::http::CurlTransport>(),
                                                           &ChallengeLevelMaker::Text);
    host::http::DeliverEachFrame(router);
    ServiceLinks::Get().startGet = [router](const std::string& url) { return router->Start({.url = url}); };
    ResourceManager::levelHost = "offline://levels";

    for (const Month& month : {Month{2031, 7}, Month{2025, 1}}) {
        loader().DownloadLevelData(month.first, month.second);
    }
    StepUntil([&] { return listener->months.size() == 2; });
    EXPECT_EQ(listener->months, (std::vector<Month>{{2031, 7}, {2025, 1}}));
    for (const Month& month : {Month{2031, 7}, Month{2025, 1}}) {
        for (int32_t level = 1; level <= DataManager::LEVEL_MAX; ++level) {
            EXPECT_EQ(data().GetChallengeLevelData(month.first, month.second, level).ColorIndex, LevelData::kParsed);
        }
    }
}

}  // namespace
}  // namespace minigame_6
