#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace host {

// The account sign-in service that answers with an ID token. A sign-in completes on the service's worker thread.
// The desktop has no such service: every sign-in fails with a failure that says so. Tests install a fake.
class AccountSignIn {
public:
    struct Configuration {
        std::string webClientId;
        bool requestIdToken = false;
        bool useGameSignIn = false;
    };
    struct Account {
        std::string displayName;
        std::string idToken;
        std::string userId;
    };
    struct Failure {
        std::string statusName;  // the service's name for the status code
        std::string message;
    };
    struct Answer {
        enum class Outcome { Succeeded, Failed, Cancelled };
        Outcome outcome = Outcome::Failed;
        Account account;                 // when it succeeded
        std::optional<Failure> failure;  // the first inner failure of a failed sign-in, when it is a sign-in one
        std::string failureText;         // the whole failure's text
    };
    using Done = std::function<void(const Answer&)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void SetConfiguration(const Configuration& configuration) = 0;
        virtual Configuration& configuration() = 0;
        virtual void SignIn(Done done) = 0;
        virtual void SignOut() = 0;
    };

    static Backend& Current();
    // Replaces the backend; nullptr restores the desktop's.
    static void Install(std::unique_ptr<Backend> backend);
};

// The install-attribution service: conversion data and invite links reach a named callback object; deep links
// reach the subscribed handlers. Expected to answer on the main thread. The desktop has none: nothing is
// attributed and no link is made; a deep-link response is still read.
class Attribution {
public:
    enum class DeepLinkStatus { Found, NotFound, Error };
    struct DeepLink {
        DeepLinkStatus status = DeepLinkStatus::Error;
        bool deferred = false;
        std::string value;
    };
    using DeepLinkHandler = std::function<void(const DeepLink&)>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Init(const std::string& developerKey, const std::string& appId,
                          const std::string& callbackObject) = 0;
        virtual void SubscribeDeepLink(DeepLinkHandler handler) = 0;
        virtual void SetInviteTemplate(const std::string& templateId) = 0;
        virtual void Start() = 0;
        virtual void GenerateInviteLink(const std::map<std::string, std::string>& parameters,
                                        const std::string& callbackObject) = 0;
        virtual void SetCustomerUserId(const std::string& userId) = 0;
        virtual void DebugLog(const std::string& method, const std::string& message) = 0;
    };

    // Reads a deep-link response: a JSON object with "status" ("FOUND", "NOT_FOUND", anything else an error),
    // "is_deferred" and "deep_link_value". A malformed response is an error.
    static DeepLink ParseDeepLink(const std::string& response);

    static Backend& Current();
    // Replaces the backend; nullptr restores the desktop's.
    static void Install(std::unique_ptr<Backend> backend);
};

}  // namespace host
