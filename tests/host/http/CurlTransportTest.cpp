/*
 * Runs the curl transport against servers on the loopback interface and checks the bytes it sends,
 * the responses and error texts it gives back, its certificate and redirect rules, and how it
 * shuts down. A request is carried out on a worker while the test goes on, and its result reaches
 * the call only when a frame is stepped. Most tests therefore start a call and pass it to Finish,
 * which steps frames until the call has ended. The fixture makes a new transport for each test and
 * drops it before the base fixture is torn down. Network waits run in real time, whatever the game
 * clock says.
 */
#include "host/core/Random.h"
#include "host/core/SocketWaits.h"
#include "host/http/CurlTransport.h"
#include "host/http/HttpRouter.h"
#include "host/http/Multipart.h"
#include "support/HostFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/RawLoopbackServer.h"
#include "support/TestCertificates.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace host::http {
namespace {

using vossel::testing::LoopbackHttpServer;
using vossel::testing::RawLoopbackServer;
using vossel::testing::TestCertificates;
using Scheme = LoopbackHttpServer::Scheme;

// The longest Finish waits by the wall clock; a call that never ends then fails its test instead
// of hanging the run.
constexpr auto kPatience = std::chrono::seconds(10);

// Linux lists one directory entry per thread of the process here, so counting entries counts
// threads.
size_t ThreadCount() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

class CurlTransportTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The transport trusts the test root certificate, which lets the HTTPS servers of these
        // tests pass verification.
        transport_ =
            std::make_shared<CurlTransport>(CurlTransport::Options{TestCertificates::Shared().rootFile().string()});
        DeliverEachFrame(transport_);
    }

    void TearDown() override {
        // Goes before the base teardown, so that the transport ends while the rest of the fixture
        // is still up.
        transport_.reset();
        HostTest::TearDown();
    }

    HttpCallPtr Start(HttpRequest request) { return transport_->Start(std::move(request)); }
    HttpCallPtr Get(std::string url) { return Start({.url = std::move(url)}); }

    // Steps frames until the call has ended; waits on the socket, not on game time.
    HttpResponse Finish(const HttpCallPtr& call) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (call->inFlight() && std::chrono::steady_clock::now() < deadline) {
            // Stepping a frame is what delivers a finished result. The short sleep leaves the
            // worker time to run between frames.
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // An ASSERT cannot be used here, because it returns without a value and this function has
        // to return a response.
        EXPECT_FALSE(call->inFlight());
        return call->response();
    }

    std::shared_ptr<CurlTransport> transport_;
};

TEST_F(CurlTransportTest, ResponseArrivesInALaterFrameWithStatusBodyAndHeaders) {
    LoopbackHttpServer server;
    server.Handle([](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Reply", "yes");
        response.set_content("hello", "text/plain");
    });
    int completions = 0;
    // By the time the completion runs, the call has already ended and its response is filled in.
    auto call = transport_->Start({.url = server.Url("/a")}, [&](const HttpCall& done) {
        EXPECT_FALSE(done.inFlight());
        EXPECT_EQ(done.response().body, "hello");
        ++completions;
    });
    EXPECT_TRUE(call->inFlight());
    // Gives the reply ample time to arrive. The call must still be in flight afterwards, since no
    // frame has been stepped.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(call->inFlight()) << "results wait for a frame";
    const HttpResponse response = Finish(call);
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello");
    // Two spellings of the name, neither of them the one the server sent, show that the look-up
    // ignores case.
    ASSERT_TRUE(FindHeader(response.headers, "x-REPLY"));
    EXPECT_EQ(*FindHeader(response.headers, "x-reply"), "yes");
    EXPECT_EQ(completions, 1);
}

