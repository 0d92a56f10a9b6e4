/*
 * Checks the share and help-desk bridges from Lua against a fake platform. A share script becomes
 * one recorded plugin call, which LastCall turns into text for comparison. Answers and failures
 * are set on the fake beforehand. The help desk is checked through the world's object count and a
 * Lua hint function.
 */
#include "host/graph/World.h"
#include "host/script/LuaState.h"
#include "services/InviteFriend.h"
#include "services/Register.h"
#include "support/FakeAndroid.h"
#include "support/HostFixture.h"

#include <memory>

namespace {

using host::Android;
using vossel::testing::FakeAndroid;

class SharingTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Registration comes before the Lua state is made, so the state knows the bridge classes.
        Vossel::RegisterServiceClasses();
        auto android = std::make_unique<FakeAndroid>();
        android_ = android.get();
        Android::Install(std::move(android));
        ZendeskManager::Reset();
        lua_ = std::make_unique<host::script::LuaState>();
    }
    void TearDown() override {
        // The desk may still hold a Lua hint function, so it is reset before the state that owns
        // the function goes.
        ZendeskManager::Reset();
        lua_.reset();
        Android::Install(nullptr);
        HostTest::TearDown();
    }
    void Run(const std::string& code) { lua_->DoString(code, "=test"); }
    std::string Eval(const std::string& expression) {
        Run("function __eval() return tostring(" + expression + ") end");
        return lua_->GetFunction("__eval").Invoke<std::string>();
    }
    // The last plugin call as "method(a,b,...)".
    std::string LastCall() const {
        // At least one call must have been made, since back() on an empty list is undefined. An
        // argument that is not a string makes std::get throw and ends the test.
        const auto& call = android_->calls.back();
        EXPECT_EQ(call.className, "plugin.invite.InviteFriend");
        std::string text = call.method + "(";
        for (size_t i = 0; i < call.arguments.size(); ++i) {
            text += (i ? "," : "") + std::get<std::string>(call.arguments[i]);
        }
        return text + ")";
    }

    FakeAndroid* android_ = nullptr;
    std::unique_ptr<host::script::LuaState> lua_;
};

TEST_F(SharingTest, EachShareIsOnePluginCallWithItsArguments) {
    struct Case {
        const char* script;
        const char* call;
    };
    // The plugin's names differ from the scripts' in places: openEMail calls openEmail and Toast
    // calls ToastText. openTelegram passes on its text and drops the link. The check for an
    // installed app becomes isAppInstalled with a package name.
    for (const Case& c :
         {Case{"InviteFriend.openSMS('t')", "openSMS(t)"}, Case{"InviteFriend.openEMail('t', 's')", "openEmail(t,s)"},
          Case{"InviteFriend.openTelegram('t', 'https://x')", "openTelegram(t)"},
          Case{"InviteFriend.openPinterest('d', 'i', 'l')", "openPinterest(d,i,l)"},
          Case{"InviteFriend.commonShareWithImage('d', '/p.png')", "commonShareWithImage(d,/p.png)"},
          Case{"InviteFriend.Toast('hi')", "ToastText(hi)"},
          Case{"InviteFriend.IsDiscordInstalled()", "isAppInstalled(com.discord)"},
          Case{"InviteFriend.IsEmailEnabled()", "isEmailEnabled()"}}) {
        Run(c.script);
        EXPECT_EQ(LastCall(), c.call) << c.script;
    }
    // The answer is set per plugin method, so any app check is now true, while the SMS check has
    // no answer and stays false.
    android_->answers["isAppInstalled"] = true;
    EXPECT_EQ(Eval("InviteFriend.IsWhatsappInstalled()"), "true");
    EXPECT_EQ(Eval("InviteFriend.IsSMSEnabled()"), "false");
    EXPECT_EQ(Eval("InviteFriend.New() ~= nil"), "true");

    android_->failing = {"openTwitter"};
    EXPECT_THROW(Run("InviteFriend.openTwitter('t')"), std::exception) << "a plugin failure reaches the script";
}

TEST_F(SharingTest, TheDeskKeepsOneComponentAndOneHintFunction) {
    const size_t before = host::World::Instance().objectCount();
    // The second init finds the existing component, so the world grows by one object.
    Run("ZendeskManager.init() ZendeskManager.init()");
    EXPECT_EQ(host::World::Instance().objectCount(), before + 1);
    ASSERT_NE(ZendeskManager::instance(), nullptr);
    EXPECT_EQ(&ZendeskManager::instance()->gameObject(), host::World::Instance().Find("ZendeskManager"));

    Run("ZendeskManager.iosFunc(1)");  // nothing stored: nothing happens
    // Setting a function replaces the earlier one: 3 goes to the first and 4 to the second, giving
    // "a3b4" and not "a3a4b4". The calls after that must leave the hints alone.
    Run("hints = '' ZendeskManager.SetHintCallBack(function(n) hints = hints .. 'a' .. n end) "
        "ZendeskManager.iosFunc(3) "
        "ZendeskManager.SetHintCallBack(function(n) hints = hints .. 'b' .. n end) "
        "ZendeskManager.iosFunc(4) "
        "ZendeskManager.setUserInfo('u', 'n') ZendeskManager.openHelpCenter() "
        "ZendeskManager.openRequestList('r') ZendeskManager.CheckHasHintCount()");
    EXPECT_EQ(Eval("hints"), "a3b4");
}

}  // namespace
