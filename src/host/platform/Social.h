#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace host {

// The social service: its sign-in with read permissions and access token, graph requests, link sharing, app
// requests and its app events. Results are expected on the main thread. The desktop has no social service: it
// never becomes initialised, signs nobody in and answers every request with no result.
class Social {
public:
    struct AccessToken {
        std::string text;
        std::string userId;
        std::chrono::system_clock::time_point expiry;
        std::vector<std::string> permissions;
    };
    struct Result {
        std::string error;
        std::optional<std::map<std::string, std::string>> errorDictionary;
        nlohmann::json resultDictionary = nlohmann::json::object();
        std::string rawResult;
        bool cancelled = false;
        // App requests only.
        std::string requestId;
        std::vector<std::string> recipients;
    };
    // An absent result is nothing at all.
    using ResultHandler = std::function<void(const std::optional<Result>&)>;
    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double, int64_t>>>;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool IsInitialized() = 0;
        virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHide) = 0;
        virtual void EnableAdvertiserTracking() = 0;
        virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultHandler done) = 0;
        virtual bool IsLoggedIn() = 0;
        virtual void LogOut() = 0;
        virtual std::optional<AccessToken> CurrentAccessToken() = 0;
        virtual void GraphGet(const std::string& path, ResultHandler done) = 0;
        virtual void ShareLink(const std::string& url, ResultHandler done) = 0;
        // `to` absent: the service lets the player choose.
        virtual void AppRequest(const std::string& message, const std::optional<std::vector<std::string>>& to,
                                const std::string& title, ResultHandler done) = 0;
        virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                 const Parameters& parameters) = 0;
        virtual void LogPurchase(float amount, const std::string& currency, const Parameters& parameters) = 0;
    };

    static Backend& Current();
    // Replaces the backend; nullptr restores the desktop's.
    static void Install(std::unique_ptr<Backend> backend);
};

}  // namespace host
