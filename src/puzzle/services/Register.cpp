#include "puzzle/services/Register.h"

#include "host/script/Class.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/DateChecker.h"
#include "puzzle/services/EventBrocast.h"

namespace minigame_6 {

void RegisterServicesClasses() {
    using Quillet_2025::Assets::Scripts::Manager::EventBrocast;
    host::script::Describe<DataManager>("minigame_6.DataManager", &DataManager::Describe);
    host::script::Describe<DateChecker>("minigame_6.DateChecker", &DateChecker::Describe);
    host::script::Describe<EventBrocast>("minigame_6.Quillet_2025.Assets.Scripts.Manager.EventBrocast");
}

}  // namespace minigame_6
