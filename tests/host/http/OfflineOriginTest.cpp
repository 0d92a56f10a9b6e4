/*
 * Sends requests through an HttpRouter and checks which are answered locally and which reach the
 * transport beneath it. Addresses starting with "offline:" are answered after a fixed number of
 * frames, so each test must run frames before it reads a response. The fixture fixes the clock and
 * supplies level texts through a callback, which makes dates, months and bodies predictable.
 */
#include "host/core/DateTime.h"
#include "host/http/HttpRouter.h"
#include "support/HostFixture.h"

namespace host::http {
namespace {

// Stands in for the network: counts what reaches it and never answers.
class SilentNetwork final : public HttpTransport {
public:
    // The returned call is not kept or completed here, so a request that lands here gets no
    // answer.
    HttpCallPtr Start(HttpRequest request, HttpCall::Completion onDone) override {
        urls.push_back(request.url);
        return std::make_shared<HttpCall>(std::move(onDone));
    }
    void Deliver() override {}
    std::vector<std::string> urls;
};

class OfflineOriginTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        DateTime::SetClock([] { return DateTime(2026, 3, 14, 10, 0, 0, 0, DateTime::Kind::Utc).ToUnixSeconds(); });
        auto network = std::make_unique<SilentNetwork>();
        // Taken before the move, because the router owns the transport afterwards; the pointer is
        // good only while the router lives.
        network_ = network.get();
        // Knows level 7 for whatever year and month it is asked, so a refusal of a bad month has
        // to come from the router's side.
        router_ = std::make_shared<HttpRouter>(std::move(network), [](int32_t year, int32_t month, int32_t level) {
            return level == 7 ? std::optional<std::string>(fmt::format("level {} of {}/{}", level, month, year))
                              : std::nullopt;
        });
        DeliverEachFrame(router_);
    }
    void TearDown() override {
        // The clock is static and would otherwise carry the fixed date into later tests.
        DateTime::SetClock({});
        HostTest::TearDown();
    }

    // The reference returned points into the call, so the call is kept in calls_ until the fixture
    // goes.
    const HttpResponse& Answer(HttpRequest request) {
        auto call = router_->Start(std::move(request));
        Frames(OfflineOrigin::kAnswerFrames);
        EXPECT_FALSE(call->inFlight());
        calls_.push_back(call);
        return call->response();
    }
    const HttpResponse& Get(std::string url) { return Answer({.url = std::move(url)}); }

    SilentNetwork* network_ = nullptr;
    std::shared_ptr<HttpRouter> router_;
    std::vector<HttpCallPtr> calls_;
};

TEST_F(OfflineOriginTest, AnswersAlwaysAfterTheSameFramesWithTheDeviceDate) {
    int completions = 0;
    auto call = router_->Start({.url = "offline:"}, [&](const HttpCall&) { ++completions; });
    // Stops one frame short of the answer; the single frame after the loop must complete the call.
    for (int frame = 1; frame < OfflineOrigin::kAnswerFrames; ++frame) {
        Frames(1);
        EXPECT_TRUE(call->inFlight()) << frame;
    }
    Frames(1);
    ASSERT_FALSE(call->inFlight());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(call->response().status, 200);
    ASSERT_TRUE(FindHeader(call->response().headers, "DATE"));
    EXPECT_EQ(*FindHeader(call->response().headers, "date"), "Sat, 14 Mar 2026 10:00:00 GMT");
}

TEST_F(OfflineOriginTest, ServesLevelsForAnyMonth) {
    EXPECT_EQ(Get("offline:/block/ChallengeLevel_2031_12/Level_7.txt?12345").body, "level 7 of 12/2031");
    EXPECT_EQ(Get("offline:/block/version.txt?5").body, fmt::format("{}\n2026_3", OfflineOrigin::kLevelListVersion));
    // A level the callback lacks, a month 13 it would have accepted, and a suffix after the full
    // name.
    for (const char* missing :
         {"offline:/block/ChallengeLevel_2026_3/Level_8.txt", "offline:/block/ChallengeLevel_2026_13/Level_7.txt",
          "offline:/block/ChallengeLevel_2026_3/Level_7.txt.bak"}) {
        const HttpResponse& response = Get(missing);
        EXPECT_EQ(response.status, 404) << missing;
        EXPECT_NE(response.error.find("404"), std::string::npos) << missing;
        EXPECT_TRUE(response.body.empty());
    }
}

TEST_F(OfflineOriginTest, ListsAreEmptyAndPostsAreSwallowed) {
    for (const char* list :
         {"offline://Android/Config_1/config_md5?v=20260014100000", "offline://Android/1.0/files1.txt?v=1?77"}) {
        const HttpResponse& response = Get(list);
        EXPECT_TRUE(response.ok()) << list;
        EXPECT_TRUE(response.body.empty()) << list;
    }
    const HttpResponse& posted = Answer({.method = "POST", .url = "offline:/trace", .body = "message=boot"});
    EXPECT_TRUE(posted.ok());
    EXPECT_TRUE(posted.body.empty());
    // Neither the lists nor the post got through to the transport.
    EXPECT_TRUE(network_->urls.empty());
}

TEST_F(OfflineOriginTest, OtherAddressesGoToTheNetworkAndAbortEndsOfflineCalls) {
    // The prefix counts only at the start of an address, not inside a path.
    router_->Start({.url = "https://example.invalid/offline:"});
    EXPECT_EQ(network_->urls, std::vector<std::string>{"https://example.invalid/offline:"});
    auto call = router_->Start({.url = "offline:/slow"});
    call->Abort();
    Frames(1);
    EXPECT_FALSE(call->inFlight());
    EXPECT_EQ(call->response().error, HttpCall::kAbortedError);
    EXPECT_EQ(router_->offline().pendingCount(), 0u);
}

}  // namespace
}  // namespace host::http
