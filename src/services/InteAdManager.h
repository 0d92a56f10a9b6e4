#pragma once

#include "host/graph/Object.h"
#include "host/platform/Advertising.h"
#include "host/script/Function.h"

#include <cstdint>
#include <memory>
#include <string>

// The scripts' one entry to advertisements: starts the ad service, loads rewarded ads and interstitials under a
// back-off, shows them while reporting each step to script functions, drives the banner, hands the background
// music to the scripts while a rewarded ad plays and reports paid impressions to analytics. Every ad notification
// reaches this class on the main thread, through the main-thread queue.
class InteAdManager : public host::Object {
public:
    using Function = host::script::Function;

    static InteAdManager& getInstance();
    // Starts the process's instance over (tests).
    static void ResetInstance();

    const host::ClassInfo& GetClass() const override;

    void Init();
    int32_t InitializedState() const { return sdkInitializedState; }
    void ConsentInitialize(bool allowed);
    void PrepareAds();
    void PrepareIntes();
    bool VideoInitialized() const;
    bool isAvailable() const;
    bool isInteAvailable() const;
    void showRewardedVideo(Function state_callback, Function control_bgm, Function successCallback);
    void showInterstitial(Function state_callback, Function successCallback);
    void showBanner(int32_t position);
    void hideBanner();
    void SetMuted(bool muted);
    void SetAdRevenueListener(Function listener);
    void OnApplicationPause(bool) {}

    // The main-thread effect of one ad notification.
    void Handle(const host::Advertising::Notification& notification);

    Function m_videoStateListener;
    Function m_InteStateListener;
    Function m_control_bgm;
    Function m_adRevenueListener;
    bool isRewardedVideoShowing = false;
    int32_t sdkInitializedState = -1;
    int32_t tryTimes = 0;
    int32_t maxTryTimes = 0;
    int32_t loadTimes = 1;
    float lastTryStamp = -100.0f;
    int32_t tryInteTimes = 0;
    int32_t loadInteTimes = 1;
    float lastInteTryStamp = -100.0f;
    std::string _MaxSdkKey;
    std::string _MaxRewardUnit;
    std::string _MaxInterstitialUnit;
    std::string _MaxBannerUnit;
    int32_t _bannerPosition = 2;
    std::string _IronSourceAd;
    std::string _ADMobRewardUnit;
    std::string _ADMobInterstitialUnit;
    bool isMuted = false;

private:
    void OnSdkReady(host::Advertising::ConsentDialogState state);
    void HandleRewarded(const host::Advertising::Notification& n);
    void HandleInterstitial(const host::Advertising::Notification& n);
    // A show that found no ad: "unavailable", and after `maxTryTimes` misses a forced load request.
    void Miss(Function& stored, const Function& given, int32_t& misses, int32_t& exponent,
              void (InteAdManager::*prepare)());
    void RewardedFailure();
    void InterstitialFailure();
    // Gives the music back after a rewarded ad: the music function, full volume, audio output on.
    void RestoreMusic();
    void LogRevenue(const host::Advertising::Info& info);

    // A second start or ready notification subscribes nothing twice.
    bool readySubscribed_ = false;
    bool adsSubscribed_ = false;
};
