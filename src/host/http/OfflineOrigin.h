#pragma once

#include "host/http/HttpTransport.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::http {

// The origin that stands in for every outside server, inside the process: it serves the built-in challenge
// levels for any month, dates every answer with the device's time, publishes empty content lists (so nothing
// is ever out of date) and swallows whatever is posted to it. Every answer arrives the same number of frames
// after its request, so a game that uses it plays the same way each time, through the real download code.
class OfflineOrigin final : public HttpTransport {
public:
    // The text of a challenge level (month 1 to 12, level 1 to 100), or nothing when there is none.
    using LevelSource = std::function<std::optional<std::string>(int32_t year, int32_t month, int32_t level)>;

    // An origin setting that names this responder; its requests are "offline:" + path.
    static constexpr std::string_view kOrigin = "offline:";
    // Answers are delivered in this frame after the one that started the request.
    static constexpr int kAnswerFrames = 2;
    // The version announced for the level list; it names the device's current month.
    static constexpr int32_t kLevelListVersion = 1;

    static bool Serves(std::string_view url) { return url.starts_with(kOrigin); }

    explicit OfflineOrigin(LevelSource levels = {}) : levels_(std::move(levels)) {}

    HttpCallPtr Start(HttpRequest request, HttpCall::Completion onDone = {}) override;
    void Deliver() override;

    size_t pendingCount() const { return pending_.size(); }

private:
    struct Pending {
        HttpCallPtr call;
        HttpRequest request;
        int framesLeft;
    };

    HttpResponse Answer(const HttpRequest& request) const;
    std::optional<std::string> LevelText(std::string_view path) const;

    LevelSource levels_;
    std::vector<Pending> pending_;
};

}  // namespace host::http
