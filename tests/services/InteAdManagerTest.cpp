/*
 * Runs the advertisement manager from Lua against a fake service and checks the script callbacks,
 * the service calls, the load timing and the revenue events. Scripts call the shared manager,
 * which calls the fake. The fake sends notifications back, and these wait in EventProcessor until
 * RunPending hands them to the manager and on to the script's functions. Take returns the recorded
 * service calls and empties the record, so an expectation covers what happened since the previous
 * Take. Load timing follows the host clock, which stands still unless a test moves it.
 */
#include "BridgeFixture.h"
#include "framework/EventProcessor.h"
#include "host/audio/AudioListener.h"
#include "host/core/Preferences.h"
#include "host/platform/Application.h"
#include "host/script/LuaState.h"
#include "services/InteAdManager.h"
#include "support/FakeAdvertising.h"

#include <filesystem>
#include <memory>

namespace {

using Ads = host::Advertising;
using vossel::testing::FakeAdvertising;
using vossel::testing::FakeAnalytics;

constexpr const char* kSetUpScript = R"(
    ads = InteAdManager.getInstance()
    ads.MaxSdkKey = "key"
    ads.MaxRewardUnit = "unit-r"
    ads.MaxInterstitialUnit = "unit-i"
    ads.MaxBannerUnit = "unit-b"
    states, music, successes, revenues = {}, {}, 0, {}
    function onState(s) states[#states + 1] = s end
    function onMusic(on) music[#music + 1] = tostring(on) end
    function onSuccess() successes = successes + 1 end
    function show() ads:showRewardedVideo(onState, onMusic, onSuccess) end
)";

class InteAdManagerTest : public vossel::testing::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // The revenue not yet reported is kept in the preferences, so a fresh store is needed for
        // the sums to start from a known value.
        host::Preferences::Install(std::make_unique<host::Preferences>());
        host::audio::AudioListener::Reset();
        EventProcessor::Clear();
        InteAdManager::ResetInstance();
        auto sdk = std::make_unique<FakeAdvertising>();
        sdk_ = sdk.get();
        Ads::Install(std::move(sdk));
        auto analytics = std::make_unique<FakeAnalytics>();
        analytics_ = analytics.get();
        host::Analytics::Install(std::move(analytics));
    }
    void TearDown() override {
        lua_.reset();
        InteAdManager::ResetInstance();
        EventProcessor::Clear();
        Ads::Install(nullptr);
        host::Analytics::Install(nullptr);
        host::audio::AudioListener::Reset();
        BridgeTest::TearDown();
    }

    // Starts the service with the units set and lets it report ready.
    void StartReady() {
        Run(kSetUpScript);
        Run("ads:Init()");
        // The ready report makes the manager create the banner and leaves load requests behind.
        // Taking them here means that later expectations list just the test's own calls.
        sdk_->SendReady(Ads::ConsentDialogState::DoesNotApply);
        sdk_->Take();
    }
    // A notification from the service's thread, then the main-thread queue's run.
    void Notify(Ads::Format format, Ads::Event event, double revenue = 0) {
        Ads::Notification n;
        n.format = format;
        n.event = event;
        // Any format other than rewarded gets the interstitial unit, so a banner notification has
        // to be built by hand.
        n.adUnitId = format == Ads::Format::Rewarded ? "unit-r" : "unit-i";
        n.error = {-1009, format == Ads::Format::Rewarded ? "" : "NO_FILL"};
        n.info = {n.adUnitId, "REWARDED", "net", revenue};
        // Send alone reaches no script. A test that wants to look at the state in between calls
        // Send and RunPending itself.
        sdk_->Send(n);
        EventProcessor::RunPending();
    }
    // Moves the game clock on to `seconds`.
    static void ClockTo(double seconds) {
        // Moves in frames of at most 0.1 seconds, with a shorter last one: from 0 to 0.25 the
        // steps are 0.1, 0.1 and 0.05. A time already reached does nothing, so the clock cannot be
        // set back.
        while (host::Time::timeAsDouble() < seconds) {
            host::Time::BeginFrame(std::min(0.1, seconds - host::Time::timeAsDouble()));
        }
    }

