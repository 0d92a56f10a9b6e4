/*
 * Fills in the hooks through which the puzzle's services reach the network and the game manager,
 * and shows a notice while saving fails. Install reads its hosts from the settings, so those must
 * be installed first; TellWhenNotSaving is meant to run after every frame's flush.
 */
#include "app/PuzzleLinks.h"

#include "framework/AppFacade.h"
#include "framework/GameManager.h"
#include "framework/NotiConst.h"
#include "framework/Settings.h"
#include "host/core/Preferences.h"
#include "host/http/HttpTransport.h"
#include "net/NetTransport.h"
#include "puzzle/services/DateChecker.h"
#include "puzzle/services/FloatingTextManager.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/ServiceLinks.h"

namespace app {

namespace {
constexpr const char* kDefaultLevelHost = "offline://levels";
constexpr const char* kDefaultTimeSource = "offline://time";
constexpr const char* kDateHeader = "Date";
constexpr size_t kLevelTextLimit = size_t{64} << 10;  // a level text or the version list is a few hundred bytes
}  // namespace

void PuzzleLinks::Install() {
    minigame_6::ResourceManager::levelHost = Vossel::Settings::Text("LevelHost", kDefaultLevelHost);
    minigame_6::DateChecker::timeSource = Vossel::Settings::Text("TimeSource", kDefaultTimeSource);

    // Starts from a copy of the current links, so any member not replaced here keeps its value.
    minigame_6::ServiceLinks links = minigame_6::ServiceLinks::Get();
    links.startGet = [](const std::string& url) {
        return Vossel::NetTransport::Get().Start(Vossel::NetTransport::Request(url, kLevelTextLimit));
    };
    links.requestServerTime = [](const std::string& url, minigame_6::ServiceLinks::DateReply reply) {
        // The reply is moved into the closure because the answer arrives after this function may
        // have returned.
        auto onDone = [reply = std::move(reply)](const host::http::HttpCall& call) {
            if (!call.response().ok()) {
                return;  // the clock stays on device time for this run
            }
            const std::string* date = host::http::FindHeader(call.response().headers, kDateHeader);
            // A good response without the header still calls back, with an empty string; a failed
            // one never does.
            reply(date ? *date : std::string());
        };
        Vossel::NetTransport::Get().Start(Vossel::NetTransport::Request(url, kLevelTextLimit), std::move(onDone));
    };
    links.sendToGameManager = [](const std::string& message, const std::string& text) {
        if (auto* game = AppFacade::Instance().GetManager<Vossel::GameManager>(Vossel::ManagerName::Game)) {
            game->OnMessage(message, text);
        }
    };
    minigame_6::ServiceLinks::Install(std::move(links));
}

void PuzzleLinks::TellWhenNotSaving() {
    static bool told = false;
    if (host::Preferences::Instance().saving()) {
        told = false;
        return;
    }
    auto* toast = minigame_6::Singleton<minigame_6::FloatingTextManager>::Existing();
    // With no toast yet, or one already showing, the flag stays false and the next frame tries
    // again.
    if (told || !toast || toast->show) {
        return;
    }
    toast->ShowText(kCannotSaveText);
    // Counts as told only if the toast really came up; otherwise the next frame repeats the
    // attempt.
    told = toast->show;
}

}  // namespace app
