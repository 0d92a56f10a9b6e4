#pragma once

#include "puzzle/rules/DealContext.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace host {
class GameObject;
class Sprite;
}  // namespace host

namespace minigame_6 {

// What the play needs of the services around it: the tracer, sound and vibration, the asset loader and the
// panel manager's pop-ups of a game's end. The app installs the real ones; tests install fakes. With a link
// missing: events and sounds are dropped, sprites arrive as none at once, templates never arrive and no
// pop-up opens (a declined revive is then taken as declined at once).
struct PlayLinks {
    using EventData = std::map<std::string, std::string>;
    using SpriteReply = std::function<void(std::shared_ptr<host::Sprite>)>;
    using TemplateReply = std::function<void(host::GameObject& original)>;

    std::function<void(const std::string& name, const EventData& data)> logClientEvent;
    // A sound of the group "Sounds", no loop; needChannel: not started again while it still plays.
    std::function<void(const std::string& name, bool needChannel)> playSound;
    std::function<void(bool strong)> vibrate;
    // The player's vibration switch; the board shakes only while it is on.
    std::function<bool()> vibrationOn;
    std::function<void(const std::string& atlas, const std::string& name, SpriteReply reply)> loadSprite;
    std::function<void(const std::string& name, TemplateReply reply)> load;
    // The revive offer; `declined` runs when the player turns it down.
    std::function<void(std::function<void()> declined)> showRevivePop;
    // Closes the in-game bar and opens the classic result with (mode, reviveNum, score, bestScore).
    std::function<void(GameMode mode, int32_t reviveNum, int32_t score, int32_t bestScore)> showGameOverPop;

    // Closes the in-game bar and opens the challenge result of the running level.
    std::function<void(bool win)> showChallengeGameOverPop;
    // Leaves a challenge level that cannot be played, back to the monthly map.
    std::function<void()> leaveChallenge;

    // The jigsaw more-pieces pop-up for a picture index.
    std::function<void(int32_t picture)> showJigsawTipsPop;

    static PlayLinks& Get() {
        static PlayLinks links;
        return links;
    }
    static void Install(PlayLinks links) { Get() = std::move(links); }

    static void LogClientEvent(const std::string& name, const EventData& data = {}) {
        if (Get().logClientEvent) {
            Get().logClientEvent(name, data);
        }
    }
    static void PlaySound(const std::string& name, bool needChannel = false) {
        if (Get().playSound) {
            Get().playSound(name, needChannel);
        }
    }
    static void Vibrate(bool strong) {
        if (Get().vibrate) {
            Get().vibrate(strong);
        }
    }
    static bool VibrationOn() { return Get().vibrationOn && Get().vibrationOn(); }
    static void LoadSprite(const std::string& atlas, const std::string& name, SpriteReply reply) {
        if (Get().loadSprite) {
            Get().loadSprite(atlas, name, std::move(reply));
        } else {
            reply(nullptr);
        }
    }
    static void Load(const std::string& name, TemplateReply reply) {
        if (Get().load) {
            Get().load(name, std::move(reply));
        }
    }
};

}  // namespace minigame_6
