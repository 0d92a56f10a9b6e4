/*
 * Drives NetManager's request queue and its single posts from C++ and Lua, first over a transport
 * that holds requests until a test answers them, then over Curl against a loopback server. A test
 * queues requests, answers them by URL and steps frames so that the manager sees the answer and
 * then reports, retries or starts waiting work. Results arrive through a Lua listener that fills
 * the global table reports, which the tests read back with Eval. The limits and the post flags are
 * statics of NetManager, so they are set before use and do not belong to one test.
 */
#include "HeldTransport.h"
#include "framework/Register.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/http/CurlTransport.h"
#include "host/http/HttpRouter.h"
#include "host/script/LuaState.h"
#include "net/APIRequestSetting.h"
#include "net/NetManager.h"
#include "net/NetTransport.h"
#include "net/Register.h"
#include "support/HostFixture.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Vossel {
namespace {

using host::http::HttpResponse;

// With three ordinary slots and two extra ones the scenarios stay short: a fourth request of
// ordinary priority already waits, and with five running even a negative priority has to.
class RequestQueueTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        RegisterFrameworkClasses();
        RegisterNetClasses();
        NetManager::MAX_REQUEST_COUNT = 3;
        NetManager::MAX_OVERHEAT_COUNT = 2;
        transport = std::make_shared<HeldTransport>();
        NetTransport::Install(transport);
        lua = std::make_unique<host::script::LuaState>();
        manager = host::GameObject::Create("NetworkManager")->AddComponent<NetManager>();
        // Runs after AddComponent because the script reaches the manager through
        // NetManager.Instance. The listener looks up the global reports on each call, so a test
        // can start a fresh count by assigning a new table without registering again.
        Run(R"(
            reports = {}
            NetManager.Instance:RegisterRcvListener(function(key, result, uid)
                reports[#reports + 1] = { key = key, result = result, uid = uid }
            end)
        )");
    }
    void TearDown() override {
        // The Lua state goes first and the host fixture last, the reverse of SetUp. The transport
        // is installed through a static call, so it is reset here and does not carry over into the
        // next test.
        lua.reset();
        NetTransport::Reset();
        HostTest::TearDown();
    }
    void Run(const std::string& code) { lua->DoString(code, "=test"); }
    // Assigns the expression to the Lua global named value and reads that back as T, so it must be
    // a single expression, and a script's own global of that name would be overwritten.
    template <typename T>
    T Eval(const std::string& expression) {
        Run("value = " + expression);
        return lua->GetTable("_G").Get<T>("value");
    }
    // Sends an empty body to the URL "h/" plus the key, which is the string Answer is later given.
    // The 7 comes back to the listener as uid, and the last argument is the timeout in seconds.
    void Request(const std::string& key, int32_t priority = 1, int32_t retries = 3) {
        manager->RequestAPI("h/", key, "", std::nullopt, std::nullopt, 7, priority, retries, 5);
    }
    // Gives the keys in the order in which the requests started. The tests compare whole vectors,
    // for example p0, d, p2, so they check that order as well as the set of running keys.
    std::vector<std::string> Running() const {
        std::vector<std::string> keys;
        for (const auto& [key, setting] : manager->RequestingDict) {
            keys.push_back(key);
        }
        return keys;
    }

    std::shared_ptr<HeldTransport> transport;
    std::unique_ptr<host::script::LuaState> lua;
    NetManager* manager = nullptr;
};

