#include "framework/AppConst.h"
#include "framework/Register.h"
#include "framework/Settings.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Template.h"
#include "host/script/LuaState.h"
#include "net/NetManager.h"
#include "net/Register.h"
#include "support/HostFixture.h"
#include "support/LoopbackGameServer.h"
#include "support/TestCertificates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Vossel {
namespace {

using vossel::testing::LoopbackGameServer;

constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kFrame = std::chrono::microseconds(16667);

// The network manager against a real loopback game server, driven by a receive function in Lua that records
// every report with the game time and may run a hook for a command.
class GameConnectionTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        RegisterFrameworkClasses();
        RegisterNetClasses();
        AppConst::Reset();
        AppConst::SetTemplateSource([](const std::string& path) -> std::shared_ptr<const host::Template> {
            if (path != "AppConst") {
                return nullptr;
            }
            return std::make_shared<host::Template>(
                "AppConst",
                nlohmann::json{{"name", "AppConst"}, {"components", {{{"type", "Vossel.AppConst"}, {"fields", {}}}}}});
        });
        Configure("", false);
        lua = std::make_unique<host::script::LuaState>();
        manager = host::GameObject::Create("NetworkManager")->AddComponent<NetManager>();
        Run(R"(
            net = NetManager.Instance
            reports, hooks = {}, {}
            net:RegisterRcvListener(function(cmd, ...)
                reports[#reports + 1] = { cmd = cmd, args = { ... }, n = select("#", ...), t = Time.time }
                if hooks[cmd] then hooks[cmd](...) end
            end)
        )");
    }
    void TearDown() override {
        manager->Unload();
        lua.reset();
        AppConst::Reset();
        AppConst::SetTemplateSource({});
        HostTest::TearDown();
    }

    void Configure(const std::string& devPrefix, bool encrypt) {
        Settings::Install({{"DevAddressPrefix", devPrefix},
                           {"TrustedRoots", vossel::testing::TestCertificates::Shared().rootFile().string()}});
        AppConst::Instance().isEntrypt = encrypt;
        AppConst::SocketAddress = "127.0.0.1";
    }
    void Connect(const LoopbackGameServer& server) {
        AppConst::SocketPort = server.port();
        Run("net:ConnectedToServer(0)");
    }

    void Run(const std::string& code) { lua->DoString(code, "=test"); }
    template <typename T>
    T Eval(const std::string& expression) {
        Run("value = " + expression);
        return lua->GetTable("_G").Get<T>("value");
    }

    // Steps frames until a report of that command came after the last one awaited; waits on the socket in real
    // time. Answers its Lua index.
    int Await(const std::string& cmd, bool realTime = true) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            const int found =
                Eval<int>("(function() for i = " + std::to_string(seen + 1) + ", #reports do if reports[i].cmd == '" +
                          cmd + "' then return i end end return 0 end)()");
            if (found > 0) {
                seen = found;
                return found;
            }
            Frames();
            if (realTime) {
                // A frame of real time a frame, so that the heartbeat's game-time limits cannot run out before a
                // loaded machine has answered.
                std::this_thread::sleep_for(kFrame);
            }
        }
        ADD_FAILURE() << "no report " << cmd;
        return 0;
    }
    std::string Report(int index, const std::string& field) {
        return Eval<std::string>("tostring(reports[" + std::to_string(index) + "]." + field + ")");
    }

    std::unique_ptr<host::script::LuaState> lua;
    NetManager* manager = nullptr;
    int seen = 0;
};

