/*
 * Fakes a social service in which nothing completes until the test says so. Logins, graph reads,
 * shares and app requests go into one queue with their handlers, and Answer completes them in the
 * order they were made, on the calling thread. Initialization has its own single pending callback,
 * and app events are simply recorded. The login state is whatever the test puts in the token
 * field.
 */
#pragma once

#include "host/platform/Social.h"

#include <deque>
#include <string>
#include <vector>

namespace vossel::testing {

// A social service that keeps every request and its result handler until the test answers it.
class FakeSocial : public host::Social::Backend {
public:
    using Social = host::Social;
    struct Request {
        std::string kind;  // "login", "graph", "share", "request"
        std::string text;  // the path, address or message
        // Filled only for app requests, and empty there too when the caller names no recipients.
        std::optional<std::vector<std::string>> to;
        Social::ResultHandler done;
    };
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        Social::Parameters parameters;
    };

    bool IsInitialized() override { return initialized; }
    // The second callback is dropped; only the completion callback is kept, and a repeated Init
    // replaces it.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override {
        pendingInit = std::move(onInitComplete);
    }
    void EnableAdvertiserTracking() override { ++trackingEnabled; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Social::ResultHandler done) override {
        std::string joined;
        for (const auto& p : permissions) {
            // The comma goes before every name but the first: "email" and "friends" become
            // "email,friends".
            joined += (joined.empty() ? "" : ",") + p;
        }
        requests.push_back({"login", joined, std::nullopt, std::move(done)});
    }
    bool IsLoggedIn() override { return token.has_value(); }
    // Clearing the token is what turns IsLoggedIn false. Answering a login does not set it, so a
    // test assigns `token` itself.
    void LogOut() override { token.reset(); }
    std::optional<Social::AccessToken> CurrentAccessToken() override { return token; }
    void GraphGet(const std::string& path, Social::ResultHandler done) override {
        requests.push_back({"graph", path, std::nullopt, std::move(done)});
    }
    void ShareLink(const std::string& url, Social::ResultHandler done) override {
        requests.push_back({"share", url, std::nullopt, std::move(done)});
    }
    void AppRequest(const std::string& message, const std::optional<std::vector<std::string>>& to, const std::string&,
                    Social::ResultHandler done) override {
        requests.push_back({"request", message, to, std::move(done)});
    }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Social::Parameters& parameters) override {
        appEvents.push_back({name, valueToSum, parameters});
    }
    void LogPurchase(float amount, const std::string& currency, const Social::Parameters& parameters) override {
        // Purchases share the list with app events and are told apart by the prefix: 2.5 in "EUR"
        // is stored as "purchase:EUR" with valueToSum 2.5.
        appEvents.push_back({"purchase:" + currency, amount, parameters});
    }

    // Answers the oldest request.
    void Answer(const std::optional<Social::Result>& result) {
        // The request leaves the queue before its handler runs, so a handler can add a new
        // request, which goes to the back. The queue must not be empty when this is called.
        Request request = std::move(requests.front());
        requests.pop_front();
        request.done(result);
    }
    void FinishInit(bool success) {
        // Set before the callback, which takes no argument and has to ask IsInitialized for the
        // outcome; it runs on failure as well.
        initialized = success;
        auto done = std::move(pendingInit);
        // Cleared before the call so that a callback which calls Init again keeps its new entry.
        // Init must have come first, since calling an empty std::function throws.
        pendingInit = nullptr;
        done();
    }

    bool initialized = false;
    int trackingEnabled = 0;
    std::function<void()> pendingInit;
    std::optional<Social::AccessToken> token;
    std::deque<Request> requests;
    std::vector<AppEvent> appEvents;
};

}  // namespace vossel::testing
