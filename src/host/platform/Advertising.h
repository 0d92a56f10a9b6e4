#pragma once

#include <functional>
#include <memory>
#include <string>

namespace host {

// The ad-mediation service as the client uses it: rewarded ads, interstitials and one banner, addressed by ad unit
// id. The service may deliver its notifications on any thread. The desktop has no ad service: nothing is ever ready
// and no notification comes. Tests install a scripted fake.
class Advertising {
public:
    enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
    enum class Format { Rewarded, Interstitial, Banner };
    enum class Event { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Hidden, RewardReceived, RevenuePaid };
    enum class BannerPosition { TopCenter, CenterLeft, CenterRight, BottomCenter };

    struct Error {
        int code = 0;
        std::string name;  // the service's name for the code; empty when it has none
        // The name, or the number when the code has no name.
        std::string CodeName() const { return name.empty() ? std::to_string(code) : name; }
    };
    struct Info {
        std::string adUnitId;
        std::string formatName;
        std::string networkName;
        double revenue = 0;  // US dollars
    };
    struct Notification {
        Format format = Format::Rewarded;
        Event event = Event::Loaded;
        std::string adUnitId;
        Error error;
        Info info;
        std::string rewardLabel;
        int rewardAmount = 0;
    };

    using ReadyHandler = std::function<void(ConsentDialogState)>;
    using AdHandler = std::function<void(const Notification&)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
        virtual void SetSdkKey(const std::string& key) = 0;
        virtual void Initialize() = 0;
        // Each call adds one more subscription.
        virtual void SubscribeReady(ReadyHandler handler) = 0;
        virtual void SubscribeAds(AdHandler handler) = 0;
        virtual void SetHasUserConsent(bool consent) = 0;
        virtual void Load(Format format, const std::string& adUnitId) = 0;
        virtual bool IsReady(Format format, const std::string& adUnitId) = 0;
        virtual void Show(Format format, const std::string& adUnitId) = 0;
        virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
        virtual void MoveBanner(const std::string& adUnitId, BannerPosition position) = 0;
        virtual void ShowBanner(const std::string& adUnitId) = 0;
        virtual void HideBanner(const std::string& adUnitId) = 0;
        virtual void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a) = 0;
        virtual void SetMuted(bool muted) = 0;
    };

    static Backend& Current();
    // Replaces the backend; nullptr restores the desktop's.
    static void Install(std::unique_ptr<Backend> backend);
};

}  // namespace host
