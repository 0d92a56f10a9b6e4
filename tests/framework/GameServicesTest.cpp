#include "FrameworkFixture.h"
#include "framework/GameManager.h"
#include "host/core/Time.h"
#include "host/render/GraphicsDevice.h"
#include "support/FakeMessaging.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using host::Messaging;
using Vossel::GameManager;
using vossel::testing::FakeMessaging;

// OnEvent writes its arguments joined by commas and closed by a semicolon, such as
// "OnApplicationPause,true;". The tostring loop is needed because table.concat rejects booleans.
// The preference set on a pause marks the moment the script heard of it, which the pause test uses
// to prove the order.
const std::map<std::string, std::string> kScripts = {
    {"Main.lua", "function Main() end\n"},
    {"Logic/Zunder.lua",
     "Zunder = Zunder or {}\n"
     "events = ''\n"
     "function Zunder.Start() started = true end\n"
     "function Zunder.OnEvent(...) local a = {...} for i = 1, #a do a[i] = tostring(a[i]) end\n"
     "  events = events .. table.concat(a, ',') .. ';'\n"
     "  if a[1] == 'OnApplicationPause' then PlayerPrefs.SetInt('afterEvent', 1) end\n"
     "end\n"},
};

class GameServicesTest : public vossel::testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto messaging = std::make_unique<FakeMessaging>();
        // Taken before ownership moves to Messaging; the pointer is valid only until TearDown
        // installs null.
        push_ = messaging.get();
        Messaging::Install(std::move(messaging));
        GameManager::FirebaseUtilityEnabled = false;
        saved_ = GameManager::Services();
        Ship(kScripts);
    }
    void TearDown() override {
        GameManager::Services() = saved_;
        GameManager::FirebaseUtilityEnabled = false;
        FrameworkTest::TearDown();
        Messaging::Install(nullptr);
    }
    GameManager* BootToLauncher() {
        Boot();
        // EXPECT is used because ASSERT cannot appear in a function that returns a value; after a
        // timeout the test goes on and may receive null.
        EXPECT_TRUE(FramesUntil("started == true"));
        return AppFacade::Instance().GetManager<GameManager>("GameManager");
    }
    static void Run(const std::string& code) { Lua()->GetLuaState()->DoString(code); }
    std::string LogText() {
        // Update runs before the read so that lines still held by the writer can reach the file.
        LogWriter::Update();
        return ReadFile(LogWriter::LogPath(0));
    }

    FakeMessaging* push_ = nullptr;
    GameManager::ServiceHooks saved_;
};

TEST_F(GameServicesTest, AFailingServiceStartIsLoggedAndTheBootGoesOn) {
    std::vector<std::string> started;
    // The exception must be caught per service: its text ends up in the log, and the ads hook
    // still gets its turn.
    GameManager::Services().startAttribution = [] { throw std::runtime_error("no callback object"); };
    GameManager::Services().startAds = [&] { started.push_back("ads"); };
    BootToLauncher();
    EXPECT_EQ(started, std::vector<std::string>{"ads"});
    EXPECT_NE(LogText().find("the attribution service did not start: no callback object"), std::string::npos);
}

TEST_F(GameServicesTest, PausingSavesThePreferencesBeforeTellingTheScripts) {
    const fs::path store = root_ / "prefs.db";
    // Replaces the in-memory preferences from SetUp with file-backed ones, since the test looks at
    // what reached the disk.
    host::Preferences::Install(std::make_unique<host::Preferences>(store));
    std::vector<bool> adsPaused;
    GameManager::Services().adsPause = [&](bool paused) { adsPaused.push_back(paused); };
    BootToLauncher();
    host::Preferences::Instance().SetInt("before", 1);
    host::World::Instance().Pause(true);
    {
        // A second Preferences on the same file sees only what has been saved. "before" is there
        // and "afterEvent", set by the script's OnEvent, is not, so the save came first. The block
        // closes this copy before the test continues.
        host::Preferences onDisk(store);
        EXPECT_TRUE(onDisk.HasKey("before"));
        EXPECT_FALSE(onDisk.HasKey("afterEvent")) << "the event comes after the save";
    }
    EXPECT_EQ(Eval("events"), "OnApplicationPause,true;");
    EXPECT_NEAR(GameManager::S_PauseStamp, host::Time::realtimeSinceStartup(), 0.5f);

    host::Preferences::Instance().SetInt("resumed", 1);
    host::World::Instance().Pause(false);
    EXPECT_FALSE(host::Preferences(store).HasKey("resumed")) << "a resume does not save";
    EXPECT_EQ(adsPaused, (std::vector<bool>{true, false}));
}

