/*
 * Drives rewarded, interstitial and banner ads for the scripts over one advertising service. Init
 * subscribes to readiness and starts the service; OnSdkReady then subscribes to ad notifications
 * and creates the banner, so the key and unit ids should be in place before Init. Notifications
 * are queued and then sorted by format in Handle, which leads to script callbacks, new load
 * requests and revenue events. Rewarded ads and interstitials each have their own listener, miss
 * counter, back-off exponent and time stamp, while the music handover and the showing flag belong
 * to rewarded ads alone.
 */
#include "services/InteAdManager.h"

#include "framework/EventProcessor.h"
#include "framework/LogWriter.h"
#include "host/audio/AudioListener.h"
#include "host/core/Log.h"
#include "host/core/Preferences.h"
#include "host/core/Time.h"
#include "host/platform/Analytics.h"
#include "host/script/Stack.h"

#include <cmath>
#include <utility>

using host::Advertising;

namespace {

// The unsent revenue sum is saved under this key, so renaming it would abandon sums already stored
// on devices.
constexpr const char* kRevenueCacheKey = "DororaZazirCache";
constexpr float kRevenueThreshold = 0.01f;
constexpr int32_t kMaxLoadExponent = 3;
constexpr int32_t kBannerBottomCode = 2;

std::unique_ptr<InteAdManager>& Slot() {
    static std::unique_ptr<InteAdManager> instance;
    return instance;
}

// A script error inside a callback is logged and the caller goes on with its remaining steps, so a reward is not
// lost and a show does not stay marked as running.
template <typename... Args>
void CallSafely(const host::script::Function& fn, Args... args) {
    // Only exceptions derived from std::exception stop here; others still propagate.
    try {
        fn.Call(args...);
    } catch (const std::exception& e) {
        host::LogError("ad callback failed: {}", e.what());
    }
}

// Runs a load request when the back-off allows it: gaps of 2 to the power of the exponent seconds.
void LoadUnderBackOff(Advertising::Format format, const std::string& unit, int32_t& exponent, float& stamp) {
    // With the starting exponent of 1 and stamp of -100, the first request passes at once. The
    // next ones need gaps of 4 and then 8 seconds, where the exponent stays at its limit of 3.
    const float elapsed = host::Time::time() - stamp;
    if (elapsed < std::pow(2.0f, static_cast<float>(exponent)) || unit.empty()) {
        // A refused call changes neither the stamp nor the exponent, so asking too early does not
        // lengthen the wait.
        return;
    }
    Advertising::Current().Load(format, unit);
    stamp = host::Time::time();
    if (exponent < kMaxLoadExponent) {
        ++exponent;
    }
}

// Code 2 and unknown codes share the default branch, so a bad value from a script still gives a
// valid position.
Advertising::BannerPosition MapBannerPosition(int32_t code) {
    switch (code) {
        case 1:
            return Advertising::BannerPosition::TopCenter;
        case 3:
            return Advertising::BannerPosition::CenterLeft;
        case 4:
            return Advertising::BannerPosition::CenterRight;
        default:
            return Advertising::BannerPosition::BottomCenter;
    }
}

const char* ConsentName(Advertising::ConsentDialogState state) {
    switch (state) {
        case Advertising::ConsentDialogState::Applies:
            return "Applies";
        case Advertising::ConsentDialogState::DoesNotApply:
            return "DoesNotApply";
        default:
            return "Unknown";
    }
}

// Reverses both audio changes that showRewardedVideo makes when muted: zero volume and paused
// output.
void StartAudio() {
    host::audio::AudioListener::setVolume(1.0f);
    host::audio::AudioListener::setPaused(false);
}

}  // namespace

InteAdManager& InteAdManager::getInstance() {
    if (!Slot()) {
        Slot() = std::make_unique<InteAdManager>();
    }
    return *Slot();
}

void InteAdManager::ResetInstance() {
    Slot().reset();
}

const host::ClassInfo& InteAdManager::GetClass() const {
    return host::script::ClassOf<InteAdManager>();
}

