#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

// The push-messaging service, with the readiness check it shares with analytics and crash reporting. Checks and
// token requests complete on the service's worker threads; messages and tokens may be raised on any thread. The
// desktop has no such service: the check answers that it is unavailable, no message comes and a token request
// fails. Tests install a fake that answers when told.
class Messaging {
public:
    enum class Status { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

    struct Message {
        bool hasNotification = false;
        std::string title;
        std::string body;
        std::string from;
        std::string link;
        std::vector<std::pair<std::string, std::string>> data;
    };

    using CheckDone = std::function<void(Status)>;
    using MessageHandler = std::function<void(const Message&)>;
    using TokenHandler = std::function<void(const std::string&)>;
    // The token, or nothing when the request failed.
    using TokenDone = std::function<void(std::optional<std::string>)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void CheckDependencies(CheckDone done) = 0;
        // Throws `std::runtime_error` when the service refuses.
        virtual void SetAnalyticsCollection(bool enabled) = 0;
        // Makes uncaught failures fatal for the crash reports.
        virtual void SetCrashOnUncaught(bool fatal) = 0;
        // Each call adds one more subscription.
        virtual void Subscribe(MessageHandler onMessage, TokenHandler onToken) = 0;
        // Whether the service registers for a token by itself when it starts.
        virtual bool TokenRegistrationOnInit() = 0;
        virtual void RequestToken(TokenDone done) = 0;
    };

    static const char* StatusName(Status status);

    static Backend& Current();
    // Replaces the backend; nullptr restores the desktop's.
    static void Install(std::unique_ptr<Backend> backend);
};

// The crash-report service that is given an app id and the player's id. The desktop has none and keeps nothing.
class CrashReports {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Init(const std::string& appId) = 0;
        virtual void SetUserId(const std::string& userId) = 0;
    };

    static Backend& Current();
    // Replaces the backend; nullptr restores the desktop's.
    static void Install(std::unique_ptr<Backend> backend);
};

}  // namespace host
