/*
 * Tests the social bridge and the analytics calls from Lua, with fakes for both services. A script
 * call leaves a request on the fake, and Answer settles the oldest one with a result, or with none
 * at all, after which the bridge turns it into an event for the registered listener. Paged friend
 * lists are the exception: a page with a successor causes another request, and the event waits for
 * the last page. The listener writes events as short text, which the tests compare.
 */
#include "BridgeFixture.h"
#include "framework/GameManager.h"
#include "framework/LogWriter.h"
#include "host/platform/Application.h"
#include "host/script/LuaState.h"
#include "services/FacebookUtil.h"
#include "services/Register.h"
#include "support/FakeAdvertising.h"
#include "support/FakeSocial.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using host::Social;
using vossel::testing::FakeAnalytics;
using vossel::testing::FakeSocial;
using Json = nlohmann::json;

// An event is noted as name, status, result or reason, and the number of data entries. The dash
// means that there is no data table, while an empty one gives 0, because 0 counts as true in Lua.
// A friends event with 53 entries therefore reads "getInstalledFriends:Success:nil:53".
constexpr const char* kListener = R"(
    fb = FacebookUtil.Instance
    got = {}
    function count(t) local n = 0 for _ in pairs(t) do n = n + 1 end return n end
    fb:RegisterRcvListener(function(event, t) got[#got + 1] = event .. ':' .. tostring(t.status) .. ':' ..
        tostring(t.result or t.reason) .. ':' .. (t.data and count(t.data) or '-') end)
)";

class SocialTest : public vossel::testing::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        auto social = std::make_unique<FakeSocial>();
        social_ = social.get();
        Social::Install(std::move(social));
        auto analytics = std::make_unique<FakeAnalytics>();
        analytics_ = analytics.get();
        host::Analytics::Install(std::move(analytics));
        Run(kListener);
    }
    void TearDown() override {
        // The bridge is a shared instance that this fixture does not reset, so its Lua listener is
        // removed while the script state still exists.
        Run("fb:RegisterRcvListener(nil)");
        Social::Install(nullptr);
        host::Analytics::Install(nullptr);
        // The flag is static and would otherwise stay on for the tests that follow.
        Vossel::GameManager::FirebaseUtilityEnabled = false;
        BridgeTest::TearDown();
    }
    // Builds one page of friends with ids from first to first + count - 1. When more is set, the
    // cursor names the next id: Page(0, 50, true) ends with "cur-50".
    static Social::Result Page(int first, int count, bool more) {
        Social::Result page;
        page.rawResult = "{...}";
        Json data = Json::array();
        for (int i = first; i < first + count; ++i) {
            data.push_back({{"id", std::to_string(i)}, {"name", "friend " + std::to_string(i)}, {"installed", true}});
        }
        page.resultDictionary = {{"data", data}};
        if (more) {
            page.resultDictionary["paging"] = {{"cursors", {{"after", "cur-" + std::to_string(first + count)}}},
                                               {"next", "https://graph/next"}};
        }
        return page;
    }
    FakeSocial* social_ = nullptr;
    FakeAnalytics* analytics_ = nullptr;
};

TEST_F(SocialTest, SignInFirstStartsTheServiceThenAsksForTwoPermissions) {
    // The first call only starts the service. The sign-in is not kept for later, so the script has
    // to call Login again once it hears "inited".
    Run("fb:Login()");
    EXPECT_TRUE(social_->requests.empty()) << "no sign-in before the service is ready";
    social_->FinishInit(true);
    EXPECT_EQ(Eval("table.concat(got, ';')"), "inited:Success:nil:-");
    EXPECT_EQ(social_->trackingEnabled, 1);

    Run("fb:Login()");
    ASSERT_EQ(social_->requests.size(), 1u);
    EXPECT_EQ(social_->requests.front().text, "public_profile,user_friends");
    Social::Result cancelled;
    cancelled.cancelled = true;
    cancelled.rawResult = "{\"cancelled\":true}";
    social_->Answer(cancelled);
    Run("fb:Login()");
    // An answer without a result is reported as Null with empty text, separate from a cancel and
    // from an error.
    social_->Answer(std::nullopt);
    Run("fb:Login()");
    Social::Result failed;
    failed.error = "denied";
    social_->Answer(failed);
    EXPECT_EQ(Eval("table.concat(got, ';')"),
              "inited:Success:nil:-;login:Cancelled:{\"cancelled\":true}:-;login:Null::-;login:Error:denied:-");
    // The line break directly after the bars shows that the raw result of a cancelled sign-in is
    // left out of the log, though the script receives it.
    EXPECT_NE(LogText().find("FB HandleResultCancelled||\n"), std::string::npos);
    EXPECT_NE(LogText().find("FB HandleResultError||denied"), std::string::npos);
}

