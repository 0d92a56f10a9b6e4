/*
 * Plays the Google, Apple and attribution services against their Lua bridges and checks what
 * scripts hear and what the log keeps. A script starts a request, the test answers it through a
 * fake, and the Google answer reaches the Lua listener when EventProcessor::RunPending drains the
 * queue. The Apple bridge is fed by calling its callback from Lua, and attribution by messages
 * sent to a scene object. The bridges and the queue are shared across the process, so the fixture
 * clears them on both sides of a test.
 */
#include "BridgeFixture.h"
#include "framework/AppConst.h"
#include "framework/EventProcessor.h"
#include "framework/LogWriter.h"
#include "host/graph/World.h"
#include "host/platform/Application.h"
#include "host/script/LuaState.h"
#include "services/AppsFlyerUtil.h"
#include "services/FacebookUtil.h"
#include "services/GoogleSignInUtil.h"
#include "services/Register.h"
#include "services/SignInWithApple.h"
#include "support/FakeAndroid.h"
#include "support/FakeIdentity.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using host::AccountSignIn;
using host::Android;
using host::Attribution;
using vossel::testing::FakeAttribution;
using vossel::testing::FakeSignIn;
using Outcome = AccountSignIn::Answer::Outcome;

class IdentityTest : public vossel::testing::BridgeTest {
protected:
    // The singletons are reset before the fakes go in, so that no token, configuration or listener
    // from an earlier test takes part. Run needs the script state, hence the base SetUp first.
    void SetUp() override {
        BridgeTest::SetUp();
        EventProcessor::Clear();
        GoogleSignInUtil::ResetInstance();
        SignInWithApple::ResetInstance();
        AppsFlyerUtil::Reset();
        auto signIn = std::make_unique<FakeSignIn>();
        // The raw pointer has to be taken before the move, which leaves signIn empty. Tests reach
        // the installed fake through it.
        signIn_ = signIn.get();
        AccountSignIn::Install(std::move(signIn));
        auto attribution = std::make_unique<FakeAttribution>();
        attribution_ = attribution.get();
        Attribution::Install(std::move(attribution));
        Run("results = ''");
    }
    // The bridges and the queue are emptied while the base fixture is still up, so that nothing
    // they hold outlasts it. The fakes go next, and signIn_ and attribution_ must not be used
    // after that.
    void TearDown() override {
        AppsFlyerUtil::Reset();
        GoogleSignInUtil::ResetInstance();
        SignInWithApple::ResetInstance();
        EventProcessor::Clear();
        AccountSignIn::Install(nullptr);
        Attribution::Install(nullptr);
        BridgeTest::TearDown();
    }
    // Tests vary the token and user id. The first account field is fixed at "Ada", and no
    // expectation here looks at it.
    static AccountSignIn::Answer Success(const std::string& token, const std::string& user) {
        AccountSignIn::Answer answer;
        answer.outcome = Outcome::Succeeded;
        answer.account = {"Ada", token, user};
        return answer;
    }
    FakeSignIn* signIn_ = nullptr;
    FakeAttribution* attribution_ = nullptr;
};