TEST_F(GameConnectionTest, SessionPlainAndEncrypted) {
    for (bool encrypt : {false, true}) {
        SCOPED_TRACE(encrypt ? "encrypted" : "plain");
        LoopbackGameServer server;
        Configure("", encrypt);
        Run("reports = {}");
        seen = 0;
        EXPECT_EQ(Eval<int>("net.NetStatus"), 3);
        Connect(server);
        EXPECT_EQ(Eval<int>("net.NetStatus"), 1);
        const int ready = Await(encrypt ? "cryptoInit" : "connection");
        EXPECT_EQ(ready, 1) << "nothing is reported before the connection is usable";
        EXPECT_EQ(Report(ready, "args[1].errorcode") + Report(ready, "args[2]") + Report(ready, "n"), "-1008602");
        EXPECT_EQ(Eval<int>("net.NetStatus"), 0);

        Run("net:RequestLogin('bea', 'pw', TypedObject.New())");
        const int login = Await("login");
        EXPECT_EQ(Report(login, "args[1]"), "welcome bea");
        EXPECT_EQ(Eval<int>("net.NetStatus"), 2);

        Run(R"(
            local where = TypedObject.New()
            where:PutText("room", "hall")
            net:SendExMessage("join", where, false)
        )");
        EXPECT_EQ(Report(Await("roomJoin"), "args[1].roomId"), "hall");

        Run(R"(
            local payload = TypedObject.New()
            payload:PutBytes("m", "\0\1\255 binary\0")
            payload:PutInt("i", 42)
            payload:PutInt("g", 7)
            net:SendExMessage("echo", payload, true)
        )");
        const int echo = Await("echo");
        EXPECT_TRUE(Eval<bool>("reports[" + std::to_string(echo) + "].args[1] == '\\0\\1\\255 binary\\0'"));
        EXPECT_EQ(Report(echo, "args[2]") + "|" + Report(echo, "args[4]"), "42|7");
        EXPECT_FALSE(Report(echo, "args[3]").empty());
        EXPECT_NE(Report(echo, "args[3]"), "0") << "in a room the group id comes in place of 0";

        Run(R"(
            local data = TypedObject.New()
            data:PutInt("frame", 3)
            net:SendRoomChatMessage("hello", data)
        )");
        const int chat = Await("public_message");
        EXPECT_EQ(Report(chat, "args[1].msg") + Report(chat, "args[1].userid") + Report(chat, "args[1].name") +
                      Report(chat, "args[1].icon") + Report(chat, "args[1].frame"),
                  "hellobeaName of beaicon-13");
        EXPECT_EQ(Report(login, "args[3]"), "nil") << "before the join no group id";
        EXPECT_EQ(Report(chat, "args[1].msg"), "hello");
        manager->Unload();
    }
}

TEST_F(GameConnectionTest, AServerThatSpeaksPlainInsteadOfTlsIsDroppedUnheard) {
    LoopbackGameServer server;
    server.SpeakPlainInsteadOfTls(true);
    Configure("", true);
    Run("reports = {}");
    Connect(server);
    const int lost = Await("connectionLost");
    EXPECT_EQ(Report(lost, "args[1].reason"), "connection fail");
    EXPECT_EQ(lost, 1) << "nothing the server said in plain reached the scripts";
    EXPECT_NE(Eval<int>("net.NetStatus"), 2);
}

TEST_F(GameConnectionTest, ResponsesWithoutBytesAndRequestsThatCannotGo) {
    LoopbackGameServer server;
    Run(R"(
        local o = TypedObject.New()
        o:PutInt("i", 5)
        net:SendExMessage("echo", o, false)
        net:SendExMessage("echo", TypedObject.New(), true)
    )");
    EXPECT_EQ(Report(1, "args[1].cmd") + "|" + Report(1, "args[1].reason") + "|" + Report(1, "args[1].uid"),
              "echo|Connect Invalid for SendMessage!!|5");
    EXPECT_EQ(Report(2, "args[1].reason") + "|" + Report(2, "args[1].uid"), "No room for ExMessage|0");
    seen = 2;
    Connect(server);
    Await("connection");
    Run(R"(
        local o = TypedObject.New()
        o:PutInt("i", 9)
        o:PutInt("c", 3)
        o:PutText("e", "refused")
        net:SendExMessage("echo", o, false)
    )");
    const int echo = Await("echo");
    EXPECT_EQ(Report(echo, "args[1].errorcode") + Report(echo, "args[1].errormsg") + Report(echo, "args[2]"),
              "3refused9");
    EXPECT_EQ(Eval<std::string>("type(reports[" + std::to_string(echo) + "].args[1].errorcode)"), "number");
    EXPECT_EQ(Report(echo, "n"), "2");
}

TEST_F(GameConnectionTest, MuteServerMissesSixBeatsThenTheCallbackReconnects) {
    LoopbackGameServer server;
    server.Mute(true);
    Connect(server);
    const int connected = Await("connection");
    const double start = Eval<double>("reports[" + std::to_string(connected) + "].t");
    Run("hooks.connectionLost = function(r) if r.reason == 'hb-timeout' then net:ConnectedToServer(0) end end");
    const double expected[] = {25, 40, 55, 70, 85, 100};
    for (int count = 0; count < 6; ++count) {
        const int miss = Await("hb-timeout", false);
        EXPECT_EQ(Report(miss, "args[1].count"), std::to_string(count));
        // Each interval starts over from 0, so a cycle may end up to a frame late.
        EXPECT_NEAR(Eval<double>("reports[" + std::to_string(miss) + "].t") - start, expected[count],
                    (count + 1.5) / 60);
    }
    const int lost = Await("connectionLost", false);
    EXPECT_EQ(Report(lost, "args[1].reason"), "hb-timeout");
    Await("connection");
    EXPECT_EQ(Eval<int>("net.NetStatus"), 0);
    EXPECT_EQ(manager->heartBeatOutCount, 0);
    EXPECT_TRUE(manager->heartBeatEnabled);
}