    FakeAdvertising* sdk_ = nullptr;
    FakeAnalytics* analytics_ = nullptr;
    std::unique_ptr<host::script::LuaState> lua_;
};

TEST_F(InteAdManagerTest, StartingWithoutAKeyDoesNothingAndReadyAppliesTheSettings) {
    Run(kSetUpScript);
    Run("ads.MaxSdkKey = '' ads:Init()");
    EXPECT_TRUE(sdk_->Take().empty());
    EXPECT_EQ(Eval("ads:InitializedState()"), "-1");
    // The fake has an ad ready, but the manager was not started, so it still answers that none is
    // available.
    sdk_->ready.insert("unit-r");
    EXPECT_EQ(Eval("ads:isAvailable()"), "false");

    Run("ads.MaxSdkKey = 'key' ads:SetMuted(true) ads:Init() ads:Init()");
    EXPECT_EQ(sdk_->readyHandlers.size(), 1u) << "a second start subscribes nothing twice";
    // Both starts pass on the settings, the key and the initialize call, but the rewarded load
    // appears once. The mute was set before the start and is the first call recorded.
    EXPECT_EQ(sdk_->Take(), (std::vector<std::string>{"muted 1", "extra disable_audio_session=true", "key key",
                                                      "initialize", "load Rewarded unit-r",
                                                      "extra "
                                                      "disable_audio_session=true",
                                                      "key key", "initialize"}));
    // A repeated ready report must not subscribe a second ad handler, or notifications would be
    // handled twice.
    sdk_->SendReady(Ads::ConsentDialogState::Applies);
    sdk_->SendReady(Ads::ConsentDialogState::Applies);
    EXPECT_EQ(sdk_->adHandlers.size(), 1u);
    // When consent applies, the state stays at 0 after the ready report and becomes 1 once
    // ConsentInitialize passes the consent on. Rewarded ads are available in the meantime.
    EXPECT_EQ(Eval("ads:InitializedState()"), "0");
    EXPECT_EQ(Eval("ads:isAvailable()"), "true");
    EXPECT_EQ(Eval("ads:isInteAvailable()"), "false");
    EXPECT_EQ(sdk_->Take()[0], "create banner unit-b bottom");
    Run("ads:ConsentInitialize()");
    EXPECT_EQ(Eval("ads:InitializedState()"), "1");
    EXPECT_EQ(sdk_->Take(), std::vector<std::string>{"consent 1"});
}

TEST_F(InteAdManagerTest, VideoInitializedLooksAtTheInterstitialUnit) {
    Run(kSetUpScript);
    // True before any Init: the answer depends on the interstitial unit's name being set, not on
    // the service being ready.
    EXPECT_EQ(Eval("ads:VideoInitialized()"), "true");
    Run("ads.MaxInterstitialUnit = ''");
    EXPECT_EQ(Eval("ads:VideoInitialized()"), "false");
    Run("ads.IronSourceAd = 'iron' ads.ADMobRewardUnit = 'r' ads.ADMobInterstitialUnit = 'i'");
    EXPECT_EQ(Eval("ads.IronSourceAd .. ads.ADMobRewardUnit .. ads.ADMobInterstitialUnit"), "ironri");
}

TEST_F(InteAdManagerTest, RewardedShowTakesTheMusicAndGivesItBackOnReward) {
    StartReady();
    sdk_->ready.insert("unit-r");
    Run("show()");
    // onSuccess runs as soon as the show starts, before any reward, and the music is switched off
    // then.
    EXPECT_EQ(Eval("table.concat(states, ',') .. '|' .. table.concat(music, ',') .. '|' .. successes"), "show|false|1");
    // The open show is checked before availability. The script is told prev_unfinished, and its
    // music function is not called again.
    Run("show()");
    EXPECT_EQ(Eval("states[#states]"), "prev_unfinished");

    Ads::Notification reward;
    reward.format = Ads::Format::Rewarded;
    reward.event = Ads::Event::RewardReceived;
    sdk_->Send(reward);
    EXPECT_EQ(Eval("#states"), "2") << "notifications wait for the main-thread queue";
    EventProcessor::RunPending();
    Notify(Ads::Format::Rewarded, Ads::Event::Hidden);
    // Both the reward and the hiding switch the music on, so a music function has to accept true
    // twice in a row.
    EXPECT_EQ(Eval("table.concat(states, ',') .. '|' .. table.concat(music, ',')"),
              "show,prev_unfinished,rewarded,hide|false,true,true");
    // The clock has not moved since the load made during start-up, so hiding the ad asks for no
    // new one. At 1.0 seconds the same notification does.
    EXPECT_EQ(sdk_->Take(), std::vector<std::string>{"show Rewarded unit-r"})
        << "the hidden ad's load request waits a second after the last";
    ClockTo(1.0);
    Notify(Ads::Format::Rewarded, Ads::Event::Hidden);
    EXPECT_EQ(sdk_->Take(), std::vector<std::string>{"load Rewarded unit-r"});
}