TEST_F(CurlTransportTest, RequestsGoOutAsWritten) {
    RawLoopbackServer server;
    const std::string big(200'000, 'x');  // large enough that a client would ask to continue
    // The double slash and the second question mark must arrive untouched, and no content type is
    // given, so none may be added.
    Finish(Start({.method = "POST", .url = server.Url("/api//v1?a=1?b=2"), .body = big}));
    Finish(Start({.method = "POST",
                  .url = server.Url("/typed"),
                  .headers = {{"X-One", "1"}, {"X-Two", "2"}},
                  .contentType = "application/json",
                  .body = "{}"}));
    HttpRequest form{.method = "POST", .url = server.Url("/form")};
    Random random(1);
    // The image bytes end in a zero byte, so the explicit length of 7 is needed to keep it. The
    // second section has neither a file name nor a type.
    const std::vector<FormSection> sections = {{"shot", "a.png", "image/png", std::string("\x89PNG\r\n\0", 7)},
                                               {"data", std::nullopt, std::nullopt, "k=v"}};
    ASSERT_TRUE(SetFormBody(form, sections, random));
    // Type and body are copied first because the form is moved into Start.
    const std::string formType = *form.contentType;
    const std::string formBody = form.body;
    Finish(Start(std::move(form)));
    Finish(Get(server.Url("/get")));

    // Each request was finished before the next was started, so the indices below follow the order
    // of the calls.
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 4u);
    // The head keeps the line break after its last header, so that header can be matched with its
    // "\r\n" like the others. The body starts after all four separator bytes.
    const auto head = [](const std::string& request) { return request.substr(0, request.find("\r\n\r\n") + 2); };
    const auto body = [](const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); };
    EXPECT_TRUE(seen[0].starts_with("POST /api//v1?a=1?b=2 HTTP/1.1\r\n")) << head(seen[0]);
    // For a POST, curl would add a form content type of its own, and for a large body an Expect
    // header; neither may show up.
    EXPECT_EQ(head(seen[0]).find("Content-Type"), std::string::npos) << head(seen[0]);
    EXPECT_EQ(head(seen[0]).find("Expect"), std::string::npos) << head(seen[0]);
    EXPECT_EQ(body(seen[0]), big);
    // Matching both lines as one string also checks that the headers keep their order with nothing
    // between them.
    EXPECT_NE(head(seen[1]).find("X-One: 1\r\nX-Two: 2\r\n"), std::string::npos) << head(seen[1]);
    EXPECT_NE(head(seen[1]).find("Content-Type: application/json\r\n"), std::string::npos) << head(seen[1]);
    EXPECT_EQ(body(seen[1]), "{}");
    EXPECT_NE(head(seen[2]).find("Content-Type: " + formType + "\r\n"), std::string::npos) << head(seen[2]);
    EXPECT_EQ(body(seen[2]), formBody);
    EXPECT_TRUE(seen[3].starts_with("GET /get HTTP/1.1\r\n"));
    EXPECT_TRUE(body(seen[3]).empty());
}