void InteAdManager::Init() {
    if (_MaxSdkKey.empty()) {
        return;
    }
    auto& sdk = Advertising::Current();
    // The exchange returns the old flag, so a later Init repeats the setup calls below but not the
    // subscription. Subscribing comes before Initialize so that the ready notification has a
    // receiver.
    if (!std::exchange(readySubscribed_, true)) {
        sdk.SubscribeReady(host::Bind(this, &InteAdManager::OnSdkReady));
    }
    sdk.SetExtraParameter("disable_audio_session", "true");
    sdk.SetSdkKey(_MaxSdkKey);
    sdk.Initialize();
    // Only a rewarded ad is requested here. Interstitials need a call to PrepareIntes, made
    // directly or through enough misses in showInterstitial.
    PrepareAds();
}

void InteAdManager::OnSdkReady(Advertising::ConsentDialogState state) {
    host::LogInfo("MAX SDK Initialized {}", ConsentName(state));
    // Applies gives 0 and the other states give 1. Both pass the "at least 0" test in isAvailable
    // and isInteAvailable, which the initial -1 fails.
    sdkInitializedState = state == Advertising::ConsentDialogState::Applies ? 0 : 1;
    auto& sdk = Advertising::Current();
    if (!std::exchange(adsSubscribed_, true)) {
        // The service may notify on any thread; the effect runs on the main thread.
        sdk.SubscribeAds([self = host::Ref<InteAdManager>(this)](const Advertising::Notification& n) {
            // The notification is captured by value because the reference belongs to the caller
            // and may be gone when the event runs. The instance is tested again at that point,
            // since ResetInstance can come in between.
            EventProcessor::QueueEvent([self, n] {
                if (self) {
                    self->Handle(n);
                }
            });
        });
    }
    if (!_MaxBannerUnit.empty()) {
        sdk.CreateBanner(_MaxBannerUnit, Advertising::BannerPosition::BottomCenter);
    }
    // Matches the position the banner was just created with, so showBanner issues a move only for
    // a different code.
    _bannerPosition = kBannerBottomCode;
    // Passes on a mute choice that was made before the service was ready.
    SetMuted(isMuted);
}

// Writes the same state field as OnSdkReady, so whichever of the two runs last decides what
// InitializedState returns.
void InteAdManager::ConsentInitialize(bool allowed) {
    Advertising::Current().SetHasUserConsent(allowed);
    sdkInitializedState = allowed ? 1 : 0;
}

// Sets no timer: a request refused by the back-off is dropped, and a later call has to try again.
void InteAdManager::PrepareAds() {
    LoadUnderBackOff(Advertising::Format::Rewarded, _MaxRewardUnit, loadTimes, lastTryStamp);
}

void InteAdManager::PrepareIntes() {
    LoadUnderBackOff(Advertising::Format::Interstitial, _MaxInterstitialUnit, loadInteTimes, lastInteTryStamp);
}

// Looks at settings only, the key and the interstitial unit, without asking the service anything.
bool InteAdManager::VideoInitialized() const {
    return !_MaxSdkKey.empty() && !_MaxInterstitialUnit.empty();
}

bool InteAdManager::isAvailable() const {
    return sdkInitializedState >= 0 && Advertising::Current().IsReady(Advertising::Format::Rewarded, _MaxRewardUnit);
}

bool InteAdManager::isInteAvailable() const {
    return sdkInitializedState >= 0 &&
           Advertising::Current().IsReady(Advertising::Format::Interstitial, _MaxInterstitialUnit);
}

// state_callback hears "prev_unfinished", "show" or "unavailable" before this returns, and is kept
// for later notifications only when a show was requested. control_bgm gets false now and true from
// RestoreMusic. successCallback means that the show was requested, not that a reward was earned.
void InteAdManager::showRewardedVideo(Function state_callback, Function control_bgm, Function successCallback) {
    LogWriter::LuaPrint(std::string("video start show ") + (isRewardedVideoShowing ? "True" : "False"));
    if (isRewardedVideoShowing) {
        // The running show keeps its own listener; the new function gets just this one answer.
        CallSafely(state_callback, "prev_unfinished");
        return;
    }
    auto& sdk = Advertising::Current();
    if (sdk.IsReady(Advertising::Format::Rewarded, _MaxRewardUnit)) {
        sdk.Show(Advertising::Format::Rewarded, _MaxRewardUnit);
        // control_bgm is moved from here, so the call below has to go through the member.
        m_control_bgm = std::move(control_bgm);
        LogWriter::LuaPrint("video show");
        CallSafely(state_callback, "show");
        CallSafely(m_control_bgm, false);
        host::audio::AudioListener::setVolume(isMuted ? 0.0f : 1.0f);
        if (isMuted) {
            host::audio::AudioListener::setPaused(true);
        }
        CallSafely(successCallback);
        m_videoStateListener = std::move(state_callback);
        // Exponent 0 cuts the gap to one second, so the reload after this ad closes is not held
        // back by a gap that earlier requests had built up.
        loadTimes = 0;
        isRewardedVideoShowing = true;
        return;
    }
    Miss(m_videoStateListener, state_callback, tryTimes, loadTimes, &InteAdManager::PrepareAds);
}

