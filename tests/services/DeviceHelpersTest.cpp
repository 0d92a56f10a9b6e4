/*
 * Checks the helpers for mail, notifications, device facts and other applications, with the system
 * calls recorded instead of made. FakeAndroid keeps each call with its arguments and can be told
 * which methods fail; RecordingDevice puts opened links into opened_. A test calls a helper from
 * C++ or through Lua and then reads these records. Installing nullptr for Android brings in the
 * desktop's handler, which the last test relies on.
 */
#include "BridgeFixture.h"
#include "framework/CommonUtils.h"
#include "framework/LogWriter.h"
#include "host/platform/Application.h"
#include "host/platform/Device.h"
#include "host/render/Screen.h"
#include "host/script/LuaState.h"
#include "services/FacebookUtil.h"
#include "services/LocalNotification.h"
#include "services/Register.h"
#include "support/FakeAndroid.h"
#include "support/HostFixture.h"
#include "support/RecordingDevice.h"

#include <filesystem>
#include <memory>

namespace {

using host::Android;
using vossel::testing::FakeAndroid;

class DeviceHelpersTest : public vossel::testing::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        host::Application::SetVersion("1.2.5");
        auto android = std::make_unique<FakeAndroid>();
        // The fake belongs to Android once it is moved in; android_ is a plain pointer for reading
        // its records and must not be used after Install is called again.
        android_ = android.get();
        Android::Install(std::move(android));
        host::Device::Install(std::make_unique<vossel::testing::RecordingDevice>(opened_));
        // The counter is static and outlives a test; from 0, the first id handed out is 1.
        LocalNotification::_nextNotificationId = 0;
    }
    void TearDown() override {
        // The script state goes before the fakes that its calls end in. The base class resets it
        // again, which does nothing to an empty pointer.
        lua_.reset();
        Android::Install(nullptr);
        host::Device::Install(nullptr);
        host::Screen::SetSize(750, 1334);
        BridgeTest::TearDown();
    }

    FakeAndroid* android_ = nullptr;
    std::vector<std::string> opened_;
};

TEST_F(DeviceHelpersTest, ApiLevelComesFromTheSystemDescription) {
    struct Case {
        const char* system;
        const char* level;
        int32_t number;
    };
    // In the third text no digits follow the first API-, so the search goes on to the second; a
    // text without any match counts as level 12. The last level is kept as text but does not fit
    // 32 bits, so its number is 0.
    for (const Case& c : {Case{"Android OS 13 / API-33 (TQ1A)", "33", 33}, Case{"Linux 6.1", "12", 12},
                          Case{"API-x API-7", "7", 7}, Case{"API-99999999999", "99999999999", 0}}) {
        EXPECT_EQ(FacebookUtil::ApiLevelOf(c.system), c.level) << c.system;
        EXPECT_EQ(FacebookUtil::LevelNumber(FacebookUtil::ApiLevelOf(c.system)), c.number) << c.system;
    }
    EXPECT_EQ(Eval("FacebookUtil.GetUniqueID() == FacebookUtil.GetFinalUniqueID()"), "true");
    EXPECT_EQ(Eval("FacebookUtil.GetAppVersion() .. FacebookUtil.Get_IOS_IDFA() .. FacebookUtil.UserInterfaceStyle()"),
              "1.2.5-1");
    EXPECT_EQ(Eval("FacebookUtil.Check64Bit()"), sizeof(void*) == 8 ? "true" : "false");
}

TEST_F(DeviceHelpersTest, TheDiagonalComesFromTheDensity) {
    host::Screen::SetSize(1080, 2340);
    // 1080 x 2340 pixels have a diagonal of about 2577; at the fake's density of 400 that is 6.44
    // inches.
    EXPECT_NEAR(FacebookUtil::GetInch(), 6.44f, 0.01f);
    EXPECT_EQ(Eval("FacebookUtil.GetDPI(1) + FacebookUtil.GetDPI(3)"), "800");
    EXPECT_EQ(Eval("FacebookUtil.GetDPI()"), std::to_string(static_cast<int>(host::Screen::dpi())));
    // Without a density there is nothing to divide by, and the answer is a fixed 5 inches.
    android_->metrics = {0.0f, 0.0f};
    EXPECT_EQ(FacebookUtil::GetInch(), 5.0f);
}

