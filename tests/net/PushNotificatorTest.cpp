#include "framework/FrameworkFixture.h"
#include "framework/GameManager.h"
#include "host/core/Time.h"
#include "host/render/Screen.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Register.h"
#include "net/PushNotificator.h"
#include "net/Register.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The game's table appears only when the script sets `makeGame`, so a test decides when the scripts are loaded.
const std::map<std::string, std::string> kScripts = {
    {"Main.lua", "function Main() end\n"},
    {"Logic/Zunder.lua",
     "Zunder = Zunder or {}\n"
     "events = ''\n"
     "function Zunder.Start() end\n"
     "function Zunder.OnEvent(...) local a = {...} for i = 1, #a do a[i] = tostring(a[i]) end "
     "events = events .. table.concat(a, ',') .. ';' end\n"},
};

class PushNotificatorTest : public vossel::testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Vossel::RegisterNetClasses();
        Ship(kScripts);
        host::Ref<host::GameObject> object = host::GameObject::Create("Push");
        push_ = object->AddComponent<PushNotificator>();
    }
    void Send(const char* handler, const std::string& text = {}) {
        host::World::Instance().Find("Push")->SendMessage(handler, text);
    }
    static void Run(const std::string& code) { Lua()->GetLuaState()->DoString(code); }
    void LoadGame() {
        ASSERT_TRUE(FramesUntil("Zunder ~= nil and Zunder.Start ~= nil"));
        Run("Game = {}");
    }

    PushNotificator* push_ = nullptr;
};

TEST_F(PushNotificatorTest, ANotificationDuringTheBootWaitsForTheGameAndIsDeliveredOnce) {
    Send("OnPushNotificationsReceived", "gift");
    Boot();
    ASSERT_TRUE(FramesUntil("Zunder ~= nil and Zunder.Start ~= nil"));
    Frames(3);
    EXPECT_EQ(Eval("events"), "") << "held until the game's table exists";
    Run("Game = {}");
    Frames(1);
    EXPECT_EQ(Eval("events"), "OnNotification,gift,;");
    Frames(3);
    EXPECT_EQ(Eval("events"), "OnNotification,gift,;");
    EXPECT_EQ(std::count_if(lines().begin(), lines().end(),
                            [](const std::string& line) {
                                return line.find("waits for the script table") == 0 ||
                                       line.find("OnNotification waits") == 0;
                            }),
              1)
        << "a held event warns once, not every frame";
}

TEST_F(PushNotificatorTest, EachHandlerSendsItsEventWithItsArguments) {
    Boot();
    LoadGame();
    struct Case {
        const char* handler;
        const char* text;
        const char* events;
    };
    const Case cases[] = {
        {"OnPushNotificationsReceived", "", "OnNotification,;"},
        {"OnLocalNotificationsReceived", "LocalContext:a", "OnLocalNotification,LocalContext:a,;"},
        {"OnLocalNotificationsReceived", "other", ""},
        {"OnOpenURL", "vossel://x", "OnOpenURL,vossel://x,;"},
        {"OnFileAccess", "granted", "OnFileAccess,granted;"},
        {"OnFireBaseMsg", "gift:7", ""},
    };
    for (const Case& c : cases) {
        Run("events = ''");
        Send(c.handler, c.text);
        Frames(1);
        EXPECT_EQ(Eval("events"), c.events) << c.handler << " " << c.text;
    }
}

TEST_F(PushNotificatorTest, AnEventWaitsOneFrameForTheLaunchersFunctionThenIsDropped) {
    Boot();
    LoadGame();
    Run("saved = Zunder.OnEvent; Zunder.OnEvent = nil");
    Send("OnOpenURL", "late");
    Frames(3);
    Run("Zunder.OnEvent = saved");
    Frames(2);
    EXPECT_EQ(Eval("events"), "");
    Run("Zunder.OnEvent = nil");
    Send("OnOpenURL", "in-time");
    Run("Zunder.OnEvent = saved");
    Frames(2);
    EXPECT_EQ(Eval("events"), "OnOpenURL,in-time,;");
}

TEST_F(PushNotificatorTest, APromotionJustAfterAResumeIsTheTappedOne) {
    Boot();
    LoadGame();
    for (const auto& [since, events] : {std::pair{1.5f, "OnLocalNotification,LocalContext:awardID:7,;"},
                                        std::pair{3.0f, "OnFireBaseMsg,awardID:7,;"}}) {
        Run("events = ''");
        Vossel::GameManager::S_PauseStamp = host::Time::realtimeSinceStartup() - since;
        Send("OnFireBaseMsg", "awardID:7");
        Frames(1);
        EXPECT_EQ(Eval("events"), events) << since;
    }
}

TEST_F(PushNotificatorTest, AResizeSetsTheUiRootsReferenceResolution) {
    host::Ref<host::GameObject> root = host::GameObject::Create("UIRoot");
    root->setTag("UIRoot");
    auto* scaler = root->AddComponent<host::CanvasScaler>();
    Boot();
    LoadGame();
    Send("OnResize", "1080|1920");
    Frames(1);
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(1080.0f, 1920.0f));
    EXPECT_EQ(Eval("events"), "OnResize,1080|1920;");

    for (const char* bad : {"1080", "wide|1920", "1080|", "", "nan|nan", "inf|1920", "0|1920", "1080|-5"}) {
        ExpectError("OnResize: the size");
        Send("OnResize", bad);
    }
    Frames(1);
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(1080.0f, 1920.0f));
    EXPECT_EQ(Eval("events"), "OnResize,1080|1920;");
}

TEST_F(PushNotificatorTest, TheTokenStaysOutOfTheLogAndAMobileAgentStopsTheLog) {
    Boot();
    LoadGame();
    Send("OnRegisteredForPushNotifications", "tok-secret-123");
    LogWriter::Update();
    EXPECT_EQ(ReadFile(LogWriter::LogPath(0)).find("tok-secret-123"), std::string::npos);
    EXPECT_NE(ReadFile(LogWriter::LogPath(0)).find("Received token: "), std::string::npos);
    Send("OnMobileAgent");
    EXPECT_TRUE(LogWriter::SkipWrite());
    LogWriter::SetSkipWrite(false);
}

TEST_F(PushNotificatorTest, TheOrientationLogFollowsTheRectanglesSize) {
    host::RegisterWidgetClasses();
    host::Screen::SetSize(750, 1334);
    host::Ref<host::GameObject> object = host::GameObject::Create("Oriented", nullptr, true);
    object->AddComponent<UIDeviceOrientation>();
    Frames(1);
    auto* rect = dynamic_cast<host::RectTransform*>(&object->transform());
    ASSERT_NE(rect, nullptr);
    rect->setSizeDelta({300.0f, 200.0f});
    Frames(1);
    auto count = [&](const std::string& text) {
        return std::count_if(lines().begin(), lines().end(),
                             [&](const std::string& line) { return line.find(text) == 0; });
    };
    EXPECT_EQ(count("Add UIDeviceOrientation"), 1);
    EXPECT_EQ(count("Device Oriented toPortrait Input Unknown"), 1);
}

}  // namespace
