// A content server on loopback that publishes what no honest one would: the client refuses it and keeps what it has.
#include "framework/FrameworkFixture.h"
#include "framework/GameManager.h"
#include "framework/RecordingLauncher.h"
#include "framework/Settings.h"
#include "framework/ZipBundle.h"
#include "net/ContentDownload.h"
#include "net/DownloadManager.h"
#include "net/NetTransport.h"
#include "net/Register.h"
#include "support/RawLoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

namespace fs = std::filesystem;
using vossel::testing::RawLoopbackServer;

constexpr auto kPatience = std::chrono::seconds(20);

class HostileContentTest : public vossel::testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Vossel::RegisterNetClasses();
        Vossel::DownloadManager::Reset();
        Vossel::NetTransport::Reset();
        Vossel::Settings::Install({{"DevAddressPrefix", "127.0.0.1"}});  // plain HTTP to the loopback server
        Vossel::ContentDownload::Install();
        Ship(vossel::testing::RecordingLauncher());
        Boot();
        ASSERT_TRUE(FramesUntil("started == true", 200));
        game_ = AppFacade::Instance().GetManager<Vossel::GameManager>("GameManager");
        data_ = Vossel::Util::DataPath();
    }
    void TearDown() override {
        Vossel::GameManager::SetContentLinks({});
        Vossel::DownloadManager::Reset();
        Vossel::NetTransport::Reset();
        Vossel::Settings::Install(nlohmann::json::object());
        FrameworkTest::TearDown();
    }

    static std::string Line(const std::string& name, const std::string& body, int64_t size) {
        return name + "|" + Vossel::Util::md5(body) + "|" + std::to_string(size) + "|false\n";
    }
    // A server of files by path (the query left out); a path mapped to "->URL" redirects there. It keeps request
    // lines as sent, as content requests carry two queries.
    static std::unique_ptr<RawLoopbackServer> Serve(std::map<std::string, std::string> files) {
        return std::make_unique<RawLoopbackServer>([files = std::move(files)](const std::string& request) {
            const size_t start = request.find(' ') + 1;
            const std::string target = request.substr(start, request.find(' ', start) - start);
            const auto found = files.find(target.substr(0, target.find('?')));
            if (found == files.end()) {
                return RawLoopbackServer::Reply(404, "");
            }
            if (found->second.starts_with("->")) {
                return "HTTP/1.1 302 Found\r\nLocation: " + found->second.substr(2) +
                       "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            }
            return RawLoopbackServer::Reply(200, found->second);
        });
    }
    // Steps frames on the real clock until an event starting with `prefix` arrived; answers its frame number.
    int AwaitEvent(const std::string& prefix) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (int frame = 0; std::chrono::steady_clock::now() < deadline; ++frame) {
            if (Eval("(function() for _, e in ipairs(events) do if e:sub(1, " + std::to_string(prefix.size()) +
                     ") == '" + prefix + "' then return true end end return false end)()") == "true") {
                return frame;
            }
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << "no " << prefix << " in " << Events();
        return -1;
    }
    std::string Events() { return Eval("table.concat(events, ';')"); }
    void Verify(const RawLoopbackServer& server, const std::string& key, bool downloadInstantly) {
        game_->VerifyResource(server.Url("/"), "p/", data_, "list.txt", key, downloadInstantly, true, false);
    }

    Vossel::GameManager* game_ = nullptr;
    std::string data_;
};

TEST_F(HostileContentTest, ALongListIsCheckedOverSeveralFramesAndMakesNoFolders) {
    constexpr int kLines = 20000;
    std::string list;
    for (int i = 0; i < kLines; ++i) {
        list += Line("d" + std::to_string(i) + "/f.txt", "x", 1);
    }
    const auto server = Serve({{"/p/list.txt", list}});
    Verify(*server, "long", false);
    const int arrived = AwaitEvent("md5_ready");
    const int checked = AwaitEvent("OnResVerify");
    EXPECT_NE(Events().find("OnResVerify:long,[20000 files]"), std::string::npos) << Events();
    EXPECT_GT(checked, arrived) << "the whole list was checked in the frame it arrived";
    EXPECT_FALSE(fs::exists(data_ + "p/d0")) << "a folder was made for a file that was not written";
}

TEST_F(HostileContentTest, ANegativeSizeIsAMalformedLine) {
    const auto server = Serve({{"/p/list.txt", Line("good.txt", "good", 4) + Line("negative.txt", "bad", -3)}});
    Verify(*server, "sizes", false);
    AwaitEvent("OnResVerify");
    EXPECT_NE(Events().find("OnResVerify:sizes,[p/good.txt]"), std::string::npos) << Events();
}