TEST_F(CurlTransportTest, FailuresHaveTextsWithoutAddressesAndOnlyA404Says404) {
    LoopbackHttpServer server;
    server.Handle([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/missing") {
            response.status = 404;
            response.set_content("gone", "text/plain");
        } else if (request.path == "/broken") {
            response.status = 500;
            response.set_content("oops", "text/plain");
        } else if (request.path == "/short") {
            // The server promises 100 bytes and sends 10, so the status line is fine and only the
            // length shows the failure.
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("0123456789", 10);
                return false;  // the connection closes 90 bytes early
            });
        }
    });
    int closedPort = 0;
    {
        // This server lives just long enough to learn a port number. After the block nothing
        // listens there, and connecting to it fails.
        LoopbackHttpServer closed;
        closedPort = closed.port();
    }
    const std::string missingFile = (std::filesystem::temp_directory_path() / "vossel-no-such-file.txt").string();
    struct Case {
        std::string url;
        std::string expected;
        Headers headers;
    };
    // A missing file reads as 404 whether it is named by path or by URL, the same as a missing
    // page on a server. The last case has a line break inside a header value, which would
    // otherwise put a second header into the request.
    const std::vector<Case> cases = {
        {server.Url("/missing"), "404"},
        {missingFile, "404"},
        {"file://" + missingFile, "404"},
        {server.Url("/broken"), "500"},
        {server.Url("/short"), "ended early"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", "could not connect"},
        {"http://[::1", "malformed"},
        {"gopher://127.0.0.1/", "unsupported"},
        {server.Url("/header"), "invalid request header", {{"X-Evil", "a\r\nX-Injected: 1"}}},
    };
    for (const auto& c : cases) {
        const HttpResponse response = Finish(Start({.url = c.url, .headers = c.headers}));
        SCOPED_TRACE(c.url);
        EXPECT_FALSE(response.ok());
        // A failed call hands over no body: neither the texts sent with 404 and 500 nor the ten
        // bytes that came before the connection closed.
        EXPECT_TRUE(response.body.empty());
        EXPECT_NE(response.error.find(c.expected), std::string::npos) << response.error;
        EXPECT_EQ(response.error.find("not found"), std::string::npos) << response.error;
        // Neither port may appear in the text, so the message does not give away where the request
        // went.
        EXPECT_EQ(response.error.find(std::to_string(server.port())), std::string::npos) << response.error;
        EXPECT_EQ(response.error.find(std::to_string(closedPort)), std::string::npos) << response.error;
        EXPECT_EQ(response.error.find("127.0.0.1"), std::string::npos) << response.error;
        // Callers can tell a missing resource by looking for "404", so no other failure may
        // contain it.
        if (c.expected != "404") {
            EXPECT_EQ(response.error.find("404"), std::string::npos) << response.error;
        }
    }
    const auto seen = server.requests();
    // The request with the bad header must be stopped before it is sent, not merely reported as
    // failed.
    EXPECT_TRUE(std::none_of(seen.begin(), seen.end(), [](const auto& s) { return s.target == "/header"; }));
}

TEST_F(CurlTransportTest, ARequestKeptToItsHostFollowsRedirectsThereOnly) {
    LoopbackHttpServer other;
    LoopbackHttpServer server;
    server.Handle([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/hop") {
            response.set_redirect(server.Url("/here"));
        } else if (request.path == "/away") {
            response.set_redirect("http://localhost:" + std::to_string(other.port()) + "/there");
        } else {
            response.set_content("arrived", "text/plain");
        }
    });
    EXPECT_EQ(Finish(Start({.url = server.Url("/hop"), .sameHostRedirects = true})).body, "arrived");
    EXPECT_EQ(Finish(Start({.url = server.Url("/away"), .sameHostRedirects = true})).error, "redirect refused");
    // Has to come before the unrestricted request below, which does reach the other server.
    EXPECT_TRUE(other.requests().empty()) << "a request reached the other host";
    EXPECT_EQ(Finish(Start({.url = server.Url("/away")})).body, "ok") << "other requests follow where they are sent";
}