TEST_F(RequestQueueTest, LimitsOverheatSlotsAndPriorityOrder) {
    for (const char* key : {"a", "b", "c", "d"}) {
        Request(key);
    }
    EXPECT_EQ(Running(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(manager->GetWaitCount(), 1);
    // a, b and c hold the ordinary slots. m1 and m2 take the two extra ones, which makes five, and
    // m3 has to wait, but ahead of d.
    Request("m1", -1);
    Request("m2", -1);
    Request("m3", -1);
    EXPECT_EQ(manager->GetRequestingCount(), 5);
    EXPECT_EQ(manager->GetWaitSetting(0).APIKey(), "m3");  // negative priority sorts first
    // Queued as 5, 0, 2 while m3 (-1) and d (1) already wait. The starts that follow must come as
    // m3, p0, d, p2, p5, which is priority order and not arrival order.
    Request("p5", 5);
    Request("p0", 0);
    Request("p2", 2);
    EXPECT_EQ(manager->GetWaitSetting(99).Priority(), 1);  // out of range: a default record

    // Finishing one of five running leaves four: nothing starts until fewer than three run.
    transport->Answer("h/a", Ok("A"));
    Frames(2);
    EXPECT_EQ(manager->GetRequestingCount(), 4);
    for (const char* key : {"b", "c"}) {
        transport->Answer(std::string("h/") + key, Ok(""));
    }
    Frames(2);
    // With a, b and c gone two requests are left, so exactly one ordinary slot is open and m3
    // takes it.
    EXPECT_EQ(Running(), (std::vector<std::string>{"m1", "m2", "m3"}));
    // Each answer brings the count from three down to two and lets one waiting request in: m1
    // makes room for p0, m2 for d and m3 for p2.
    for (const char* key : {"m1", "m2", "m3"}) {
        transport->Answer(std::string("h/") + key, Ok(""));
        Frames(2);
    }
    EXPECT_EQ(Running(), (std::vector<std::string>{"p0", "d", "p2"}));
    transport->Answer("h/p0", Ok(""));
    Frames(2);
    EXPECT_EQ(Running(), (std::vector<std::string>{"d", "p2", "p5"}));
    // Seven have finished: a, b, c, m1, m2, m3 and p0. The first report is that of a, with the
    // body "A" joined to its key.
    EXPECT_EQ(Eval<int>("#reports"), 7);
    EXPECT_EQ(Eval<std::string>("reports[1].key .. reports[1].result.content"), "aA");
    EXPECT_EQ(Eval<int>("reports[1].result.responseCode"), 200);
    EXPECT_TRUE(Eval<bool>("reports[1].result.is_http and reports[1].result.errorcode == nil"));
    EXPECT_EQ(Eval<int>("reports[1].uid"), 7);
}

// While a key is running, a second request for it is neither sent nor queued, and it gets no
// report of its own. A caller that counts on one report per call would wait in vain.
TEST_F(RequestQueueTest, DuplicateKeyIsDroppedSilently) {
    Request("a");
    Request("a");
    EXPECT_EQ(transport->held.size(), 1u);
    transport->Answer("h/a", Ok("x"));
    Frames(3);
    EXPECT_EQ(Eval<int>("#reports"), 1);
}

// The budget counts attempts in total, the first one included, so 3 means three sends and not
// four. A budget of 0 still sends once. Failures before the last are not reported.
TEST_F(RequestQueueTest, RetriesUntilTheBudgetIsSpentAndReportsOnce) {
    struct Case {
        int32_t budget;
        size_t attempts;
    };
    for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
        transport->held.clear();
        Run("reports = {}");
        Request("k", 1, c.budget);
        for (size_t i = 0; i < c.attempts; ++i) {
            // Answered calls stay in held, so its size is the number of attempts so far. The check
            // comes before Answer, so a retry that never went out stops the test here.
            ASSERT_EQ(transport->held.size(), i + 1) << c.budget;
            transport->Answer("h/k", Failed("could not connect"));
            Frames(2);
        }
        EXPECT_EQ(transport->held.size(), c.attempts) << c.budget;
        EXPECT_EQ(Eval<int>("#reports"), 1);
        // The final failure puts the transport's text in errorcode and an empty string in content.
        // It is not nil, or the Lua concatenation would raise an error.
        EXPECT_EQ(Eval<std::string>("reports[1].result.errorcode .. '|' .. reports[1].result.content"),
                  "could not connect|");
        EXPECT_EQ(Eval<int>("reports[1].result.responseCode"), -1);
        EXPECT_EQ(manager->GetRequestingCount(), 0);
    }
}

// A reply that arrives with status 404 is handled like a lost connection: it uses up the default
// budget of three attempts, and the report has code -1 and no body. The status survives in the
// error text alone.
TEST_F(RequestQueueTest, ErrorStatusIsAFailure) {
    Request("e");
    HttpResponse notFound;
    notFound.status = 404;
    notFound.body = "missing";
    transport->Answer("h/e", notFound);
    Frames(2);
    transport->Answer("h/e", notFound);
    Frames(2);
    transport->Answer("h/e", notFound);
    Frames(2);
    EXPECT_EQ(Eval<int>("reports[1].result.responseCode"), -1);
    EXPECT_EQ(Eval<std::string>("reports[1].result.content"), "");
    EXPECT_NE(Eval<std::string>("reports[1].result.errorcode").find("404"), std::string::npos);
}

TEST_F(RequestQueueTest, OldRequestAfterClearScheduleFreesNoNewerSlot) {
    Request("a");
    manager->ClearSchedule();
    Request("a");  // the slot is free again: a second request of the key runs
    Request("b");
    Request("c");
    Request("d");
    EXPECT_EQ(manager->GetWaitCount(), 1);
    // Published by index because both requests for "a" have the URL "h/a". The first entry is the
    // one sent before ClearSchedule.
    transport->held[0].call->Publish(Ok("old"));
    Frames(2);
    EXPECT_EQ(Eval<int>("#reports"), 1);          // the old one still reports...
    EXPECT_EQ(manager->GetRequestingCount(), 3);  // ...but the newer "a" keeps its slot
    EXPECT_EQ(manager->GetWaitCount(), 1);

    manager->FinishRequest("b", nullptr, true);  // a duped finish frees the slot and reports nothing
    // The freed slot goes to d at once, with no frame in between, and d joins at the end of the
    // start order.
    EXPECT_EQ(Running(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(Eval<int>("#reports"), 1);
}

TEST_F(RequestQueueTest, UrlsCarryKeyAndEscapedQuery) {
    struct Case {
        std::string base;
        std::optional<TextDictionary> query;
        std::string expected;
    };
    // A base that already contains a question mark gets its query joined with an ampersand. An
    // empty dictionary still adds the question mark, while no dictionary adds nothing. Keys come
    // out sorted, a space becomes a plus, and escapes use lower-case hex per UTF-8 byte, so é
    // gives two of them.
    const std::vector<Case> cases = {
        {"a/", TextDictionary{{"x", "1 2"}}, "a/b?x=1+2"},
        {"a?k=v&", TextDictionary{{"x", "1 2"}}, "a?k=v&b&x=1+2"},
        {"a/", std::nullopt, "a/b"},
        {"a/", TextDictionary{}, "a/b?"},
        {"a/", TextDictionary{{"z", "é"}, {"q", "@&=/~*"}}, "a/b?q=%40%26%3d%2f~*&z=%c3%a9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(APIRequestSetting(c.base, "b", "", c.query, std::nullopt, 0, 1, 3, 5).SVRUrl(), c.expected);
    }
}

TEST_F(RequestQueueTest, ScriptsQueueAndReadRecords) {
    Run(R"(
        local net = NetManager.Instance
        net:RequestAPI("h/", "s", "", { v = "a b" }, nil, 3, 1, 2, 9)
        local record = net:GetRequestSetting(0)
        seen = record.SVRUrl .. "|" .. record.APIKey .. "|" .. record.RetryTimes .. "|" .. record.OutTime
        limit = NetManager.MAX_REQUEST_COUNT
    )");
    EXPECT_EQ(Eval<std::string>("seen"), "h/s?v=a+b|s|2|9");
    EXPECT_EQ(Eval<int>("limit"), 3);
    EXPECT_EQ(transport->held.at(0).request.timeoutSeconds, 9);
    transport->Answer("h/s?v=a+b", Ok("hi"));
    Frames(2);
    EXPECT_EQ(Eval<std::string>("reports[1].result.content"), "hi");
    EXPECT_EQ(Eval<int>("reports[1].uid"), 3);
}

// A post with a callback is refused while another post is in flight, and the refusal is the text
// "wait" passed to that callback straight away. Later the callback gets "success" or the error
// text.
TEST_F(RequestQueueTest, OnePostWithACallbackAtATime) {
    Run(R"(
        answers = {}
        first = function(text) answers[#answers + 1] = "first:" .. text end
        second = function(text) answers[#answers + 1] = "second:" .. text end
    )");
    auto callback = [&](const char* name) { return lua->GetTable("_G").Get<host::script::Function>(name); };
    // The flag is static and may still be set from an earlier post, which would make the first
    // callback post below answer "wait".
    NetManager::s_postWaiting = false;
    NetManager::PostData("t/1", "message=caf\xc3\xa9", callback("first"), manager);
    NetManager::PostData("t/2", "message=2", callback("second"), manager);
    NetManager::PostData("t/3", "message=3", {}, manager);  // no callback: never refused
    NetManager::PostData("t/4", "message=4", {}, nullptr);  // no component: nothing is sent
    EXPECT_EQ(transport->urls(), (std::vector<std::string>{"t/1", "t/3"}));
    // The body is sent as ASCII: é takes two bytes in the source string but becomes one question
    // mark, so the replacement works per character and not per byte.
    EXPECT_EQ(transport->held[0].request.body, "message=caf?");
    EXPECT_EQ(transport->held[0].request.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(transport->held[0].request.timeoutSeconds, 15);
    EXPECT_EQ(Eval<std::string>("table.concat(answers, ',')"), "second:wait");

    transport->Answer("t/1", Failed("refused"));
    Frames(2);
    // t/3 has no callback but shares the flag, so the end of t/1 does not clear it. New callback
    // posts are refused until t/3 is done as well.
    EXPECT_TRUE(NetManager::s_postWaiting);  // the post started last is still in flight
    transport->Answer("t/3", Ok(""));
    Frames(2);
    EXPECT_FALSE(NetManager::s_postWaiting);
    EXPECT_EQ(Eval<std::string>("table.concat(answers, ',')"), "second:wait,first:refused");
    NetManager::PostData("t/5", "x", callback("second"), manager);
    transport->Answer("t/5", Ok(""));
    Frames(2);
    EXPECT_EQ(Eval<std::string>("answers[3]"), "second:success");
}

// A post is started on a component whose object is destroyed before the answer comes. It must
// still run to its end, or s_postWaiting would stay true and later callback posts would be
// answered with "wait".
TEST_F(RequestQueueTest, APostEndsWhenItsHostIsDestroyedMidway) {
    Run(R"(
        answers = {}
        later = function(text) answers[#answers + 1] = text end
    )");
    NetManager::s_postWaiting = false;
    host::Ref<host::GameObject> holder = host::GameObject::Create("Holder");
    NetManager::PostData("t/1", "message=1", {}, holder->AddComponent<NetManager>());
    host::World::Instance().Destroy(holder.get());
    Frames(1);
    // The answer comes after the frame in which the holder went away, so whatever completes the
    // post cannot depend on that component being alive.
    transport->Answer("t/1", Failed("refused"));
    Frames(1);
    EXPECT_FALSE(NetManager::s_postWaiting);
    EXPECT_EQ(NetManager::s_postError, "refused");
    NetManager::PostData("t/2", "message=2", lua->GetTable("_G").Get<host::script::Function>("later"), manager);
    EXPECT_EQ(transport->urls(), (std::vector<std::string>{"t/1", "t/2"})) << "the later post was not sent";
    transport->Answer("t/2", Ok(""));
    Frames(2);
    EXPECT_EQ(Eval<std::string>("table.concat(answers, ',')"), "success");
}

// Multipart bodies are built when a data section is given. File sections come first and the data
// section last, and the text argument is then left out.
TEST_F(RequestQueueTest, FormSectionsReplaceTheBodyText) {
    const host::http::FormSection file{"f", "a\".txt", "text/plain", "data"};
    const host::http::FormSection data{"d", std::nullopt, std::nullopt, "v"};
    manager->RequestAPI("h/", "form", "ignored", std::nullopt, std::nullopt, 5, 1, 1, 5, std::vector{file}, data);
    manager->RequestAPI("h/", "plain", "text", std::nullopt, std::nullopt, 5, 1, 1, 5, std::vector{file});
    ASSERT_EQ(transport->held.size(), 2u);
    const auto& form = transport->held[0].request;
    ASSERT_TRUE(form.contentType.has_value());
    // The boundary is read back from the header and not fixed in the test, so the body below is
    // checked against the value that was really announced. A quote in a file name is written as
    // %22 to keep it from ending the quoted field.
    const std::string boundary = form.contentType->substr(std::string("multipart/form-data; boundary=").size());
    EXPECT_EQ(boundary.size(), 40u);
    EXPECT_EQ(form.body, "\r\n--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"f\"; filename=\"a%22.txt\"\r\n"
                             "Content-Type: text/plain\r\n\r\ndata\r\n--" +
                             boundary + "\r\nContent-Disposition: form-data; name=\"d\"\r\n\r\nv\r\n--" + boundary +
                             "--");
    // Without a data section no sections are built: the body text goes as it is.
    EXPECT_EQ(transport->held[1].request.body, "text");
    EXPECT_FALSE(transport->held[1].request.contentType.has_value());
}

// Against a real server: what goes on the wire for each kind of request.
class RequestWireTest : public RequestQueueTest {
protected:
    // The base fixture has already installed the held transport. Installing this one afterwards
    // replaces it, so the requests of these tests go over a real socket.
    void SetUp() override {
        RequestQueueTest::SetUp();
        network = std::make_shared<host::http::CurlTransport>();
        NetTransport::Install(network);
    }
    // The count is the total since the test began, not the number of new reports, hence 3 and then
    // 5 below. Deliver comes before the frame so that finished transfers can be handled in that
    // same frame.
    void Await(int reports) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Eval<int>("#reports") < reports && std::chrono::steady_clock::now() < deadline) {
            network->Deliver();
            Frames(1);
        }
        // An exact match, so surplus reports fail too. ASSERT leaves this helper but not the test
        // that called it.
        ASSERT_EQ(Eval<int>("#reports"), reports);
    }

    vossel::testing::LoopbackHttpServer server;
    std::shared_ptr<host::http::CurlTransport> network;
};

TEST_F(RequestWireTest, GetPostAndFormBodies) {
    server.Handle([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/missing") {
            response.status = 404;
        }
        response.set_content("echo:" + request.body, "text/plain");
    });
    // The same headers go with an empty body and with "{}". The empty one is sent as GET and drops
    // them, while the other carries both.
    const TextDictionary headers = {{"X-Token", "t"}, {"content-type", "application/json"}};
    manager->RequestAPI(server.Url("/"), "get", "", std::nullopt, headers, 1, 1, 1, 5);
    manager->RequestAPI(server.Url("/"), "json", "{}", std::nullopt, headers, 2, 1, 1, 5);
    manager->RequestAPI(server.Url("/"), "plain", "body", std::nullopt, std::nullopt, 3, 1, 1, 5);
    Await(3);
    manager->RequestAPI(server.Url("/"), "missing", "", std::nullopt, std::nullopt, 4, 1, 1, 5);
    const host::http::FormSection file{"f", "a.txt", "text/plain", "data"};
    manager->RequestAPI(server.Url("/"), "form", "ignored", std::nullopt, std::nullopt, 5, 1, 1, 5, std::vector{file},
                        host::http::FormSection{"d", std::nullopt, std::nullopt, "v"});
    Await(5);

    // Kept by target because concurrent requests may reach the server in any order. A repeated
    // target would overwrite the earlier entry.
    std::map<std::string, vossel::testing::LoopbackHttpServer::Seen> seen;
    for (const auto& request : server.requests()) {
        seen[request.target] = request;
    }
    EXPECT_EQ(seen["/get"].method, "GET");
    EXPECT_FALSE(seen["/get"].headers.contains("X-Token"));
    EXPECT_EQ(seen["/json"].headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(seen["/json"].headers.find("X-Token")->second, "t");
    EXPECT_EQ(seen["/json"].body, "{}");
    // Curl adds a form content type to a posted body by default. A body without a given type must
    // go out with no such header.
    EXPECT_FALSE(seen["/plain"].headers.contains("Content-Type"));
    EXPECT_EQ(seen["/plain"].body, "body");

    // Reports follow the order of completion, which a real network does not fix, so they are
    // indexed by key before they are read.
    Run(R"(
        byKey = {}
        for _, r in ipairs(reports) do byKey[r.key] = r.result end
    )");
    EXPECT_EQ(Eval<std::string>("byKey.plain.content"), "echo:body");
    EXPECT_EQ(Eval<int>("byKey.plain.responseCode"), 200);
    EXPECT_EQ(Eval<int>("byKey.missing.responseCode"), -1);
    EXPECT_NE(Eval<std::string>("byKey.missing.errorcode").find("404"), std::string::npos);
}

}  // namespace
}  // namespace Vossel
