/*
 * Fakes for account sign-in and attribution, both driven by the test. Sign-in requests queue up
 * under a mutex until Answer passes one result to every waiting callback on a worker thread, then
 * waits for that thread to end. Attribution keeps no requests waiting: it writes down what it was
 * asked and leaves the stored deep-link handlers for the test to call.
 */
#pragma once

#include "host/platform/Identity.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vossel::testing {

// An account service that keeps each sign-in until the test answers it from a worker thread.
class FakeSignIn : public host::AccountSignIn::Backend {
public:
    using AccountSignIn = host::AccountSignIn;

    void SetConfiguration(const AccountSignIn::Configuration& configuration) override {
        configuration_ = configuration;
        ++configurationsSet;
    }
    // Returns the stored object itself, so a caller can change it in place; such a change does not
    // count in `configurationsSet`.
    AccountSignIn::Configuration& configuration() override { return configuration_; }
    void SignIn(AccountSignIn::Done done) override {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(done));
    }
    void SignOut() override { ++signOuts; }

    void Answer(const AccountSignIn::Answer& answer) {
        // The queue is swapped out under the lock and the callbacks run without it. A callback can
        // therefore call SignIn again without blocking on the mutex, and that new request waits
        // for the next Answer.
        std::vector<AccountSignIn::Done> pending;
        {
            std::lock_guard lock(mutex_);
            pending.swap(pending_);
        }
        // Capturing by reference works because the join below keeps `pending` and `answer` alive
        // until the worker is done.
        std::thread worker([&] {
            for (auto& done : pending) {
                done(answer);
            }
        });
        worker.join();
    }
    size_t pending() {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

    int configurationsSet = 0;
    int signOuts = 0;

private:
    AccountSignIn::Configuration configuration_;
    std::mutex mutex_;
    std::vector<AccountSignIn::Done> pending_;
};

// An attribution service that records what it is asked and hands the test the deep-link handlers.
class FakeAttribution : public host::Attribution::Backend {
public:
    void Init(const std::string& key, const std::string& appId, const std::string& callbackObject) override {
        // Arguments are joined by single spaces: "k", "a" and "o" give "Init k a o".
        calls.push_back("Init " + key + " " + appId + " " + callbackObject);
    }
    void SubscribeDeepLink(host::Attribution::DeepLinkHandler handler) override {
        deepLinkHandlers.push_back(std::move(handler));
    }
    void SetInviteTemplate(const std::string& id) override { calls.push_back("SetInviteTemplate " + id); }
    void Start() override { calls.push_back("Start"); }
    void GenerateInviteLink(const std::map<std::string, std::string>& parameters,
                            const std::string& callbackObject) override {
        // Holds the parameters of the latest invite only, while `calls` keeps a line for each one.
        inviteParameters = parameters;
        calls.push_back("GenerateInviteLink " + callbackObject);
    }
    void SetCustomerUserId(const std::string& id) override { calls.push_back("SetCustomerUserId " + id); }
    void DebugLog(const std::string& method, const std::string& message) override {
        debugLines.push_back(method + ": " + message);
    }

    std::vector<std::string> calls;
    // Kept apart from `calls` so that debug output does not disturb checks on the requests.
    std::vector<std::string> debugLines;
    std::vector<host::Attribution::DeepLinkHandler> deepLinkHandlers;
    std::map<std::string, std::string> inviteParameters;
};

}  // namespace vossel::testing