// Simpler than the rewarded path: no showing flag, no audio change and no reset of the exponent.
// The listener hears "shown" from the Displayed notification, not from here.
void InteAdManager::showInterstitial(Function state_callback, Function successCallback) {
    LogWriter::LuaPrint("interstitial start show ");
    auto& sdk = Advertising::Current();
    if (sdk.IsReady(Advertising::Format::Interstitial, _MaxInterstitialUnit)) {
        sdk.Show(Advertising::Format::Interstitial, _MaxInterstitialUnit);
        CallSafely(successCallback);
        m_InteStateListener = std::move(state_callback);
        return;
    }
    Miss(m_InteStateListener, state_callback, tryInteTimes, loadInteTimes, &InteAdManager::PrepareIntes);
}

// Serves both formats: the references pick the rewarded or the interstitial set of fields, and
// prepare must be the loader that belongs to the same set. The listener stored by an earlier show
// is dropped, and only the function given now hears of the miss.
void InteAdManager::Miss(Function& stored, const Function& given, int32_t& misses, int32_t& exponent,
                         void (InteAdManager::*prepare)()) {
    stored = Function();
    if (given) {
        LogWriter::LuaPrint("unavailable");
        CallSafely(given, "unavailable");
    }
    // With maxTryTimes at 3, the first two misses return here and the third goes on to the load
    // request. With the default of 0, every miss goes on.
    if (++misses < maxTryTimes) {
        return;
    }
    // The loader below reads this exponent, so its request goes out if at least 8 seconds have
    // passed since the last one. The miss count starts over either way.
    exponent = kMaxLoadExponent;
    (this->*prepare)();
    misses = 0;
}

void InteAdManager::showBanner(int32_t position) {
    auto& sdk = Advertising::Current();
    // The raw code is compared, not the mapped position, so going from 2 to an unknown code issues
    // a move although both mean the bottom.
    if (position != _bannerPosition) {
        sdk.MoveBanner(_MaxBannerUnit, MapBannerPosition(position));
        _bannerPosition = position;
    }
    sdk.ShowBanner(_MaxBannerUnit);
}

void InteAdManager::hideBanner() {
    Advertising::Current().HideBanner(_MaxBannerUnit);
}

// Unmuting restores the volume and output at once. Muting informs only the ad service here; the
// application's own audio is silenced when a rewarded ad starts.
void InteAdManager::SetMuted(bool muted) {
    isMuted = muted;
    if (!muted) {
        StartAudio();
    }
    Advertising::Current().SetMuted(muted);
}

void InteAdManager::SetAdRevenueListener(Function listener) {
    m_adRevenueListener = std::move(listener);
}

void InteAdManager::Handle(const Advertising::Notification& n) {
    switch (n.format) {
        case Advertising::Format::Rewarded:
            HandleRewarded(n);
            break;
        case Advertising::Format::Interstitial:
            HandleInterstitial(n);
            break;
        // Banners have no script listener, so their other events, failures and clicks included,
        // end here without effect.
        case Advertising::Format::Banner:
            if (n.event == Advertising::Event::Loaded) {
                Advertising::Current().SetBannerBackgroundColor(n.adUnitId, 1.0f, 1.0f, 1.0f, 1.0f);
            } else if (n.event == Advertising::Event::RevenuePaid) {
                LogRevenue(n.info);
            }
            break;
    }
}

