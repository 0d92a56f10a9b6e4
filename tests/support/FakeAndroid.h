/*
 * Plays the Android side for a test: outgoing calls are recorded, and the answers come from public
 * fields that the test fills in beforehand. Failures are chosen by method name through one shared
 * check, which throws the same exception type for each of them.
 */
#pragma once

#include "host/platform/Android.h"

#include <map>
#include <string>
#include <vector>

namespace vossel::testing {

// An Android side that records each static call with its arguments and fails the methods the test names.
class FakeAndroid : public host::Android::Backend {
public:
    struct Call {
        std::string className;
        std::string method;
        host::Android::Arguments arguments;
    };
    std::vector<Call> calls;
    std::vector<std::string> failing;  // methods that throw
    std::vector<std::string> installed;
    std::vector<std::string> settings;
    host::Android::DisplayMetrics metrics{400.0f, 400.0f};
    // A method without an entry gets a default-constructed Value from CallStatic.
    std::map<std::string, host::Android::Value> answers;  // by method; nothing for the others

    host::Android::Value CallStatic(const std::string& className, const std::string& method,
                                    const host::Android::Arguments& arguments) override {
        // The check comes before the recording, so a call that fails leaves no trace in `calls`.
        FailIfNamed(method);
        calls.push_back({className, method, arguments});
        const auto answer = answers.find(method);
        return answer == answers.end() ? host::Android::Value{} : answer->second;
    }
    void OpenSettings(const std::string& action, const std::string& packageExtra) override {
        settings.push_back(action + "|" + packageExtra);
    }
    bool AreNotificationsEnabled() override {
        // The name to put in `failing` is the Java one, not the name of this C++ method; the same
        // goes for HasLaunchIntent.
        FailIfNamed("areNotificationsEnabled");
        return false;
    }
    bool HasLaunchIntent(const std::string& package) override {
        FailIfNamed("getLaunchIntentForPackage");
        for (const auto& p : installed) {
            if (p == package) {
                return true;
            }
        }
        return false;
    }
    void StartLaunchIntent(const std::string& package) override {
        // Shares the list with the static calls under the class name "activity", so a test can
        // check the order of both.
        calls.push_back({"activity", "startActivity", {package}});
    }
    host::Android::DisplayMetrics Metrics() override { return metrics; }

private:
    void FailIfNamed(const std::string& method) {
        for (const auto& f : failing) {
            if (f == method) {
                throw host::Android::Failure(method + " failed");
            }
        }
    }
};

}  // namespace vossel::testing