TEST_F(GameServicesTest, TheTokenIsEmptyFirstThenTheEventBringsItAndTheLogNeverHoldsIt) {
    GameManager* game = BootToLauncher();
    EXPECT_EQ(Eval("Vossel.LuaHelper.GetGameManager():FCM_TOKEN()"), "");
    EXPECT_EQ(game->FCM_TOKEN(), "");
    // The script call and the C++ call both found no token, yet they share one pending request.
    EXPECT_EQ(push_->pendingTokenRequests(), 1u) << "one request while one is running";

    push_->AnswerTokenRequests(std::nullopt);
    // The same wait is enough for the event to arrive after the successful answer below, so an
    // empty string here means nothing was sent, not that it is still on its way.
    Frames(65);
    EXPECT_EQ(Eval("events"), "") << "a failed request sends nothing";
    // A failed request is not kept as a final answer: the token reads as empty and is asked for
    // again, which lets the second answer through.
    EXPECT_EQ(game->FCM_TOKEN(), "");
    push_->AnswerTokenRequests(std::string("tok-8c1f"));
    Frames(65);
    EXPECT_EQ(Eval("events"), "FCM_TOKEN,tok-8c1f;");
    EXPECT_EQ(Eval("Vossel.LuaHelper.GetGameManager():FCM_TOKEN()"), "tok-8c1f");
    EXPECT_EQ(push_->pendingTokenRequests(), 0u);
    EXPECT_EQ(LogText().find("tok-8c1f"), std::string::npos);
}

TEST_F(GameServicesTest, PushStartsOnceAndDeliversMessagesAsTheirMomentSays) {
    host::GameObject::Create("Queue")->AddComponent<EventProcessor>();
    int listeners = 0;
    GameManager::Services().registerNotificationListener = [&listeners] { ++listeners; };
    BootToLauncher();
    EXPECT_EQ(listeners, 1) << "the device's listener is asked for without waiting for the check";
    push_->AnswerChecks(Messaging::Status::Available);
    EXPECT_TRUE(GameManager::FirebaseUtilityEnabled);
    EXPECT_TRUE(push_->collection);
    EXPECT_TRUE(push_->crashFatal);
    // The flag is cleared by hand so that the second start's outcome shows. An unavailable status
    // leaves it false, and the subscription count stays at 1.
    GameManager::FirebaseUtilityEnabled = false;
    Run("Vossel.LuaHelper.GetGameManager():InitFirebase()");
    push_->AnswerChecks(Messaging::Status::UnavailableMissing);
    EXPECT_FALSE(GameManager::FirebaseUtilityEnabled);
    EXPECT_EQ(push_->subscriptions(), 1u) << "a second start subscribes nothing again";
    EXPECT_NE(LogText().find("init state UnavailableMissing"), std::string::npos);

    Messaging::Message message;
    message.data = {{"awardID", "7"}, {"box", "2"}};
    // The age of the pause stamp decides the event. A message 1.5 seconds after the pause arrives
    // as OnLocalNotification with LocalContext; one 3 seconds after, further down, as
    // OnFireBaseMsg. Each data entry becomes an event of its own, so two entries give two events.
    GameManager::S_PauseStamp = host::Time::realtimeSinceStartup() - 1.5f;
    push_->Raise(message);
    Frames(2);
    EXPECT_EQ(Eval("events"),
              "OnNotification,OnLocalNotification,LocalContext:awardID:7;"
              "OnNotification,OnLocalNotification,LocalContext:box:2;");
    Run("events = ''");
    GameManager::S_PauseStamp = host::Time::realtimeSinceStartup() - 3.0f;
    message.data = {{"awardID", "7"}};
    push_->Raise(message);
    push_->RaiseToken("tok-2");
    Frames(2);
    EXPECT_EQ(Eval("events"), "OnNotification,OnFireBaseMsg,awardID:7;FCM_TOKEN,tok-2;");
    EXPECT_EQ(LogText().find("tok-2"), std::string::npos);
}