TEST_F(InteAdManagerTest, DisplayFailureWhileMutedRestoresTheMusicAndAudio) {
    StartReady();
    Run("ads:SetMuted(true)");
    sdk_->ready.insert("unit-r");
    Run("show()");
    // With mute on, the show sets the listener's volume to 0 and pauses it. The failed display
    // must undo both, or the game would stay silent.
    EXPECT_EQ(host::audio::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(host::audio::AudioListener::paused());
    Notify(Ads::Format::Rewarded, Ads::Event::DisplayFailed);
    EXPECT_EQ(Eval("table.concat(states, ',') .. '|' .. table.concat(music, ',')"), "show,failed|false,true");
    EXPECT_EQ(host::audio::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(host::audio::AudioListener::paused());
    Run("show()");
    // The answer is unavailable and not prev_unfinished: the failure closed the open show, and the
    // fake's ad was used up by it.
    EXPECT_EQ(Eval("states[#states]"), "unavailable") << "a failed show does not block the next";
}

TEST_F(InteAdManagerTest, AScriptErrorInACallbackDoesNotLoseTheReward) {
    StartReady();
    sdk_->ready.insert("unit-r");
    // The error is raised in the first callback of the reward, ahead of the music function. Music
    // reading "false,true" shows that the remaining steps still ran, and the later show proves
    // that the old one was closed.
    Run("function onState(s) states[#states + 1] = s if s == 'rewarded' then error('boom') end end show()");
    ExpectError("boom");
    Notify(Ads::Format::Rewarded, Ads::Event::RewardReceived);
    EXPECT_EQ(Eval("table.concat(music, ',')"), "false,true");
    Run("show()");
    EXPECT_EQ(Eval("states[#states]"), "unavailable");
}

TEST_F(InteAdManagerTest, LoadRequestsBackOffAndMissesForceAReload) {
    StartReady();
    InteAdManager& ads = InteAdManager::getInstance();
    ClockTo(100.0);
    // The count of loads lengthens the wait. After the load at 100.0, a request at 101.5 is
    // dropped and one at 104.0 goes through. The count goes from 1 to 3, so the dropped request is
    // not counted.
    ads.loadTimes = 1;
    ads.PrepareAds();
    ClockTo(101.5);
    ads.PrepareAds();
    EXPECT_EQ(sdk_->Take().size(), 1u);
    ClockTo(104.0);
    ads.PrepareAds();
    EXPECT_EQ(sdk_->Take().size(), 1u);
    EXPECT_EQ(ads.loadTimes, 3);

    ClockTo(120.0);
    // Two misses ask for nothing. The third reaches MaxTryTimes, forces a load and sets the miss
    // count back to 0, while the script hears unavailable all three times.
    Run("ads.MaxTryTimes = 3 ads:showInterstitial(onState) ads:showInterstitial(onState)");
    EXPECT_TRUE(sdk_->Take().empty());
    Run("ads:showInterstitial(onState)");
    EXPECT_EQ(sdk_->Take(), std::vector<std::string>{"load Interstitial unit-i"});
    EXPECT_EQ(Eval("table.concat(states, ',')"), "unavailable,unavailable,unavailable");
    EXPECT_EQ(ads.tryInteTimes, 0);
    EXPECT_EQ(ads.loadInteTimes, 3);
}

TEST_F(InteAdManagerTest, InterstitialReportsEachStepToTheLastShowsFunction) {
    StartReady();
    sdk_->ready.insert("unit-i");
    Run("ads:showInterstitial(onState, onSuccess)");
    // No state is sent when the show starts; the first one, "shown", comes with this notification.
    // The function stays in place after the ad is hidden, so the later load failure still reaches
    // it.
    Notify(Ads::Format::Interstitial, Ads::Event::Displayed);
    Notify(Ads::Format::Interstitial, Ads::Event::Clicked);
    Notify(Ads::Format::Interstitial, Ads::Event::Hidden);
    Notify(Ads::Format::Interstitial, Ads::Event::LoadFailed);
    EXPECT_EQ(Eval("table.concat(states, ',') .. '|' .. successes"), "shown,click,hide,failed|1");
}

TEST_F(InteAdManagerTest, RevenueAddsUpToOneTotalEvent) {
    StartReady();
    // Starting from 0.004, the first payment makes 0.009, which is kept and not reported. The
    // second makes 0.011, which is sent as one total event, and the stored sum goes back to 0.
    // Each payment also sends two events of its own, so the total is the fifth.
    host::Preferences::Instance().SetFloat("DororaZazirCache", 0.004f);
    Run("ads:SetAdRevenueListener(function(v, c) revenues[#revenues + 1] = v .. c end)");
    Notify(Ads::Format::Rewarded, Ads::Event::RevenuePaid, 0.005);
    EXPECT_EQ(analytics_->events.size(), 2u);
    EXPECT_NEAR(host::Preferences::Instance().GetFloat("DororaZazirCache"), 0.009f, 1e-6);
    Notify(Ads::Format::Interstitial, Ads::Event::RevenuePaid, 0.002);
    ASSERT_EQ(analytics_->events.size(), 5u);
    const auto& total = analytics_->events[4];
    EXPECT_EQ(total.name, "Total_Ads_Revenue_001");
    EXPECT_NEAR(std::get<double>(total.parameters[0].second), 0.011, 1e-6);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(host::Preferences::Instance().GetFloat("DororaZazirCache", -1.0f), 0.0f);
    const auto& impression = analytics_->events[0];
    EXPECT_EQ(impression.name, "ad_impression");
    EXPECT_EQ(analytics_->events[1].name, "Ad_Impression_Revenue");
    EXPECT_EQ(impression.parameters.size(), 6u);
    EXPECT_EQ(std::get<std::string>(impression.parameters[1].second), "net");
    EXPECT_EQ(Eval("table.concat(revenues, ',')"), "0.005USD,0.002USD");
}

TEST_F(InteAdManagerTest, BannerMovesOnlyWhenThePositionChanges) {
    StartReady();
    // The banner was created at the bottom, which is position 2, so the first call shows it
    // without a move. The first 4 moves it to the right, and the second only shows it again.
    Run("ads:showBanner(2) ads:showBanner(4) ads:showBanner(4) ads:hideBanner()");
    EXPECT_EQ(sdk_->Take(),
              (std::vector<std::string>{"show banner unit-b", "move banner unit-b right", "show banner unit-b",
                                        "show banner unit-b", "hide banner unit-b"}));
    Ads::Notification loaded;
    loaded.format = Ads::Format::Banner;
    loaded.adUnitId = "unit-b";
    sdk_->Send(loaded);
    EventProcessor::RunPending();
    EXPECT_EQ(sdk_->Take(), std::vector<std::string>{"banner colour unit-b 4.000000"});
}

TEST_F(InteAdManagerTest, TheDesktopHasNoAdvertisement) {
    // From here the fake is no longer installed, and sdk_ must not be used. The manager has to get
    // through start, show and pause with no service, and a show still answers the script.
    Ads::Install(nullptr);
    Run(kSetUpScript);
    Run("ads:Init() show() ads:OnApplicationPause(true)");
    EXPECT_EQ(Eval("ads:isAvailable()"), "false");
    EXPECT_EQ(Eval("table.concat(states, ',')"), "unavailable");
}

}  // namespace
