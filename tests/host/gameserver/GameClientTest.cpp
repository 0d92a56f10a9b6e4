/*
 * Drives a GameClient against a loopback server through login, requests, the turn to TLS,
 * refusals, floods and disconnects. The client hands its events to listeners from Pump, so the
 * tests alternate between asking for something and calling Await, which pumps until the wanted
 * event appears. The fixture's listeners append to events_ and warnings_, and seen_ marks how far
 * Await has read. Tests that push bytes from the server first wait until it has counted the
 * connection, since a client can be connected before the server has accepted it.
 */
#include "host/core/SocketWaits.h"
#include "host/gameserver/GameClient.h"
#include "host/gameserver/WireFormat.h"
#include "support/LoopbackGameServer.h"
#include "support/TestCertificates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace host::gameserver {
namespace {

using vossel::testing::LoopbackGameServer;

constexpr auto kPatience = std::chrono::seconds(10);
// Await can only find types listed here, since nothing else is recorded in events_; a test for a
// new event type has to add it.
const char* const kTypes[] = {"connection",          "cryptoInit",    "connectionLost",    "login",
                              "loginError",          "logout",        "extensionResponse", "roomJoin",
                              "roomVariablesUpdate", "publicMessage", "adminMessage"};

class GameClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        client_ = GameClient::Create();
        Listen(*client_);
    }

    void Listen(GameClient& client) {
        for (const char* type : kTypes) {
            client.AddEventListener(type, [this](const GameEvent& event) { events_.push_back(event); });
        }
        client.AddLogListener(LogLevel::Warn, [this](const std::string& message) { warnings_.push_back(message); });
    }

    // Pumps until an event of that type arrived; waits on the socket, not on game time.
    const GameEvent& Await(const std::string& type) {
        // Real time limits the wait, so a lost event fails the test after ten seconds instead of
        // hanging it.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            for (size_t i = seen_; i < events_.size(); ++i) {
                if (events_[i].type == type) {
                    // Events before the match are passed over for good, so calls must follow the
                    // order of arrival: awaiting a later event first loses the earlier ones.
                    seen_ = i + 1;
                    // The reference points into events_, which may reallocate when a pump adds an
                    // event; read or copy the result before pumping again.
                    return events_[i];
                }
            }
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "no " << type;
                // Static, so the reference returned after a failure stays valid and the caller's
                // checks run on an empty event.
                static const GameEvent none;
                return none;
            }
            client_->Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Connect(uint16_t port, std::string roots = vossel::testing::TestCertificates::Shared().rootFile().string()) {
        client_->Connect({"127.0.0.1", port, "Tamber", 10, std::move(roots)});
        // Checked before any pump, so the state must be right as soon as Connect returns.
        EXPECT_TRUE(client_->isConnecting() || client_->isConnected()) << "never neither while a connect is on";
        EXPECT_EQ(Await("connection").params.GetBool("success"), true);
        EXPECT_TRUE(client_->isConnected());
        EXPECT_FALSE(client_->isConnecting());
    }

    std::shared_ptr<GameClient> client_;
    std::vector<GameEvent> events_;
    std::vector<std::string> warnings_;
    size_t seen_ = 0;
};

