// The level texts as the app wires them, against loopback servers: a redirect stays on its host and a body is
// bounded.
#include "app/PuzzleLinks.h"
#include "host/http/HttpRequest.h"
#include "net/NetTransport.h"
#include "puzzle/services/ServiceLinks.h"
#include "support/HostFixture.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using vossel::testing::LoopbackHttpServer;

constexpr size_t kLevelTextBound = size_t{64} << 10;

class PuzzleLinksTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Vossel::NetTransport::Reset();
        PuzzleLinks::Install();
    }
    void TearDown() override {
        minigame_6::ServiceLinks::Install({});
        Vossel::NetTransport::Reset();
        HostTest::TearDown();
    }
};

TEST_F(PuzzleLinksTest, ALevelTextFollowsRedirectsOnItsHostOnlyAndIsBounded) {
    LoopbackHttpServer other;
    LoopbackHttpServer server;
    const std::string elsewhere = "http://localhost:" + std::to_string(other.port()) + "/level";
    server.Handle([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/hop") {
            response.set_redirect(server.Url("/level"));
        } else if (request.path == "/away") {
            response.set_redirect(elsewhere);
        } else if (request.path == "/huge") {
            response.set_content(std::string(kLevelTextBound + 1, '1'), "text/plain");
        } else {
            response.set_header("Date", "Sat, 14 Mar 2026 10:00:00 GMT");
            response.set_content("level", "text/plain");
        }
    });
    struct Case {
        std::string path;
        std::string body;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"/hop", "level", ""},
        {"/away", "", "redirect refused"},
        {"/huge", "", host::http::kBodyTooLargeError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto call = minigame_6::ServiceLinks::Get().StartGet(server.Url(c.path));
        ASSERT_TRUE(call);
        StepUntil([&] { return !call->inFlight(); });
        EXPECT_EQ(call->response().error, c.error);
        EXPECT_EQ(call->response().body, c.body);
    }
    // The server's time is read from the same servers, under the same rule.
    std::vector<std::string> dates;
    const auto keep = [&](std::string_view date) { dates.emplace_back(date); };
    minigame_6::ServiceLinks::Get().requestServerTime(server.Url("/away"), keep);
    minigame_6::ServiceLinks::Get().requestServerTime(server.Url("/hop"), keep);
    StepUntil([&] { return !dates.empty(); });
    Frames(3);
    EXPECT_EQ(dates, std::vector<std::string>{"Sat, 14 Mar 2026 10:00:00 GMT"});
    EXPECT_TRUE(other.requests().empty()) << "a request reached the other host";
}

}  // namespace
}  // namespace app