TEST_F(IdentityTest, SignInAnswersOnTheMainThreadAndAFailureKeepsTheEarlierToken) {
    Run("g = GoogleSignInUtil.Instance "
        "g:RegisterRcvListener(function(e, s, t, u) results = results .. e .. ',' .. s .. ',' .. t .. ',' .. u .. ';' "
        "end) g:LoginGoogle()");
    EXPECT_EQ(signIn_->configuration().webClientId, GoogleSignInUtil::Instance().webClientId);
    EXPECT_TRUE(signIn_->configuration().requestIdToken);
    EXPECT_FALSE(signIn_->configuration().useGameSignIn);

    // Answering only queues the result. The listener's text stays empty until RunPending, which
    // proves that the script is not called from inside the answer.
    signIn_->Answer(Success("tok-51", "user-7"));
    EXPECT_EQ(Eval("results"), "") << "the script hears of it on the main thread";
    EventProcessor::RunPending();
    EXPECT_EQ(Eval("results"), "login,Success,tok-51,user-7;");

    const std::string firstId = signIn_->configuration().webClientId;
    // The new id is stored in the bridge but does not reach the service yet. It shows up after the
    // sign-out below.
    Run("g.webClientId = 'other' g:LoginGoogle()");
    EXPECT_EQ(signIn_->configuration().webClientId, firstId) << "the configuration is built once until a sign-out";
    // This answer carries no account, yet the script still gets tok-51 and user-7, because the
    // bridge reports the values it stored at the last success.
    AccountSignIn::Answer cancelled;
    cancelled.outcome = Outcome::Cancelled;
    signIn_->Answer(cancelled);
    EventProcessor::RunPending();
    EXPECT_EQ(Eval("results"), "login,Success,tok-51,user-7;login,Canceled,tok-51,user-7;");

    Run("g:LoginGoogle()");
    AccountSignIn::Answer failed;
    // The outcome is left at its default and only the failure is filled in. The script sees the
    // word "error", without the failure's code or text.
    failed.failure = AccountSignIn::Failure{"NetworkError", "offline"};
    signIn_->Answer(failed);
    EventProcessor::RunPending();
    EXPECT_EQ(Eval("results"), "login,Success,tok-51,user-7;login,Canceled,tok-51,user-7;login,error,tok-51,user-7;");
    EXPECT_EQ(Eval("g:GetAceessToken() .. g:GetUserId()"), "tok-51user-7");

    // The second sign-out does nothing, so the service counts one. The login after it sends the id
    // "other" that was set earlier.
    Run("g:OnSignOut() g:OnSignOut() g:LoginGoogle()");
    EXPECT_EQ(signIn_->signOuts, 1);
    EXPECT_EQ(signIn_->configuration().webClientId, "other") << "a sign-out builds the configuration again";
    LogWriter::Update();
    EXPECT_EQ(LogText().find("tok-51"), std::string::npos);
}

TEST_F(IdentityTest, TheOtherSignInSplitsItsAnswerAndKeepsItOutOfTheLog) {
    host::GameObject::Create("GameManager");
    Run("got = '' a = SignInWithApple.GetInstance() "
        "a:ReqLogin(function(...) got = got .. 'ok(' .. table.concat({...}, ',') .. ')' end, "
        "function(e) got = got .. 'fail(' .. e .. ')' end)");
    struct Case {
        const char* answer;
        const char* got;
    };
    // The answer is split at each bar. Fields two to five go to the success function in reverse,
    // so "u|a|b|c|d|" gives ok(d,c,b,a). A sixth field that is not empty goes to the failure
    // function instead, and answers with too few fields give a success without values. One
    // ReqLogin serves all five cases, since its functions stay registered.
    for (const Case& c : {Case{"u|a|b|c|d|", "ok(d,c,b,a)"}, Case{"u|a|b|c|d|e", "fail(e)"}, Case{"u", "ok()"},
                          Case{"u|a|b|c|d", "ok(d,c,b,a)"}, Case{"u|secret-cred|x", "ok()"}}) {
        Run("got = ''");
        Run(std::string("a:OnLoginCallback('") + c.answer + "')");
        EXPECT_EQ(Eval("got"), c.got) << c.answer;
    }
    EXPECT_EQ(Eval("SignInWithApple.GetInstance() == a"), "true");
    LogWriter::Update();
    EXPECT_EQ(LogText().find("secret-cred"), std::string::npos);
    // Finding a known line proves that the log was written, so the missing credential above is not
    // just the result of an empty log.
    EXPECT_NE(LogText().find("SignInWithApple Init"), std::string::npos);
}

TEST_F(IdentityTest, TheSupportMailsLogArchiveHoldsNoCredentials) {
    LogWriter::InstallEngineHook();
    auto android = std::make_unique<vossel::testing::FakeAndroid>();
    auto* mail = android.get();
    Android::Install(std::move(android));
    host::GameObject::Create("GameManager");
    Run("g = GoogleSignInUtil.Instance g:RegisterRcvListener(function() end) g:LoginGoogle() "
        "SignInWithApple.GetInstance():OnLoginCallback('u|cred-apple-93|b|c|d|')");
    signIn_->Answer(Success("tok-google-51", "user-7"));
    EventProcessor::RunPending();
    LogWriter::Update();
    Run("FacebookUtil.SendEmail('Help', 'user-7', 'help@example.com', 'body', true)");
    // The mail must be the sole platform call, because the archive path is then read from its
    // fourth argument.
    ASSERT_EQ(mail->calls.size(), 1u);
    const std::string archive = std::get<std::string>(mail->calls[0].arguments[3]);
    const std::string out = (data_ / "unzipped.txt").string();
    // unzip -p writes the contents of the archive to standard output, so the check covers what the
    // recipient could read. The machine running the test needs unzip on its path.
    ASSERT_EQ(std::system(("unzip -p " + archive + " > " + out + " 2>/dev/null").c_str()), 0);
    std::ifstream in(out);
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(log.find("OnLoginCallback"), std::string::npos) << "the archive holds the log";
    EXPECT_EQ(log.find("tok-google-51"), std::string::npos);
    EXPECT_EQ(log.find("cred-apple-93"), std::string::npos);
    // This fixture's TearDown does not take out the platform fake, so the test does it. The mail
    // pointer is finished here too.
    Android::Install(nullptr);
}