TEST_F(DeviceHelpersTest, NotificationsCountTheirIdsAndCarrySixteenArguments) {
    lua_->DoString(R"(
        ids = { LocalNotification.SendNotification(60, "t", "m", "c"),
                LocalNotification.SendNotification(7, 60, "t", "m", "c", true),
                LocalNotification.SendNotification(60, "t", "m", "c") }
    )",
                   "=test");
    // A send that brings its own id, here 7, does not advance the counter, so the third one gets
    // 2.
    EXPECT_EQ(Eval("table.concat(ids, ',')"), "1,7,2");
    ASSERT_EQ(android_->calls.size(), 3u);
    const auto& args = android_->calls[1].arguments;
    ASSERT_EQ(args.size(), 16u);
    // Seconds go out as milliseconds, and colours as red * 65536 + green * 256 + blue.
    EXPECT_EQ(std::get<int64_t>(args[1]), 60000);
    EXPECT_EQ(std::get<int32_t>(args[6]), 1);
    EXPECT_EQ(std::get<int32_t>(args[12]), 120 * 65536 + 52 * 256 + 183);
    EXPECT_EQ(Eval("LocalNotification.SendRepeatingNotification(10, 3600, 't', 'm')"), "3");
    EXPECT_EQ(std::get<int64_t>(android_->calls.back().arguments[5]), 3600000);

    android_->failing = {"SetNotification"};
    ExpectError("SendNotification SetNotification failed");
    EXPECT_EQ(LocalNotification::SendNotification(1, "t", "m", "c"), 4) << "a failed send still gives its id";

    android_->failing.clear();
    lua_->DoString("LocalNotification.CreateChannel('id', 'n', 'd', Color.New(1, 0, 0, 1))", "=test");
    const auto& channel = android_->calls.back().arguments;
    ASSERT_EQ(channel.size(), 10u);
    EXPECT_EQ(std::get<int32_t>(channel[3]), 3);
    EXPECT_EQ(std::get<int32_t>(channel[6]), 255 * 65536);
    // std::monostate marks an argument that is passed without a value.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(channel[8]));
}

TEST_F(DeviceHelpersTest, SupportMailAlwaysWritesTheLogArchive) {
    LogWriter::LuaPrint("a line for support");
    lua_->DoString("FacebookUtil.SendEmail('Help', 'u1', 'help@example.com', 'body')", "=test");
    ASSERT_EQ(android_->calls.size(), 1u);
    const auto& args = android_->calls[0].arguments;
    ASSERT_EQ(args.size(), 5u);
    EXPECT_TRUE(std::get<std::string>(args[0]).starts_with("Help ver: 1.2.5 os: "));
    EXPECT_TRUE(std::get<std::string>(args[0]).ends_with(" id: u1"));
    // The call gave no attach flag and it goes out as false, yet the archive named by the fourth
    // argument has been written.
    EXPECT_TRUE(std::filesystem::exists(std::get<std::string>(args[3])));
    EXPECT_FALSE(std::get<bool>(args[4]));
}

TEST_F(DeviceHelpersTest, OtherApplicationsFallBackToTheLink) {
    android_->installed = {"com.other"};
    CommonUtils::OpenExternalApp("com.other", "", "https://fallback");
    CommonUtils::OpenExternalApp("com.other", "open://x", "https://fallback");
    CommonUtils::OpenExternalApp("com.missing", "", "https://fallback");
    CommonUtils::OpenExternalApp("com.missing", "", "");
    CommonUtils::OpenExternalApp("", "", "https://fallback");
    // Of the five calls only the third opens the link, for a missing package with a link to fall
    // back on; the first two reach the installed application.
    EXPECT_EQ(opened_, std::vector<std::string>{"https://fallback"});
    ASSERT_EQ(android_->calls.size(), 2u);
    EXPECT_EQ(android_->calls[0].method, "startActivity");
    EXPECT_EQ(android_->calls[1].method, "OpenExternalApp");

    android_->failing = {"getLaunchIntentForPackage", "areNotificationsEnabled"};
    // The lookup itself fails now, so com.other counts as missing although it is still listed as
    // installed, and the next call opens the link a second time.
    EXPECT_FALSE(CommonUtils::HasAppInstalled("com.other"));
    CommonUtils::OpenExternalApp("com.other", "", "https://fallback");
    EXPECT_EQ(opened_.size(), 2u);
    EXPECT_TRUE(FacebookUtil::IsNotificationOn()) << "a failing question answers on";
}

TEST_F(DeviceHelpersTest, TheDesktopMailsThroughTheDesktopsHandler) {
    Android::Install(nullptr);
    FacebookUtil::SendEmail("Help me", "u1", "help@example.com", "a&b", true);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_TRUE(opened_[0].starts_with("mailto:help@example.com?subject=Help%20me%20ver")) << opened_[0];
    // The ampersand has to be escaped, or it would end the body field of the link.
    EXPECT_NE(opened_[0].find("body=a%26b"), std::string::npos);
    // The four-text form of the plugin call (no attach flag) reaches the same handler.
    Android::Current().CallStatic("plugin.util", "SendEmail", {"Hi", "text", "help@example.com", ""});
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(opened_[1], "mailto:help@example.com?subject=Hi&body=text");
    EXPECT_FALSE(FacebookUtil::IsNotificationOn());
    EXPECT_FALSE(CommonUtils::HasAppInstalled("com.other"));
    FacebookUtil::GoToNotificationSetting();
    EXPECT_EQ(LocalNotification::SendNotification(5, "t", "m", "c"), 1);
}

}  // namespace