TEST_F(HostileContentTest, ARedirectIsFollowedOnlyOnTheSameHost) {
    const auto other = Serve({{"/moved.txt", "moved"}});
    const auto server = Serve({{"/p/list.txt", Line("same.txt", "here", 4) + Line("away.txt", "moved", 5)},
                               {"/p/same.txt", "->/p/real.txt"},
                               {"/p/real.txt", "here"},
                               {"/p/away.txt", "->http://localhost:" + std::to_string(other->port()) + "/moved.txt"}});
    Verify(*server, "moves", true);
    AwaitEvent("UpdateFail");
    EXPECT_NE(Events().find("UpdateProgress:1,2,<p/same.txt>,moves"), std::string::npos) << Events();
    EXPECT_NE(Events().find("UpdateFail:<p/away.txt>,redirect refused,moves"), std::string::npos) << Events();
    EXPECT_EQ(ReadFile(data_ + "p/same.txt"), "here");
    EXPECT_FALSE(fs::exists(data_ + "p/away.txt"));
    for (const auto& request : other->requests()) {
        EXPECT_EQ(request, "") << "the other host was asked";  // it may see a connection, never a request
    }
}

TEST_F(HostileContentTest, ABodyPastItsListedSizeOrTheGeneralBoundIsRefused) {
    const std::string longer = "longer than listed";
    const std::string huge(Vossel::NetTransport::kReplyLimit + 1, '\n');
    const auto server = Serve({{"/p/list.txt", Line("fits.txt", "fits", 4) + Line("long.txt", longer, 4)},
                               {"/p/fits.txt", "fits"},
                               {"/p/long.txt", longer},
                               {"/p/huge.txt", huge}});
    Verify(*server, "sizes", true);
    AwaitEvent("UpdateFail");
    EXPECT_NE(Events().find("UpdateProgress:1,2,<p/fits.txt>,sizes"), std::string::npos) << Events();
    EXPECT_NE(Events().find("UpdateFail:<p/long.txt>,the response is too large,sizes"), std::string::npos) << Events();
    EXPECT_FALSE(fs::exists(data_ + "p/long.txt"));

    game_->VerifyResource(server->Url("/"), "p/", data_, "huge.txt", "huge", false, true, false);
    AwaitEvent("UpdateFail:nil");
    EXPECT_NE(Events().find("UpdateFail:nil,the response is too large,huge"), std::string::npos) << Events();
    EXPECT_FALSE(fs::exists(data_ + "p/huge.txt")) << "a list past the bound was stored";
}

TEST_F(HostileContentTest, ServiceRequestsFollowRedirectsOnlyOnTheSameHost) {
    const auto other = Serve({{"/moved", "moved"}});
    const std::string away = "->http://localhost:" + std::to_string(other->port()) + "/moved";
    const auto server = Serve({{"/same", "->/real"}, {"/real", "here"}, {"/away", away}, {"/post", away}});
    Lua()->GetLuaState()->DoString(
        "replies = {} "
        "local game = Vossel.LuaHelper.GetGameManager() "
        "local function keep(name) return function(a, b) replies[#replies + 1] = name .. '=' .. a .. '|' .. "
        "(b or '') end end "
        "game:Ping('" +
        server->Url("/same") +
        "', keep('same')) "
        "game:Ping('" +
        server->Url("/away") +
        "', keep('away')) "
        "game:PostData('" +
        server->Url("/post") + "', 'a=1', keep('post'))");
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (Eval("#replies") != "3" && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::string replies = Eval("(function() table.sort(replies) return table.concat(replies, ';') end)()");
    EXPECT_EQ(replies, "away=redirect refused|;post=redirect refused|;same=success|here");
    for (const auto& request : other->requests()) {
        EXPECT_EQ(request, "") << "the other host was asked";
    }
}

TEST_F(HostileContentTest, ADownloadedBundleMustOpenBeforeItReplacesTheInstalledOne) {
    const fs::path made = root_ / "made.vbundle";
    ASSERT_TRUE(vossel::testing::ZipBundle::Write(made.string(), {{"a.txt", "a"}}));
    const std::string good = ReadFile(made);
    const std::string junk = "no archive at all";
    WriteFile(data_ + "p/lua/x.vbundle", "installed");
    const auto server = Serve({{"/p/list.txt", Line("lua/y.vbundle", good, static_cast<int64_t>(good.size())) +
                                                   Line("lua/x.vbundle", junk, static_cast<int64_t>(junk.size()))},
                               {"/p/lua/y.vbundle", good},
                               {"/p/lua/x.vbundle", junk}});
    Verify(*server, "bundles", true);
    AwaitEvent("UpdateFail");
    EXPECT_NE(Events().find("UpdateFail:<p/lua/x.vbundle>,the downloaded bundle does not open,bundles"),
              std::string::npos)
        << Events();
    EXPECT_EQ(ReadFile(data_ + "p/lua/y.vbundle"), good);
    EXPECT_EQ(ReadFile(data_ + "p/lua/x.vbundle"), "installed");
}

}  // namespace
