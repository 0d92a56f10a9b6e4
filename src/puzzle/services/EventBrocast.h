#pragma once

#include "host/graph/Component.h"

#include <functional>

namespace minigame_6::Quillet_2025::Assets::Scripts::Manager {

// Placed in the puzzle's scene: turns each press of the back key (Escape) into the "GetBackKeyDown" event,
// delivered to the newest handler only, the panel that holds the key.
class EventBrocast : public host::Component {
public:
    EventBrocast() { UseHooks(host::kUpdate); }
    void Update() override;

    // Whether the back key went down in this frame; the input layer installs it, and with none the key is
    // never pressed.
    static void SetBackKeySource(std::function<bool()> wentDown) { backKeyDown_ = std::move(wentDown); }

    static constexpr const char* kBackKeyEvent = "GetBackKeyDown";

private:
    static inline std::function<bool()> backKeyDown_;
};

}  // namespace minigame_6::Quillet_2025::Assets::Scripts::Manager