TEST_F(IdentityTest, AttributionStartsWithTheSceneComponentAndHandsOnLinksAndData) {
    host::Ref<host::GameObject> object = host::GameObject::Create("AppsFlyerTrackerCallbacks");
    auto* callbacks = object->AddComponent<AppsFlyerTrackerCallbacks>();
    // Without a template source there is no configuration to read, and StartService has to throw
    // instead of starting half configured.
    Vossel::AppConst::SetTemplateSource(nullptr);
    EXPECT_THROW(AppsFlyerUtil::StartService(), std::exception) << "no configuration";

    Run("conv, links = '', '' "
        "AppsFlyerUtil.SetConvertionCallback(function(d) conv = conv .. d .. ';' end) "
        "AppsFlyerUtil.SetDeepLinkCallback(function(v) links = links .. v .. ';' end)");
    // The component passes conversion data to the functions in this list. RcvConversionData both
    // keeps the text for GetConversionData and calls the script's function.
    callbacks->rcvConvertionCallBack.push_back(&AppsFlyerUtil::RcvConversionData);
    object->SendMessage("onConversionDataSuccess", "{\"af_status\":\"Organic\"}");
    EXPECT_EQ(Eval("conv"), "{\"af_status\":\"Organic\"};");
    EXPECT_EQ(Eval("AppsFlyerUtil.GetConversionData()"), "{\"af_status\":\"Organic\"}");

    object->SendMessage("onDeepLinking", R"({"status":"FOUND","is_deferred":false,"deep_link_value":"shop"})");
    EXPECT_EQ(Eval("AppsFlyerUtil.GetDeepLink()"), "shop");
    // A deferred link is not handed to the script, and GetDeepLink gives an empty string, not
    // "later". The two messages after it leave just a debug line each, so links still holds
    // "shop;" alone.
    object->SendMessage("onDeepLinking", R"({"status":"FOUND","is_deferred":true,"deep_link_value":"later"})");
    EXPECT_EQ(Eval("AppsFlyerUtil.GetDeepLink()"), "");
    object->SendMessage("onDeepLinking", R"({"status":"NOT_FOUND"})");
    object->SendMessage("onDeepLinking", "not json at all");
    EXPECT_EQ(Eval("links"), "shop;");
    EXPECT_EQ(attribution_->debugLines,
              (std::vector<std::string>{"OnDeepLink: Deep link not found", "OnDeepLink: Deep link error"}));

    // The second argument fills both campaign and channel. The whole map is compared, so a call
    // without a third argument must not add a deep_link_value key.
    Run("AppsFlyerUtil.GenerateInviteLink('code-1', 'spring')");
    EXPECT_EQ(
        attribution_->inviteParameters,
        (std::map<std::string, std::string>{{"af_sub1", "code-1"}, {"campaign", "spring"}, {"channel", "spring"}}));
    Run("AppsFlyerUtil.GenerateInviteLink('code-1', 'spring', 'shop') AppsFlyerUtil.SetUserID('p-9')");
    EXPECT_EQ(attribution_->inviteParameters.at("deep_link_value"), "shop");
    EXPECT_EQ(attribution_->calls.back(), "SetCustomerUserId p-9");

    object->SendMessage("onInviteLinkGenerated", "https://link");  // no game manager object: nothing
    // The expected error is announced before the message that causes it.
    ExpectError("AppsFlyerTrackerCallbacks onConversionDataFail timeout");
    object->SendMessage("onConversionDataFail", "timeout");
}

}  // namespace
