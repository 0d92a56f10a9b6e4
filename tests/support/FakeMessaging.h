/*
 * Fakes a push service whose callbacks arrive on a foreign thread. Readiness checks and token
 * requests are answered once and then dropped, while subscribed handlers stay and hear each later
 * Raise or RaiseToken. The mutex guards the stored callbacks and is released before they run, so a
 * callback may call back into this object. Each delivery joins its worker, so its effects are in
 * place when the call returns.
 */
#pragma once

#include "host/platform/Messaging.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vossel::testing {

// A push service that keeps each readiness check and token request until the test answers it, from a worker
// thread as the service does, and hands the test the subscribed handlers.
class FakeMessaging : public host::Messaging::Backend {
public:
    using Messaging = host::Messaging;

    void CheckDependencies(Messaging::CheckDone done) override {
        std::lock_guard lock(mutex_);
        checks_.push_back(std::move(done));
    }
    void SetAnalyticsCollection(bool enabled) override {
        // Throws before the assignment, so a refused call leaves `collection` at its earlier
        // value.
        if (refuseCollection) {
            throw std::runtime_error("collection refused");
        }
        collection = enabled;
    }
    void SetCrashOnUncaught(bool fatal) override { crashFatal = fatal; }
    void Subscribe(Messaging::MessageHandler onMessage, Messaging::TokenHandler onToken) override {
        std::lock_guard lock(mutex_);
        // Both lists grow together under one lock, so they have equal length and `subscriptions`
        // can count just the message handlers.
        messageHandlers_.push_back(std::move(onMessage));
        tokenHandlers_.push_back(std::move(onToken));
    }
    bool TokenRegistrationOnInit() override { return true; }
    void RequestToken(Messaging::TokenDone done) override {
        std::lock_guard lock(mutex_);
        tokenRequests_.push_back(std::move(done));
    }

    // Answers every pending check with the status on a worker thread.
    void AnswerChecks(Messaging::Status status) {
        std::vector<Messaging::CheckDone> pending;
        {
            std::lock_guard lock(mutex_);
            pending.swap(checks_);
        }
        OnWorker([&] {
            for (auto& done : pending) {
                done(status);
            }
        });
    }
    // An empty optional is passed on as it is, which lets a test answer with no token.
    void AnswerTokenRequests(std::optional<std::string> token) {
        std::vector<Messaging::TokenDone> pending;
        {
            std::lock_guard lock(mutex_);
            // Taking the list empties it, so each request is answered once; a request made from
            // inside a callback stays for the next answer.
            pending.swap(tokenRequests_);
        }
        OnWorker([&] {
            for (auto& done : pending) {
                done(token);
            }
        });
    }
    // Raises a message or a token through every subscription, from a worker thread.
    void Raise(const Messaging::Message& message) {
        OnWorker([&] {
            // Iterates over a copy, so a handler may subscribe during delivery without upsetting
            // the loop; the newcomer first hears the next message.
            for (auto& handler : Copy(messageHandlers_)) {
                handler(message);
            }
        });
    }
    void RaiseToken(const std::string& token) {
        OnWorker([&] {
            for (auto& handler : Copy(tokenHandlers_)) {
                handler(token);
            }
        });
    }
    size_t subscriptions() {
        std::lock_guard lock(mutex_);
        return messageHandlers_.size();
    }
    size_t pendingTokenRequests() {
        std::lock_guard lock(mutex_);
        return tokenRequests_.size();
    }

    // Atomic because callbacks run on a worker thread and may set these flags while a test polls
    // them from its own.
    std::atomic<bool> collection = false;
    std::atomic<bool> crashFatal = false;
    bool refuseCollection = false;

private:
    // Runs the work on a new thread and waits for it. An exception that leaves the work would end
    // the process, as with any std::thread, so callbacks must handle their own, including the one
    // from SetAnalyticsCollection.
    template <typename F>
    static void OnWorker(F&& work) {
        std::thread worker(std::forward<F>(work));
        worker.join();
    }
    // Holds the lock only while copying; the caller then walks its own vector without it.
    template <typename T>
    std::vector<T> Copy(const std::vector<T>& handlers) {
        std::lock_guard lock(mutex_);
        return handlers;
    }

    std::mutex mutex_;
    std::vector<Messaging::CheckDone> checks_;
    std::vector<Messaging::MessageHandler> messageHandlers_;
    std::vector<Messaging::TokenHandler> tokenHandlers_;
    std::vector<Messaging::TokenDone> tokenRequests_;
};

}  // namespace vossel::testing