TEST_F(GameServicesTest, SmallServices) {
    GameManager* game = BootToLauncher();
    struct Case {
        std::optional<std::string> version;
        int32_t number;
    };
    // Each further part shifts the number by two decimal digits: "1.2.3" is (1*100+2)*100+3 =
    // 10203. A part above 99, a sign, a letter or an empty part gives 0, and so does a result too
    // large for int32_t, as five parts of 99 would make 9999999999.
    for (const Case& c :
         {Case{std::nullopt, 0}, Case{"", 0}, Case{"3", 3}, Case{"1.2.3", 10203}, Case{"1.99", 199}, Case{"2.10", 210},
          Case{"1.100", 0}, Case{"a.1", 0}, Case{"-1.2", 0}, Case{"1..2", 0}, Case{"99.99.99.99.99", 0}}) {
        EXPECT_EQ(GameManager::DexVersion(c.version), c.number) << c.version.value_or("(none)");
    }
    EXPECT_EQ(game->FileSize("nothing.txt"), -1);
    // Only checks that scripts can reach these members by name; none of them is called here.
    for (const char* member :
         {"FileSize", "FCM_TOKEN", "CaptureScreen", "Ping", "PostData", "OnDeviceOrientationChanged", "OnATTAuthStatus",
          "InitFirebase", "WriteAllBytes", "DexVersion", "SetUserID"}) {
        EXPECT_EQ(Eval(std::string("type(Vossel.LuaHelper.GetGameManager().") + member + ")"), "function") << member;
    }
    EXPECT_EQ(Eval("Vossel.LuaHelper.GetGameManager():DexVersion('1.2.3')"), "10203");

    const std::string written = (root_ / "deep/er/file.bin").string();
    // The folders deep and er do not exist yet, so this also shows that the write creates them.
    Run("Vossel.LuaHelper.GetGameManager():WriteAllBytes('" + written + "', 'abc')");
    EXPECT_EQ(ReadFile(written), "abc");
    // A write that cannot finish (here its file aside cannot be made) leaves the old file whole.
    fs::create_directories(written + ".part");
    ExpectError("cannot write " + written);
    Run("Vossel.LuaHelper.GetGameManager():WriteAllBytes('" + written + "', 'xyz')");
    EXPECT_EQ(ReadFile(written), "abc");

    std::vector<std::string> asked;
    // Answers at once, inside the call, with an error text and a body. An empty error means
    // success.
    GameManager::Services().get = [&](const std::string& url, std::function<void(std::string, std::string)> done) {
        asked.push_back(url);
        done(url.find("bad") != std::string::npos ? "connection refused" : "", "pong");
    };
    Run("pings = {} "
        "Vossel.LuaHelper.GetGameManager():Ping('http://a.example/p', function(a, b) pings[#pings+1] = a..'|'..b end) "
        "Vossel.LuaHelper.GetGameManager():Ping('http://bad.example/', function(a, b) pings[#pings+1] = a..'|'..b "
        "end)");
    Frames(2);
    // Plain http addresses are requested as https. A script gets "success" and the body, or the
    // error text and an empty string: the stub's "pong" is dropped for the failed request.
    EXPECT_EQ(asked, (std::vector<std::string>{"https://a.example/p", "https://bad.example/"}));
    EXPECT_EQ(Eval("table.concat(pings, ';')"), "success|pong;connection refused|");

    Run("Vossel.LuaHelper.GetGameManager():OnATTAuthStatus('3') "
        "Vossel.LuaHelper.GetGameManager():OnDeviceOrientationChanged('Portrait')");
    // Reaches the handler by its name through the game object, as opposed to the two script calls
    // above; all three end up as script events in call order.
    host::World::Instance().Find("GameManager")->SendMessage("OnSendEmail", "sent");
    EXPECT_EQ(Eval("events"), "OnATTAuthStatus,3;OnOrientationChanged,Portrait;OnSendEmail,sent;");
}

TEST_F(GameServicesTest, CaptureScreenWritesAJpegAtTheEndOfTheFrame) {
    auto device = host::GraphicsDevice::CreateHeadless(64, 48);
    GameManager* game = BootToLauncher();
    const std::string path = (root_ / "shot.jpg").string();
    // The width of 32.7 checks that a rectangle off whole pixels is accepted.
    game->CaptureScreen(5, host::Rect{8, 8, 32.7f, 16}, path);
    EXPECT_FALSE(fs::exists(path)) << "the picture waits for the end of the frame";
    Frames(1);
    const std::string jpeg = ReadFile(path);
    // Guards the substr below and stops the test if no picture was written. The three bytes
    // compared next are those a JPEG stream begins with.
    ASSERT_GE(jpeg.size(), 4u);
    EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
    EXPECT_EQ(Eval("events"), "CaptureScreen,5," + path + ";");

    ExpectError("CaptureScreen: cannot write");
    // The folder "missing" is not created here, unlike in WriteAllBytes. The failure is logged and
    // sends no event, so the string still holds only the first capture.
    game->CaptureScreen(6, host::Rect{0, 0, 8, 8}, (root_ / "missing/shot.jpg").string());
    Frames(1);
    EXPECT_EQ(Eval("events"), "CaptureScreen,5," + path + ";");
}

}  // namespace
