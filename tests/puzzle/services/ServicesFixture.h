#pragma once

// A clean world per test with an in-memory preference store, the local zone at UTC, a clock the test sets,
// and service links that record what the services ask of the parts above them.

#include "support/HostFixture.h"

#include "host/core/DateTime.h"
#include "host/core/Preferences.h"
#include "puzzle/services/Register.h"
#include "puzzle/services/ServiceLinks.h"

#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace minigame_6::testing {

class ServicesTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        static bool described = false;
        if (!std::exchange(described, true)) {
            RegisterServicesClasses();
        }
        setenv("TZ", "UTC", 1);
        tzset();
        SetNow(host::DateTime(2025, 6, 18, 10, 0, 0));
        host::Preferences::Install(std::make_unique<host::Preferences>());
        ServiceLinks links;
        links.isTest = [this] { return testMode; };
        links.challengeRunning = [this] { return challengeRunning; };
        links.builtInText = [this](const std::string& name) -> std::optional<std::string> {
            const auto it = builtIn.find(name);
            return it == builtIn.end() ? std::nullopt : std::optional(it->second);
        };
        links.flyCoins = [this](int32_t coins) {
            flown.push_back(coins);
            return flightSeconds;
        };
        links.clientEvent = [this](const std::string& event) { events.push_back(event); };
        links.requestServerTime = [this](const std::string&, ServiceLinks::DateReply reply) {
            pendingReplies.push_back(std::move(reply));
        };
        ServiceLinks::Install(std::move(links));
    }

    void TearDown() override {
        ServiceLinks::Install({});
        host::DateTime::SetClock(nullptr);
        unsetenv("TZ");
        tzset();
        HostTest::TearDown();
    }

    // The device clock; the zone is UTC, so local and UTC times read alike.
    void SetNow(const host::DateTime& now) {
        const double seconds = (now - host::DateTime(1970, 1, 1)).TotalSeconds();
        host::DateTime::SetClock([seconds] { return seconds; });
    }

    // Answers the oldest pending time request with this Date header.
    void Answer(std::string_view dateHeader) {
        ASSERT_FALSE(pendingReplies.empty());
        auto reply = std::move(pendingReplies.front());
        pendingReplies.erase(pendingReplies.begin());
        reply(dateHeader);
    }

    host::Preferences& Store() { return host::Preferences::Instance(); }

    bool testMode = false;
    bool challengeRunning = false;
    std::map<std::string, std::string> builtIn;
    float flightSeconds = 0.8f;
    std::vector<int32_t> flown;
    std::vector<std::string> events;
    std::vector<ServiceLinks::DateReply> pendingReplies;
};

}  // namespace minigame_6::testing
