#pragma once

// A clean world per test with an in-memory preference store, the local zone at UTC, a clock the test sets, a
// packed content folder of its own, and service links that record what the services ask of the parts above
// them.

#include "support/HostFixture.h"

#include "host/assets/BuiltinAssets.h"
#include "host/core/DateTime.h"
#include "host/core/Preferences.h"
#include "puzzle/services/Register.h"
#include "puzzle/services/ServiceLinks.h"
#include "puzzle/services/UIManager.h"

#include <re2/re2.h>

#include <unistd.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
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
        root_ = std::filesystem::temp_directory_path() / ("vossel-services-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        host::BuiltinAssets::Instance().SetRoot(root_);
        ServiceLinks links;
        links.challengeRunning = [this] { return challengeRunning; };
        links.flyCoins = [this](int32_t coins) {
            flown.push_back(coins);
            return flightSeconds;
        };
        links.requestServerTime = [this](const std::string&, ServiceLinks::DateReply reply) {
            pendingReplies.push_back(std::move(reply));
        };
        ServiceLinks::Install(std::move(links));
    }

    void TearDown() override {
        ServiceLinks::Install({});
        host::BuiltinAssets::Instance().SetRoot({});
        std::filesystem::remove_all(root_);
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

    // Test mode is the panel manager's flag.
    void SetTestMode(bool on) { UIManager::Instance().isTest = on; }

    // The analytics events sent so far, by name, from the tracer's log lines.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const std::string& line : lines()) {
            std::string name;
            if (RE2::PartialMatch(line, R"(^LogClientEvent:(\S+) data:)", &name)) {
                names.push_back(name);
            }
        }
        return names;
    }

    // Puts a file into the test's packed content folder.
    void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << bytes;
    }

    bool challengeRunning = false;
    float flightSeconds = 0.8f;
    std::vector<int32_t> flown;
    std::vector<ServiceLinks::DateReply> pendingReplies;

private:
    std::filesystem::path root_;
};

}  // namespace minigame_6::testing