TEST_F(GameConnectionTest, BeatsFollowRealTimeAndTheReplyWaitGameTime) {
    LoopbackGameServer server;
    server.Mute(true);
    Connect(server);
    Await("connection");
    host::Time::setTimeScale(0);
    Frames(40 * 60);
    host::Time::setTimeScale(1);
    EXPECT_EQ(
        Eval<int>("(function() local n = 0 for _, r in ipairs(reports) do if r.cmd == 'hb-timeout' then n = n + 1 "
                  "end end return n end)()"),
        0)
        << "a stopped game clock never lets the reply wait run out";
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::ranges::count(server.requests(), std::string("extension:hb")) < 2 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(std::ranges::count(server.requests(), std::string("extension:hb")), 2);
}

TEST_F(GameConnectionTest, ReceiveFunctionMayUnloadOrReconnectInsideThePump) {
    LoopbackGameServer server;
    Connect(server);
    Await("connection");
    // The server goes away; the callback reconnects from inside the pump.
    Run("hooks.connectionLost = function() hooks.connectionLost = nil; net:ConnectedToServer(0) end");
    server.CloseConnections();
    EXPECT_EQ(Report(Await("connectionLost"), "args[1].reason"), "closed by the server");
    Await("connection");

    // Unloading from the room's join: leaving and the logout are reported as not sent, and nothing follows.
    Run(R"(
        hooks.roomJoin = function() net:Unload() end
        net:RequestLogin("bea", "pw")
        net:SendExMessage("join", TypedObject.New(), false)
    )");
    Await("roomJoin");
    const int leave = Await("sendError");
    const int logout = Await("sendError");
    EXPECT_EQ(Report(leave, "args[1].cmd") + Report(leave, "args[1].uid"), "leaveRoom0");
    EXPECT_EQ(Report(logout, "args[1].cmd") + Report(logout, "args[1].reason"),
              "logoutConnect Invalid for SendMessage!!");
    EXPECT_EQ(Eval<int>("net.NetStatus"), 3);
    const int count = Eval<int>("#reports");
    server.SendAdminMessage("anyone?");
    Frames(30);
    EXPECT_EQ(Eval<int>("#reports"), count);
}

TEST_F(GameConnectionTest, ReceiveFunctionErrorsCompleteTheHandlerAndKeepTheRestQueued) {
    LoopbackGameServer server;
    Connect(server);
    Await("connection");
    ExpectError("receive failed");
    Run("hooks['hb-timeout'] = function() error('receive failed') end");
    server.Mute(true);
    for (int count = 0; count < 6; ++count) {
        EXPECT_EQ(Report(Await("hb-timeout", false), "args[1].count"), std::to_string(count));
    }
    EXPECT_EQ(Report(Await("connectionLost", false), "args[1].reason"), "hb-timeout");
    EXPECT_FALSE(manager->heartBeatEnabled);

    // Two messages in one pump: the first raises, the second still comes.
    Connect(server);
    Await("connection");
    Run("hooks.AdminBroadcast = function(m) if m.content == 'one' then error('receive failed in chat') end end");
    ExpectError("receive failed in chat");
    server.SendAdminMessage("one");
    server.SendAdminMessage("two");
    const int first = Await("AdminBroadcast");
    const int second = Await("AdminBroadcast");
    EXPECT_EQ(Report(first, "args[1].content") + Report(second, "args[1].content"), "onetwo");
}

TEST_F(GameConnectionTest, EncryptionIsSkippedOnlyForHostsStartingWithTheDevelopmentPrefix) {
    struct Case {
        const char* prefix;
        const char* firstReport;
    };
    LoopbackGameServer server;
    for (const Case& c : {Case{"", "cryptoInit"}, Case{"127.", "connection"}, Case{"0.0.1", "cryptoInit"},
                          Case{"127.0.0.1", "connection"}}) {
        SCOPED_TRACE(c.prefix);
        Configure(c.prefix, true);
        manager->Unload();
        Run("reports = {}");
        seen = 0;
        Connect(server);
        EXPECT_EQ(Await(c.firstReport), 1);
    }
}

}  // namespace
}  // namespace Vossel
