#pragma once

#include "host/http/HttpCall.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace minigame_6 {

// What the services need of parts built above or beside them: the state of play, the coin effect of the
// screens, the script host's game manager, and the time request and plain downloads of the HTTP layer. The
// app installs the real ones; tests install fakes. With a link missing: no game running, no coin effect, no
// message, no server time and no download.
struct ServiceLinks {
    // A challenge game is being played (its month must not change under it).
    std::function<bool()> challengeRunning;
    // Flies `coins` to the first visible coin panel (home screen, in-game bar, classic result, challenge
    // result) and starts its coin label; answers the flight's duration in seconds, 0 when none is visible.
    std::function<float(int32_t coins)> flyCoins;
    // Starts one GET of `url`. When it completes, `reply` receives the text of its Date header ("" when it had
    // none); a failed request never calls it. It may be called in a later frame, never in this call.
    using DateReply = std::function<void(std::string_view dateHeader)>;
    std::function<void(const std::string& url, DateReply reply)> requestServerTime;
    // Starts one GET of `url` on the client's transport. The response is published in a later frame, never in
    // this call, and before the call stops being in flight, so a routine may poll it once a frame.
    std::function<host::http::HttpCallPtr(const std::string& url)> startGet;
    // Hands a message with its text to the script host's game manager, which passes it to the scripts.
    std::function<void(const std::string& message, const std::string& text)> sendToGameManager;

    static ServiceLinks& Get() {
        static ServiceLinks links;
        return links;
    }
    static void Install(ServiceLinks links) { Get() = std::move(links); }

    bool ChallengeRunning() const { return challengeRunning && challengeRunning(); }
    void SendToGameManager(const std::string& message, const std::string& text) const {
        if (sendToGameManager) {
            sendToGameManager(message, text);
        }
    }
    // A GET of `url` through `startGet`; without the link, nothing.
    host::http::HttpCallPtr StartGet(const std::string& url) const { return startGet ? startGet(url) : nullptr; }
};

}  // namespace minigame_6