void InteAdManager::HandleRewarded(const Advertising::Notification& n) {
    using E = Advertising::Event;
    switch (n.event) {
        case E::LoadFailed:
            LogWriter::LuaPrint("video failed " + n.adUnitId + " code: " + n.error.CodeName());
            RewardedFailure();
            break;
        case E::DisplayFailed:
            LogWriter::LuaPrint("video failed code: " + n.error.CodeName() + " Network: " + n.info.networkName);
            // The show had taken the music away; a failed display gives it back.
            RestoreMusic();
            RewardedFailure();
            break;
        case E::Displayed:
            LogWriter::LuaPrint("video finish");
            break;
        case E::Clicked:
            LogWriter::LuaPrint("video clicked");
            CallSafely(m_videoStateListener, "click");
            break;
        case E::Hidden:
            LogWriter::LuaPrint("video hide");
            // The listener hears "hide" before the music function is told to resume.
            CallSafely(m_videoStateListener, "hide");
            RestoreMusic();
            isRewardedVideoShowing = false;
            // A shown ad is used up, so its replacement is requested as soon as it closes.
            PrepareAds();
            break;
        case E::RewardReceived:
            LogWriter::LuaPrint("video rewarded");
            CallSafely(m_videoStateListener, "rewarded");
            // The music and the flag are settled on the reward as well as on closing, so neither
            // has to wait for the second notification. The reload is left to Hidden.
            RestoreMusic();
            isRewardedVideoShowing = false;
            break;
        case E::RevenuePaid:
            LogRevenue(n.info);
            break;
        case E::Loaded:
            break;
    }
}

void InteAdManager::HandleInterstitial(const Advertising::Notification& n) {
    using E = Advertising::Event;
    switch (n.event) {
        case E::Loaded:
            LogWriter::LuaPrint("inte loaded");
            break;
        case E::LoadFailed:
            LogWriter::LuaPrint("inte load failed " + n.adUnitId + " code: " + n.error.CodeName());
            InterstitialFailure();
            break;
        case E::DisplayFailed:
            LogWriter::LuaPrint("inte show failed " + n.adUnitId + " code: " + n.error.CodeName() +
                                " Network: " + n.info.networkName);
            InterstitialFailure();
            break;
        case E::Displayed:
            LogWriter::LuaPrint("interstitial displayed");
            CallSafely(m_InteStateListener, "shown");
            break;
        case E::Clicked:
            LogWriter::LuaPrint("interstitial clicked");
            CallSafely(m_InteStateListener, "click");
            break;
        case E::Hidden:
            LogWriter::LuaPrint("interstitial closed");
            CallSafely(m_InteStateListener, "hide");
            PrepareIntes();
            break;
        case E::RevenuePaid:
            LogRevenue(n.info);
            break;
        case E::RewardReceived:
            break;
    }
}

// Common end of failed loads and failed displays. Clearing the flag keeps the next
// showRewardedVideo from answering "prev_unfinished", and reloading through the back-off keeps a
// run of failures from turning into a rapid loop of requests.
void InteAdManager::RewardedFailure() {
    LogWriter::LuaPrint("video fail");
    CallSafely(m_videoStateListener, "failed");
    isRewardedVideoShowing = false;
    PrepareAds();
}

// There is no flag or music to settle, because showInterstitial touches neither.
void InteAdManager::InterstitialFailure() {
    LogWriter::LuaPrint("interstitial failed");
    CallSafely(m_InteStateListener, "failed");
    PrepareIntes();
}

void InteAdManager::RestoreMusic() {
    CallSafely(m_control_bgm, true);
    StartAudio();
}

// Reports each payment at once and also adds it to a sum kept in preferences, so small amounts
// survive a restart. After payments of 0.004 and 0.007, the first is only stored; the second
// brings the sum to 0.011, which reaches the threshold of 0.01, is sent whole and leaves 0.
void InteAdManager::LogRevenue(const Advertising::Info& info) {
    const host::Analytics::Parameters parameters{
        {"ad_platform", std::string("appLovin")}, {"ad_source", info.networkName}, {"ad_format", info.formatName},
        {"ad_unit_name", info.adUnitId},          {"value", info.revenue},         {"currency", std::string("USD")}};
    host::Analytics::LogEvent("ad_impression", parameters);
    host::Analytics::LogEvent("Ad_Impression_Revenue", parameters);
    auto& preferences = host::Preferences::Instance();
    float sum = preferences.GetFloat(kRevenueCacheKey, 0.0f) + static_cast<float>(info.revenue);
    if (sum >= kRevenueThreshold) {
        host::Analytics::LogEvent("Total_Ads_Revenue_001",
                                  {{"value", static_cast<double>(sum)}, {"currency", std::string("USD")}});
        sum = 0.0f;
    }
    preferences.SetFloat(kRevenueCacheKey, sum);
    // The listener gets this single payment, not the accumulated sum.
    CallSafely(m_adRevenueListener, info.revenue, "USD");
}
