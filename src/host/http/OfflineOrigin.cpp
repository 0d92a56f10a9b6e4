/*
 * Answers requests inside the process, with a delay counted in frames. Start only queues the
 * request; Deliver counts it down and publishes what Answer builds for it. Answer sorts GET and
 * HEAD requests by path into version file, challenge level or empty list, and LevelText parses a
 * level path before asking the level source. An answer is built when it is delivered, so its date
 * and month are those of that moment.
 */
#include "host/http/OfflineOrigin.h"

#include "host/core/DateTime.h"

#include <fmt/format.h>

#include <charconv>

namespace host::http {

namespace {

constexpr int32_t kOk = 200;
constexpr int32_t kNotFound = 404;
constexpr int32_t kLevelsPerMonth = 100;
constexpr std::string_view kVersionFile = "block/version.txt";
constexpr std::string_view kLevelFolder = "block/ChallengeLevel_";
constexpr std::string_view kLevelFile = "/Level_";
constexpr std::string_view kLevelSuffix = ".txt";

// Reads a decimal number at the front of `text` and drops it; nothing when there is none.
std::optional<int32_t> TakeNumber(std::string_view& text) {
    // A number too large for 32 bits counts as none, and the text then stays as it was. A minus
    // sign is accepted, so callers check the range themselves.
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// The url must begin with kOrigin, since that many characters are dropped unchecked.
// "offline:/a.txt?v=1" gives "/a.txt"; without a question mark the whole rest is kept.
std::string_view PathOf(std::string_view url) {
    url.remove_prefix(OfflineOrigin::kOrigin.size());
    return url.substr(0, url.find('?'));
}

}  // namespace

HttpCallPtr OfflineOrigin::Start(HttpRequest request, HttpCall::Completion onDone) {
    auto call = std::make_shared<HttpCall>(std::move(onDone));
    pending_.push_back({call, std::move(request), kAnswerFrames});
    return call;
}

void OfflineOrigin::Deliver() {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // With two answer frames, the first Deliver leaves 1 and the second reaches 0 and answers.
        // A call that is aborted or no longer in flight leaves the queue at once.
        if (--it->framesLeft <= 0 || !it->call->inFlight() || it->call->aborted()) {
            // Due entries move to their own list first, because a completion that calls Start
            // appends to pending_ and would invalidate this iterator.
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Completions may start new requests; those wait their own frames.
    for (auto& pending : due) {
        pending.call->Publish(Answer(pending.request));
    }
}

HttpResponse OfflineOrigin::Answer(const HttpRequest& request) const {
    HttpResponse response;
    response.status = kOk;
    response.headers.push_back({"Date", DateTime::UtcNow().ToRfc1123()});
    if (request.method != "GET" && request.method != "HEAD") {
        return response;  // posted traces are dropped
    }
    const std::string_view path = PathOf(request.url);
    if (path.ends_with(kVersionFile)) {
        const DateTime now = DateTime::Now();
        response.body = fmt::format("{}\n{}_{}", kLevelListVersion, now.Year(), now.Month());
    } else if (path.find(kLevelFolder) != std::string_view::npos) {
        if (auto text = LevelText(path)) {
            response.body = std::move(*text);
        } else {
            response.status = kNotFound;
            response.error = StatusErrorText(kNotFound);
        }
    }
    // Any other path is a content list, and the lists are empty: nothing to update.
    return response;
}

// The path must contain kLevelFolder, which Answer has checked.
// "block/ChallengeLevel_2024_3/Level_7.txt" asks the source for year 2024, month 3, level 7.
std::optional<std::string> OfflineOrigin::LevelText(std::string_view path) const {
    path.remove_prefix(path.find(kLevelFolder) + kLevelFolder.size());
    const auto year = TakeNumber(path);
    if (!year || !TakePrefix(path, "_")) {
        return std::nullopt;
    }
    const auto month = TakeNumber(path);
    if (!month || *month < 1 || *month > 12 || !TakePrefix(path, kLevelFile)) {
        return std::nullopt;
    }
    const auto level = TakeNumber(path);
    // The rest must equal the suffix exactly, so "7.txt.bak" is refused. An empty level source is
    // caught here too, as calling it would throw.
    if (!level || *level < 1 || *level > kLevelsPerMonth || path != kLevelSuffix || !levels_) {
        return std::nullopt;
    }
    return levels_(*year, *month, *level);
}

}  // namespace host::http