TEST_F(GameClientTest, SessionLogsInJoinsEchoesAndChats) {
    LoopbackGameServer server;
    Connect(server.port());
    client_->Login("ann", "secret", "Tamber", {});
    const GameEvent& login = Await("login");
    EXPECT_EQ(login.params.GetObject("data")->GetBytes("m"), "welcome ann");
    EXPECT_EQ(client_->currentZone(), "Tamber");

    TypedObject join;
    join.Set("room", "hall");
    client_->Extension("join", join);
    const TypedObject* room = Await("roomJoin").params.GetObject("room");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->GetText("name"), "hall");

    TypedObject payload;
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end. The other bytes are no valid UTF-8, so the echo shows that raw bytes pass unchanged.
    payload.Set("m", Bytes{std::string("\0\x01\xfe\xff", 4)});
    payload.Set("i", int32_t{42});
    client_->Extension("echo", payload, std::string("hall"));
    const GameEvent& echo = Await("extensionResponse");
    EXPECT_EQ(echo.params.GetText("cmd"), "echo");
    // Compares the whole object, so a value that came back as another kind would fail as well.
    EXPECT_EQ(*echo.params.GetObject("params"), payload);

    TypedObject variable;
    variable.Set("name", "score");
    variable.Set("value", int32_t{7});
    client_->Extension("setRoomVar", variable);
    const GameEvent& update = Await("roomVariablesUpdate");
    EXPECT_EQ(update.params.GetObject("room")->GetObject("variables")->GetInt("score"), 7);

    TypedObject frame;
    frame.Set("frame", int32_t{3});
    client_->PublicMessage("hello all", frame, "hall");
    const GameEvent& chat = Await("publicMessage");
    EXPECT_EQ(chat.params.GetText("message"), "hello all");
    EXPECT_EQ(chat.params.GetObject("sender")->GetText("name"), "ann");
    EXPECT_EQ(chat.params.GetObject("data")->GetInt("frame"), 3);

    // While muted, the server leaves "hb" unanswered but still answers "echo". Were the heartbeat
    // answered, its reply would arrive first and the check of cmd would see "hb".
    server.Mute(true);
    client_->Extension("hb", {});
    client_->Extension("echo", payload);  // answered, while the heartbeat is not
    EXPECT_EQ(Await("extensionResponse").params.GetText("cmd"), "echo");
    server.Mute(false);
    client_->Extension("hb", {});
    EXPECT_EQ(Await("extensionResponse").params.GetText("cmd"), "hb");

    server.SendAdminMessage("maintenance at noon");
    EXPECT_EQ(Await("adminMessage").params.GetText("message"), "maintenance at noon");

    client_->Logout();
    Await("logout");
    EXPECT_EQ(client_->currentZone(), "");
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(GameClientTest, TurnsToTlsAndHoldsRequestsMadeMeanwhile) {
    LoopbackGameServer server;
    Connect(server.port());
    client_->InitCrypto();
    client_->Login("bea", "secret", "Tamber", {});  // before the handshake is over
    TypedObject payload;
    payload.Set("m", Bytes{std::string(3000, '\xab')});
    client_->Extension("echo", payload);
    // Await never looks back, so these three calls also prove the order: the handshake ends first,
    // then the held login and echo are answered.
    EXPECT_EQ(Await("cryptoInit").params.GetBool("success"), true);
    EXPECT_EQ(Await("login").params.GetObject("data")->GetBytes("m"), "welcome bea");
    EXPECT_EQ(*Await("extensionResponse").params.GetObject("params"), payload);
    server.SendAdminMessage("secret notice");
    EXPECT_EQ(Await("adminMessage").params.GetText("message"), "secret notice");

    // A server the client does not trust: the turn fails and so does the connection, without a loss report.
    Connect(server.port(), "/nonexistent-roots.pem");
    // The roots path given for this connection names no usable file, so the server's certificate
    // cannot be verified. The connection itself still succeeds, because it starts in plain.
    client_->InitCrypto();
    const GameEvent& refused = Await("cryptoInit");
    EXPECT_EQ(refused.params.GetBool("success"), false);
    EXPECT_FALSE(client_->isConnected());
    client_->Pump();
    for (size_t i = seen_; i < events_.size(); ++i) {
        EXPECT_NE(events_[i].type, "connectionLost");
    }
}