TEST_F(CurlTransportTest, ABodyPastItsLimitFailsWithOrWithoutADeclaredLength) {
    constexpr size_t kLimit = 100000;
    LoopbackHttpServer server;
    server.Handle([](const httplib::Request& request, httplib::Response& response) {
        // The test names the size in the query, so one handler serves all the cases.
        const size_t size = std::stoul(request.get_param_value("size"));
        if (request.path == "/sized") {
            response.set_content(std::string(size, 'x'), "text/plain");
            return;
        }
        // No declared length: only counting the bytes as they come shows the size.
        response.set_chunked_content_provider("text/plain",
                                              [size, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                                  // Sends at most 16384 bytes per call, and the lambda
                                                  // keeps the running total between calls. For 100000
                                                  // bytes that makes six full pieces, 98304 in all,
                                                  // and a last one of 1696.
                                                  const size_t piece = std::min<size_t>(size - sent, 16384);
                                                  sink.write(std::string(piece, 'x').data(), piece);
                                                  sent += piece;
                                                  // Without this the chunked body would have no end
                                                  // and the client would go on waiting.
                                                  if (sent == size) {
                                                      sink.done();
                                                  }
                                                  return true;
                                              });
    });
    struct Case {
        std::string path;
        size_t size;
        size_t limit;
        bool taken;
    };
    // The limit itself is still accepted and one byte more is not. A limit of 0 means no limit:
    // the last case takes 4000000 bytes.
    const std::vector<Case> cases = {
        {"/sized", kLimit, kLimit, true},         {"/sized", kLimit + 1, kLimit, false},
        {"/chunked", kLimit, kLimit, true},       {"/chunked", kLimit + 1, kLimit, false},
        {"/chunked", 40 * kLimit, kLimit, false}, {"/sized", 40 * kLimit, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " of " + std::to_string(c.size) + " against " + std::to_string(c.limit));
        const HttpResponse response =
            Finish(Start({.url = server.Url(c.path + "?size=" + std::to_string(c.size)), .maxBodyBytes = c.limit}));
        if (c.taken) {
            EXPECT_TRUE(response.ok()) << response.error;
            EXPECT_EQ(response.body.size(), c.size);
        } else {
            EXPECT_EQ(response.error, kBodyTooLargeError);
            // The part received before the limit was passed is dropped, not returned as a
            // shortened body.
            EXPECT_TRUE(response.body.empty());
        }
    }
}

TEST_F(CurlTransportTest, FilesAreReadByPathOrUrl) {
    const auto path = std::filesystem::temp_directory_path() / "vossel http file test.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // first read.
    std::ofstream(path) << "local bytes";
    std::string fileUrl = "file://" + path.string();
    // Replaces one space per turn. The loop ends because the inserted "%20" contains no space.
    for (size_t space = fileUrl.find(' '); space != std::string::npos; space = fileUrl.find(' ')) {
        fileUrl.replace(space, 1, "%20");
    }
    const auto relative = std::filesystem::relative(path);
    // The absolute path, the file URL and a path relative to the working directory must all read
    // the same file, and each reports status 200 as a server would.
    for (const std::string& url : {path.string(), fileUrl, relative.string()}) {
        const HttpResponse response = Finish(Get(url));
        EXPECT_TRUE(response.ok()) << url << ": " << response.error;
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "local bytes");
    }
    std::filesystem::remove(path);
}

TEST_F(CurlTransportTest, StalledServerTimesOutAndAbortEndsACall) {
    LoopbackHttpServer server;
    server.Stall();
    const auto started = std::chrono::steady_clock::now();
    auto timed = Start({.method = "POST", .url = server.Url("/slow"), .body = "x", .timeoutSeconds = 0.3});
    const HttpResponse response = Finish(timed);
    // Shows that the timeout counts real time. Finish steps frames far faster than they would pass
    // in play, and 18 frames of 1/60 s already make 0.3 s of game time. The bound is a little
    // under 300 ms to allow for coarse timing.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
    EXPECT_EQ(response.error, "the request timed out");
    // No status line ever came, and -1 stands for that.
    EXPECT_EQ(response.status, -1);

    auto aborted = Get(server.Url("/held"));
    while (server.stalledCount() < 1) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(SocketWaits::Any()) << "a stepped clock keeps to real time while the request is out";
    aborted->Abort();
    // Abort only asks for the end. Like any other result, it reaches the call in a later frame.
    EXPECT_TRUE(aborted->inFlight());
    Frames(1);
    EXPECT_EQ(Finish(aborted).error, HttpCall::kAbortedError);
    // The worker lets go of the request in its own time and needs no frame for it, so this loop
    // waits without stepping any.
    while (transport_->activeCount() > 0) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(SocketWaits::Any());
}