TEST_F(SocialTest, FriendPagesOfFiftyAndThreeGiveOneEventWithFiftyThree) {
    Run("fb:GetInstalledFriend()");
    ASSERT_EQ(social_->requests.front().text, "/me/friends?fields=installed,id,name&limit=50");
    social_->Answer(Page(0, 50, true));
    // The second request repeats the first with the cursor from the page just answered.
    ASSERT_EQ(social_->requests.front().text, "/me/friends?fields=installed,id,name&limit=50&after=cur-50");
    EXPECT_EQ(Eval("#got"), "0") << "nothing is sent while pages follow";
    social_->Answer(Page(50, 3, false));
    EXPECT_EQ(Eval("table.concat(got, ';')"), "getInstalledFriends:Success:nil:53");

    struct Case {
        Json reply;
        const char* event;
    };
    // An empty list is a success with 0 entries. An error's text becomes the status, and a reply
    // with neither data nor error is emptyData. A friend without an id, or a next page without a
    // cursor, gives "Eception", spelled as scripts receive it. In all the failing cases the data
    // table is absent, hence the dash.
    const Case cases[] = {
        {{{"data", Json::array()}}, "getInstalledFriends:Success:nil:0"},
        {{{"error", "rate limited"}}, "getInstalledFriends:rate limited:nil:-"},
        {{{"other", 1}}, "getInstalledFriends:emptyData:nil:-"},
        {{{"data", {{{"name", "no id"}}}}}, "getInstalledFriends:Eception:nil:-"},
        {{{"data", {{{"id", "1"}, {"name", "a"}}}}, {"paging", {{"next", "x"}}}}, "getInstalledFriends:Eception:nil:-"},
    };
    for (const Case& c : cases) {
        Run("got = {} fb:GetInstalledFriend('')");
        Social::Result page;
        page.rawResult = c.reply.dump();
        page.resultDictionary = c.reply;
        social_->Answer(page);
        EXPECT_EQ(Eval("table.concat(got, ';')"), c.event) << c.reply.dump();
    }
    Run("got = {} fb:GetInstalledFriend('')");
    // No result is reported as Error here, whereas Login reports it as Null.
    social_->Answer(std::nullopt);
    EXPECT_EQ(Eval("table.concat(got, ';')"), "getInstalledFriends:Error:nil:-");
}

TEST_F(SocialTest, ProfileAndBusinessTokenTables) {
    // Three requests wait at once and are answered in the order they were made.
    Run("fb:GetProfile('id,name') fb:GetTokenForBusiness() fb:GetTokenForBusiness()");
    EXPECT_EQ(social_->requests.front().text, "/me?fields=id,name");
    Social::Result profile;
    profile.resultDictionary = {{"id", 42}, {"name", "Ada"}};
    social_->Answer(profile);
    Social::Result failed;
    failed.error = "expired";
    failed.errorDictionary = std::map<std::string, std::string>{{"code", "190"}};
    social_->Answer(failed);
    // Without a result there is no reason to pass on, so the script sees nil where the failed
    // answer above gave "expired".
    social_->Answer(std::nullopt);
    EXPECT_EQ(Eval("table.concat(got, ';')"),
              "getname:Success:nil:-;GetTokenForBusiness:Error:expired:-;GetTokenForBusiness:Error:nil:-");
    EXPECT_EQ(Eval("FacebookUtil.Instance:GetUserId()"), "");
    EXPECT_FALSE(FacebookUtil::Instance().CheckFBToken());
    // The token check needs both a token and an expiry in the future. Moving the expiry to an hour
    // ago is enough to turn it false.
    social_->token = Social::AccessToken{
        "t", "u", std::chrono::system_clock::now() + std::chrono::hours(1), {"public_profile", "user_friends"}};
    EXPECT_TRUE(FacebookUtil::Instance().CheckFBToken());
    EXPECT_EQ(Eval("fb:hasUserFriendPermission()"), "true");
    social_->token->expiry = std::chrono::system_clock::now() - std::chrono::hours(1);
    EXPECT_FALSE(FacebookUtil::Instance().CheckFBToken());
}