TEST_F(GameClientTest, PlainEventsInPlaceOfTheTurnToTlsEndTheConnection) {
    LoopbackGameServer server;
    server.SpeakPlainInsteadOfTls(true);
    Connect(server.port());
    // Marks the end of the connect events; whatever is recorded from here on must be the failed
    // turn and nothing else.
    const size_t connected = events_.size();
    client_->InitCrypto();
    // Copied rather than referenced, so it stays valid through the pumps below.
    const GameEvent refused = Await("cryptoInit");
    EXPECT_EQ(refused.params.GetBool("success"), false);
    EXPECT_NE(refused.params.GetText("errorMessage").value_or(""), "");
    EXPECT_FALSE(client_->isConnected());
    // About 40 ms of pumping gives a wrongly accepted plain event the chance to surface.
    for (int i = 0; i < 20; ++i) {
        client_->Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (size_t i = connected; i < events_.size(); ++i) {
        EXPECT_EQ(events_[i].type, "cryptoInit") << "nothing the server said in plain is believed";
    }
    EXPECT_EQ(client_->currentZone(), "");
}

TEST_F(GameClientTest, AFloodOfEventsIsLetGoWithTheConnection) {
    // 48 MB: more than the socket buffers hold, so the send can only end once the client has given up.
    constexpr int kFlood = 1000000;
    LoopbackGameServer server;
    Connect(server.port());
    while (server.connectionCount() < 1) {
        std::this_thread::yield();
    }
    TypedObject params;
    params.Set("message", "spam");
    TypedObject event;
    event.Set("e", "adminMessage");
    event.Set("p", params);
    // Encoded once and repeated a million times; at 48 MB in all, one frame takes about 48 bytes.
    const std::string frame = EncodeFrame({FrameKind::Event, event});
    std::string flood;
    flood.reserve(frame.size() * kFlood);
    for (int i = 0; i < kFlood; ++i) {
        flood += frame;
    }
    server.SendRaw(flood);  // the client reads it unpumped
    // Nothing was pumped during the send, so the queue can only have filled from the client's own
    // reading. Its limit ends the connection, and the events already queued may still be
    // delivered, up to that limit.
    EXPECT_EQ(Await("connectionLost").params.GetText("reason"), "too many events unread");
    EXPECT_FALSE(client_->isConnected());
    const auto delivered =
        std::count_if(events_.begin(), events_.end(), [](const GameEvent& e) { return e.type == "adminMessage"; });
    EXPECT_LE(delivered, static_cast<std::ptrdiff_t>(GameClient::kMaxQueuedEvents));
}

TEST_F(GameClientTest, RefusedLoginAndUnreachableServerAreEvents) {
    LoopbackGameServer server;
    Connect(server.port());
    client_->Login("ann", "bad", "Tamber", {});
    const GameEvent& refused = Await("loginError");
    EXPECT_EQ(refused.params.GetText("errorMessage"), "wrong password");
    EXPECT_EQ(client_->currentZone(), "");

    // The port of a server that has just been destroyed, so that nobody should be listening on it.
    uint16_t closedPort = 0;
    {
        LoopbackGameServer gone;
        closedPort = gone.port();
    }
    // Calls the client directly because the fixture's Connect expects success.
    client_->Connect({"127.0.0.1", closedPort, "Tamber"});
    EXPECT_EQ(Await("connection").params.GetBool("success"), false);
    EXPECT_FALSE(client_->isConnected());
    EXPECT_FALSE(client_->isConnecting());
}

TEST_F(GameClientTest, BadInputEndsTheConnection) {
    // The explicit lengths keep the zero bytes in front; without them this string would be empty.
    const std::string garbage("\x00\x00\x00\x05\x02zzzz", 9);
    const std::string oversized("\x7f\xff\xff\xff", 4);
    const std::string event = EncodeFrame({FrameKind::Event, TypedObject{}});
    // Correctly encoded, but of the kind a client sends; coming from the server it must end the
    // connection too.
    const std::string requestKind = EncodeFrame({FrameKind::Request, TypedObject{}});
    for (const std::string& bytes : {garbage, oversized, event.substr(0, 5), requestKind}) {
        LoopbackGameServer server;
        Connect(server.port());
        while (server.connectionCount() < 1) {
            std::this_thread::yield();  // the server has taken the connection
        }
        server.SendRaw(bytes);
        // Picks out the cut-off frame. Alone it is merely incomplete and the client would go on
        // waiting, so the server has to close.
        if (bytes.size() == 5) {
            server.CloseConnections();  // the peer goes away in the middle of a frame
        }
        const GameEvent& lost = Await("connectionLost");
        EXPECT_FALSE(lost.params.GetText("reason").value_or("").empty());
        EXPECT_FALSE(client_->isConnected());
    }
}

TEST_F(GameClientTest, DisconnectReportsKillDoesNotAndSendingThenOnlyWarns) {
    LoopbackGameServer server;
    EXPECT_FALSE(SocketWaits::Any());
    Connect(server.port());
    EXPECT_TRUE(SocketWaits::Any()) << "a stepped clock keeps to real time while the server may speak";
    client_->Disconnect();
    EXPECT_FALSE(client_->isConnected()) << "at once, so that a following send is refused";
    EXPECT_FALSE(SocketWaits::Any());
    // The state changed inside Disconnect, but the event still comes through a pump.
    EXPECT_EQ(Await("connectionLost").params.GetText("reason"), "manual");
    // Sending without a connection must neither throw nor raise an event, only leave the single
    // warning checked below.
    client_->Logout();
    client_->Pump();
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(warnings_[0], GameClient::kNotConnectedWarning);

    Connect(server.port());
    client_->KillConnection();
    EXPECT_FALSE(client_->isConnected());
    // Pumps for about 100 ms, so a loss report that came late would still be caught.
    for (int i = 0; i < 50; ++i) {
        client_->Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (size_t i = seen_; i < events_.size(); ++i) {
        EXPECT_NE(events_[i].type, "connectionLost");
    }
}

TEST_F(GameClientTest, ListenersMayDropTheClientOrThrowInsideThePump) {
    LoopbackGameServer server;
    Connect(server.port());
    server.SendAdminMessage("one");
    server.SendAdminMessage("two");
    // Both messages are queued before the pump that delivers them.
    std::weak_ptr<GameClient> watch = client_;
    int delivered = 0;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    auto other = GameClient::Create();
    other->AddEventListener("adminMessage", [&](const GameEvent&) {
        ++delivered;
        // With the listeners gone, "four", queued behind "three", must reach nobody, so delivered
        // stays at 1.
        other->RemoveAllEventListeners();
        other.reset();  // the last owner lets go from inside its own pump
    });
    other->Connect({"127.0.0.1", server.port(), "Tamber"});
    while (server.connectionCount() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    server.SendAdminMessage("three");
    server.SendAdminMessage("four");
    // Time for both messages to arrive, because the client is pumped only once.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A second owner for the length of the call, since the listener empties "other" while Pump is
    // still running.
    auto pumped = other;
    pumped->Pump();
    pumped.reset();
    EXPECT_EQ(delivered, 1);
    EXPECT_FALSE(other);

    int calls = 0;
    client_->AddEventListener("adminMessage", [&](const GameEvent&) {
        // Only the first call throws. The exception must come out of Pump to the caller, and the
        // messages still queued must survive it.
        if (++calls == 1) {
            throw std::runtime_error("listener failed");
        }
    });
    EXPECT_THROW(
        {
            while (calls == 0) {
                client_->Pump();
            }
        },
        std::runtime_error);
    // Two are awaited because the fixture's own listener may already have recorded the first
    // message during the pump that threw.
    Await("adminMessage");
    Await("adminMessage");
    EXPECT_GE(calls, 2) << "what the failing pump left is delivered later";
}

}  // namespace
}  // namespace host::gameserver