TEST_F(CurlTransportTest, ShutdownWithRequestsInFlightEndsThemWithoutCompletions) {
    LoopbackHttpServer server;
    server.Stall();
    bool completed = false;
    std::vector<HttpCallPtr> calls;
    for (int i = 0; i < 3; ++i) {
        calls.push_back(transport_->Start({.url = server.Url("/held"), .timeoutSeconds = 30},
                                          [&](const HttpCall&) { completed = true; }));
    }
    // All three requests must have reached the server, so that the transport is destroyed while
    // they are really waiting for replies.
    while (server.stalledCount() < 3) {
        std::this_thread::yield();
    }
    const auto started = std::chrono::steady_clock::now();
    // Dropping this pointer has to run the destructor, so nothing else, the frame delivery
    // included, may keep the transport alive.
    transport_.reset();
    // The calls have timeouts of 30 s, so finishing within 2 s shows that shutdown cuts them off
    // and does not wait for them.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    // Steps a frame with the transport gone, in case a completion had been left waiting for one.
    Frames(1);
    for (const auto& call : calls) {
        EXPECT_FALSE(call->inFlight());
        EXPECT_EQ(call->response().error, CurlTransport::kShutDownError);
    }
    EXPECT_FALSE(completed);
}

TEST_F(CurlTransportTest, ManyRequestsShareOneWorker) {
    LoopbackHttpServer server;
    Finish(Get(server.Url("/warm")));  // the server's threads are all there now
    const size_t threadsBefore = ThreadCount();
    std::vector<HttpCallPtr> calls;
    for (int i = 0; i < 40; ++i) {
        calls.push_back(Get(server.Url("/n" + std::to_string(i))));
    }
    // Forty requests are under way here, and a thread for each would show as 40 more than before.
    EXPECT_EQ(ThreadCount(), threadsBefore);
    for (const auto& call : calls) {
        EXPECT_TRUE(Finish(call).ok());
    }
    // The forty requests and the one sent to warm up.
    EXPECT_EQ(server.requests().size(), 41u);
}

// Adds nothing to the fixture; it only gathers the TLS tests under a name of their own.
class CurlTlsTest : public CurlTransportTest {};

TEST_F(CurlTlsTest, CheckSeesTheVerifiedChainAndDecides) {
    LoopbackHttpServer server(Scheme::Https);
    const auto& certificates = TestCertificates::Shared();
    std::vector<Certificate> chain;
    std::string host;
    bool accept = true;
    // Host and chain are stored by reference from the worker, so they are read only after Finish
    // has returned.
    const CertificateCheck check = [&](const std::string& h, const std::vector<Certificate>& c) {
        host = h;
        chain = c;
        return accept;
    };
    const HttpResponse response = Finish(Start({.url = server.Url("/secure"), .certificateCheck = check}));
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, "ok");
    EXPECT_EQ(host, "127.0.0.1");
    // The chain runs from the server's own certificate through the intermediate to the root, with
    // the root included.
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0].der, certificates.serverDer());
    EXPECT_EQ(chain[1].der, certificates.intermediateDer());
    EXPECT_EQ(chain[2].der, certificates.rootDer());
    // 256 bytes are a 2048-bit modulus, without a leading zero byte. The exponent bytes 01 00 01
    // are 65537, highest byte first.
    EXPECT_EQ(chain[0].rsaModulus.size(), 256u);
    EXPECT_EQ(chain[2].rsaExponent, std::string("\x01\x00\x01", 3));

    // The check reads this flag by reference, so the same function now refuses. The same server
    // was accepted a moment ago, and that must not carry over to the next request.
    accept = false;
    const size_t before = server.requests().size();
    const HttpResponse refused =
        Finish(Start({.method = "POST", .url = server.Url("/secret"), .body = "pin", .certificateCheck = check}));
    EXPECT_EQ(refused.error, "the server certificate was refused");
    EXPECT_EQ(server.requests().size(), before) << "nothing is sent to a refused server";
}