TEST_F(SocialTest, ShareCallsBackOnlyOnSuccessUnlessCancelsAreWanted) {
    Run("shared = 0 function onShare() shared = shared + 1 end");
    // Three results go to each of the two members. Share calls back for the success, and the other
    // member for all three, which makes 1 + 3 = 4.
    for (const char* member : {"Share", "Share_callback_contain_cancel"}) {
        Social::Result ok, cancelled, failed;
        cancelled.cancelled = true;
        failed.error = "network";
        for (const Social::Result& result : {ok, cancelled, failed}) {
            Run(std::string("fb:") + member + "('https://vossel.example/s', onShare)");
            social_->Answer(result);
        }
    }
    EXPECT_EQ(Eval("shared"), "4") << "Share: the success alone; the other: all three";
    EXPECT_THROW(Run("fb:Share('not an address', onShare)"), std::exception);
    // The callback may be left out, and a success must then pass without calling anything.
    Run("fb:Share('https://vossel.example/s')");
    social_->Answer(Social::Result{});
}

TEST_F(SocialTest, AppRequestsSplitRecipientsAndReportTheRequest) {
    Run("answers = {} function onAnswer(t) answers[#answers + 1] = tostring(t.ok) .. ':' .. tostring(t.data) end "
        "fb:appRequest('a,,b', 'title', 'msg', onAnswer) fb:inviteDlg('title', 'msg', onAnswer)");
    ASSERT_EQ(social_->requests.size(), 2u);
    // The empty piece between the two commas is kept as a recipient, so "a,,b" gives three
    // entries. The invitation has no recipient list at all, which differs from an empty one.
    EXPECT_EQ(social_->requests[0].to, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_FALSE(social_->requests[1].to.has_value());
    Social::Result sent;
    sent.requestId = "r1";
    sent.recipients = {"a", "b"};
    // The request id and the recipients are joined into one text, "r1#a,b".
    social_->Answer(sent);
    social_->Answer(Social::Result{});  // no request id: an invitation failed
    EXPECT_EQ(Eval("table.concat(answers, ';')"), "true:r1#a,b;false:nil");
}

TEST_F(SocialTest, AnalyticsEventsNeedTheFlagAndKeepNumberKinds) {
    Run("FacebookUtil.LogGAEvent('level_up', {count = 3, ratio = 2.5, name = 'x'})");
    EXPECT_TRUE(analytics_->events.empty()) << "nothing while analytics is off";
    Vossel::GameManager::FirebaseUtilityEnabled = true;
    Run("FacebookUtil.LogGAEvent('level_up', {count = 3, ratio = 2.5, name = 'x'}) FacebookUtil.LogGAEvent('open') "
        "FacebookUtil.LogGAPurchaseEvent('gems', 'USD', 1.5)");
    ASSERT_EQ(analytics_->events.size(), 3u);
    const auto& parameters = analytics_->events[0].parameters;
    ASSERT_EQ(parameters.size(), 3u);
    // Lua gives no fixed order for table keys, so the parameters are told apart by key. The number
    // 3 must arrive as an integer and 2.5 as a double, and std::get throws if the kind is wrong.
    for (const auto& [key, value] : parameters) {
        if (key == "count") {
            EXPECT_EQ(std::get<int64_t>(value), 3);
        } else if (key == "ratio") {
            EXPECT_EQ(std::get<double>(value), 2.5);
        } else {
            EXPECT_EQ(std::get<std::string>(value), "x");
        }
    }
    EXPECT_TRUE(analytics_->events[1].parameters.empty());
    EXPECT_EQ(analytics_->events[2].name, "purchase");

    // The analytics flag is on by now, but these events go to the social service, which drops them
    // until it is initialized.
    Run("FacebookUtil.LogEvent('e', {a = 1})");
    EXPECT_TRUE(social_->appEvents.empty()) << "the social service is not ready";
    social_->initialized = true;
    Run("FacebookUtil.LogEvent('e', {a = 1}, 2) FacebookUtil.LogPurchase('USD', 4.5)");
    ASSERT_EQ(social_->appEvents.size(), 2u);
    // The optional third argument of LogEvent arrives as the value to sum.
    EXPECT_EQ(social_->appEvents[0].valueToSum, 2.0f);
    EXPECT_EQ(social_->appEvents[1].name, "purchase:USD");
}

}  // namespace
