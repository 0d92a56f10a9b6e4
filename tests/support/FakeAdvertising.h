/*
 * Stands in for the ad and analytics services so that a test can see what the host asked of them.
 * Most ad requests become text lines in one list, in call order, which a test reads and clears
 * with Take. Answers go the other way: the host's handlers are stored on subscription, and the
 * test fires them with SendReady or Send. Whether an ad is available depends only on the unit ids
 * the test has put in the ready set.
 */
#pragma once

#include "host/platform/Advertising.h"
#include "host/platform/Analytics.h"

#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vossel::testing {

// An ad service that records every request as a line ("load Rewarded unit-r") and answers when the test says so:
// ready units are listed, notifications are sent from a worker thread as the real service may.
class FakeAdvertising : public host::Advertising::Backend {
public:
    using Ads = host::Advertising;

    // One line for each recorded request, oldest first. Subscriptions and IsReady queries leave no
    // line, so a test that compares this list need not account for them.
    std::vector<std::string> calls;
    std::set<std::string> ready;  // ad unit ids with an ad ready
    std::vector<Ads::ReadyHandler> readyHandlers;
    std::vector<Ads::AdHandler> adHandlers;

    void SetExtraParameter(const std::string& key, const std::string& value) override {
        Record("extra " + key + "=" + value);
    }
    void SetSdkKey(const std::string& key) override { Record("key " + key); }
    void Initialize() override { Record("initialize"); }
    // Handlers add up: a second subscription does not replace the first, and SendReady calls both
    // in the order they came.
    void SubscribeReady(Ads::ReadyHandler handler) override { readyHandlers.push_back(std::move(handler)); }
    void SubscribeAds(Ads::AdHandler handler) override { adHandlers.push_back(std::move(handler)); }
    void SetHasUserConsent(bool consent) override { Record(std::string("consent ") + (consent ? "1" : "0")); }
    void Load(Ads::Format format, const std::string& unit) override { Record("load " + Name(format) + " " + unit); }
    // The format is ignored, so an id in `ready` counts for whichever format is asked about.
    bool IsReady(Ads::Format, const std::string& unit) override { return ready.count(unit) > 0; }
    void Show(Ads::Format format, const std::string& unit) override {
        Record("show " + Name(format) + " " + unit);
        // Showing uses the ad up: IsReady is false for this unit until the test inserts the id
        // again. Erasing an id that is not listed does nothing, and the show is recorded either
        // way.
        ready.erase(unit);
    }
    void CreateBanner(const std::string& unit, Ads::BannerPosition p) override {
        Record("create banner " + unit + " " + Name(p));
    }
    void MoveBanner(const std::string& unit, Ads::BannerPosition p) override {
        Record("move banner " + unit + " " + Name(p));
    }
    void ShowBanner(const std::string& unit) override { Record("show banner " + unit); }
    void HideBanner(const std::string& unit) override { Record("hide banner " + unit); }
    void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) override {
        // The colour is written as the sum of its four parts with six decimals: 0, 0, 0, 1 for
        // unit "b" gives "banner colour b 1.000000".
        Record("banner colour " + unit + " " + std::to_string(r + g + b + a));
    }
    void SetMuted(bool muted) override { Record(std::string("muted ") + (muted ? "1" : "0")); }

    // Runs the handlers on the calling thread, unlike Send.
    void SendReady(Ads::ConsentDialogState state) {
        for (auto& handler : readyHandlers) {
            handler(state);
        }
    }
    // Delivers a notification from another thread, as the service may.
    void Send(const Ads::Notification& notification) {
        // The join makes delivery complete before Send returns, so a test can check the effects at
        // once. It also keeps the test thread out of `adHandlers` while the worker walks it. A
        // handler must not wait for the thread that called Send, because that thread is blocked
        // here.
        std::thread([this, notification] {
            for (auto& handler : adHandlers) {
                handler(notification);
            }
        }).join();
    }
    // The calls since the last look, then forgets them.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    void Record(std::string line) { calls.push_back(std::move(line)); }
    // These words are part of the recorded lines, so tests that compare lines depend on them. A
    // format that is neither Rewarded nor Interstitial reads as "Banner".
    static std::string Name(Ads::Format format) {
        return format == Ads::Format::Rewarded       ? "Rewarded"
               : format == Ads::Format::Interstitial ? "Interstitial"
                                                     : "Banner";
    }
    static std::string Name(Ads::BannerPosition p) {
        switch (p) {
            case Ads::BannerPosition::TopCenter:
                return "top";
            case Ads::BannerPosition::CenterLeft:
                return "left";
            case Ads::BannerPosition::CenterRight:
                return "right";
            // Positions without a case of their own are recorded as "bottom".
            default:
                return "bottom";
        }
    }
};

// Records analytics events with their parameters.
class FakeAnalytics : public host::Analytics::Backend {
public:
    struct Event {
        std::string name;
        host::Analytics::Parameters parameters;
    };
    // Events in the order they were logged; the parameters are copied, so later changes by the
    // caller do not show here.
    std::vector<Event> events;
    void LogEvent(const std::string& name, const host::Analytics::Parameters& parameters) override {
        events.push_back({name, parameters});
    }
};

}  // namespace vossel::testing
