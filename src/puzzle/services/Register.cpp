/*
 * Makes the classes used by the puzzle's services known to the script layer, each puzzle class
 * under a full dotted name. The host's and the effects' own registration functions run first, then
 * the puzzle's components are described one by one. A static flag lets the whole pass run once per
 * process, so callers need not coordinate.
 */
#include "puzzle/services/Register.h"

#include "host/assets/Register.h"
#include "host/audio/Register.h"
#include "host/script/Class.h"
#include "host/tween/Register.h"
#include "host/widgets/Register.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/DateChecker.h"
#include "puzzle/services/EventBrocast.h"
#include "puzzle/services/FloatingTextManager.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/Tracker.h"
#include "puzzle/services/UIManager.h"
#include "puzzle/services/UI_Common.h"
#include "ui/effects/Register.h"

#include <utility>

namespace minigame_6 {

void RegisterServicesClasses() {
    static bool registered = false;
    // The exchange sets the flag and returns its old value: false on the first call, which goes
    // on, and true later. Being set before the work, it also stops a call made from within the
    // registration.
    if (std::exchange(registered, true)) {
        return;
    }
    host::RegisterAssetTypes();
    host::RegisterWidgetClasses();
    host::tween::RegisterTweenClasses();
    host::audio::RegisterAudioClasses();
    ui::RegisterEffectClasses();
    host::script::Describe<UI_Common>("minigame_6.UI_Common", &UI_Common::Describe);
    host::script::Describe<UIManager>("minigame_6.UIManager", &UIManager::Describe);
    host::script::Describe<ResourceManager>("minigame_6.ResourceManager", &ResourceManager::Describe);
    host::script::Describe<AudioManager>("minigame_6.AudioManager", &AudioManager::Describe);
    host::script::Describe<FloatingTextManager>("minigame_6.FloatingTextManager", &FloatingTextManager::Describe);
    host::script::Describe<Tracker>("minigame_6.Tracker", &Tracker::Describe);
    using Quillet_2025::Assets::Scripts::Manager::EventBrocast;
    host::script::Describe<DataManager>("minigame_6.DataManager", &DataManager::Describe);
    host::script::Describe<DateChecker>("minigame_6.DateChecker", &DateChecker::Describe);
    // Passes no describing function, unlike the classes above: EventBrocast declares none, and its
    // key source is installed from C++ through SetBackKeySource.
    host::script::Describe<EventBrocast>("minigame_6.Quillet_2025.Assets.Scripts.Manager.EventBrocast");
}

}  // namespace minigame_6
