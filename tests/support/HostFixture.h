#pragma once

#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace vossel::testing {

// A clean world per test, stepped frame by frame, failing on any error line the test did not expect.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::RegisterGraphClasses();
        host::World::Instance().Reset();
        host::Time::Reset();
        previous_ = host::Log::SetHook([this](host::LogType type, std::string_view message, std::string_view place) {
            const bool error =
                type == host::LogType::Error || type == host::LogType::Exception || type == host::LogType::Assert;
            std::string line(message);
            if (!place.empty()) {
                line += " (" + std::string(place) + ")";
            }
            (error ? errors_ : lines_).push_back(line);
        });
    }

    void TearDown() override {
        host::World::Instance().Reset();
        host::Log::SetHook(std::move(previous_));
        for (const auto& e : errors_) {
            bool expected = false;
            for (const auto& pattern : expected_) {
                expected = expected || e.find(pattern) != std::string::npos;
            }
            EXPECT_TRUE(expected) << "unexpected error line: " << e;
        }
        for (const auto& pattern : expected_) {
            bool seen = false;
            for (const auto& e : errors_) {
                seen = seen || e.find(pattern) != std::string::npos;
            }
            EXPECT_TRUE(seen) << "expected an error line containing: " << pattern;
        }
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            host::World::Instance().Frame(1.0 / 60.0);
        }
    }
    // Steps frames until `done`, a millisecond of real time apart, so that what waits on a socket (a loopback
    // server's answer) comes in; fails the test when it is still not done after `patience`.
    void StepUntil(const std::function<bool()>& done, std::chrono::seconds patience = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done()) << "timed out";
    }
    void ExpectError(std::string pattern) { expected_.push_back(std::move(pattern)); }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    host::Log::Hook previous_;
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
    std::vector<std::string> expected_;
};

}  // namespace vossel::testing