TEST_F(CurlTlsTest, UntrustedServerFailsBeforeTheCheck) {
    LoopbackHttpServer server(Scheme::Https);
    // Made without the test root, so this transport cannot build a trusted chain for the server's
    // certificate.
    auto systemRoots = std::make_shared<CurlTransport>();
    DeliverEachFrame(systemRoots);
    bool asked = false;
    const HttpResponse response = Finish(systemRoots->Start(
        {.url = server.Url("/"), .certificateCheck = [&](const std::string&, const std::vector<Certificate>&) {
             asked = true;
             return true;
         }}));
    EXPECT_FALSE(response.ok());
    // The check can only narrow what verification has already accepted. Here it would say yes, but
    // it is never asked.
    EXPECT_FALSE(asked);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CurlTlsTest, RedirectsAreCheckedAtEachHopAndNeverLeaveTls) {
    LoopbackHttpServer plain;
    LoopbackHttpServer secure(Scheme::Https);
    secure.Handle([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/hop") {
            // Leads back to the same server under another name, so the check must be asked again
            // with the new host.
            response.set_redirect("https://localhost:" + std::to_string(secure.port()) + "/final");
        } else if (request.path == "/down") {
            response.set_redirect(plain.Url("/plain"));
        } else {
            response.set_content("arrived", "text/plain");
        }
    });
    std::vector<std::string> hosts;  // the check runs on the worker, one hop after the other
    const CertificateCheck check = [&](const std::string& host, const std::vector<Certificate>& chain) {
        hosts.push_back(host + " " + std::to_string(chain.size()));
        return true;
    };
    const HttpResponse hopped = Finish(Start({.url = secure.Url("/hop"), .certificateCheck = check}));
    EXPECT_EQ(hopped.body, "arrived");
    // One entry per hop in order, each with the full chain of three certificates.
    EXPECT_EQ(hosts, (std::vector<std::string>{"127.0.0.1 3", "localhost 3"}));

    // This request does not ask to be kept to its host, so the refusal comes from leaving TLS
    // alone.
    const HttpResponse down = Finish(Start({.url = secure.Url("/down"), .certificateCheck = check}));
    EXPECT_EQ(down.error, "redirect refused");
    EXPECT_TRUE(plain.requests().empty());
}

TEST_F(CurlTlsTest, CapKeepsTheConnectionAtTls12) {
    LoopbackHttpServer server(Scheme::Https);
    std::vector<int> versions;
    server.Handle([&](const httplib::Request& request, httplib::Response& response) {
        // The version is read from the server's end of the connection, so it is the one really
        // agreed on.
        versions.push_back(SSL_version(request.ssl));
        response.set_content("ok", "text/plain");
    });
    Finish(Get(server.Url("/")));
    Finish(Start({.url = server.Url("/"), .capTls12 = true}));
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0], TLS1_3_VERSION);
    // The second request must not reuse the open TLS 1.3 connection of the first, or the cap would
    // have no effect.
    EXPECT_EQ(versions[1], TLS1_2_VERSION);
}

// A transport held by a static made before any transport existed goes last at exit, after the socket-wait list
// its destructor leaves: the list must still be there. Run in a fresh process so that this static comes first.
TEST(CurlTransportExitTest, AStaticTransportLeavesCleanlyAtExit) {
    if (std::getenv("VOSSEL_EMULATED")) {
        GTEST_SKIP() << "a fresh process of the test is a foreign binary that the emulator cannot start";
    }
    // In this style the child process starts the test binary afresh instead of going on from a
    // fork, so no earlier test has made a transport in it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit runs the destructors of statics, which is the step under test. A crash there would
    // change the exit status and fail the expectation.
    EXPECT_EXIT(
        {
            static std::unique_ptr<CurlTransport> held;
            held = std::make_unique<CurlTransport>();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace host::http
