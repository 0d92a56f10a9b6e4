/*
 * Asks the installed key source every frame and broadcasts a press; an empty source is tested
 * first, since calling it would throw.
 */
#include "puzzle/services/EventBrocast.h"

#include "puzzle/services/MyEventHandler.h"

namespace minigame_6::Quillet_2025::Assets::Scripts::Manager {

void EventBrocast::Update() {
    if (backKeyDown_ && backKeyDown_()) {
        MyEventHandler::BrocastOnce(kBackKeyEvent);
    }
}

}  // namespace minigame_6::Quillet_2025::Assets::Scripts::Manager
