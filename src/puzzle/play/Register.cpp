/*
 * Makes the play's components known to the script layer under names prefixed "minigame_6.", once
 * per process. Classes with a static Describe hand it over to declare their base and saved fields,
 * as ObstacleBubble does; the others are registered by name alone.
 */
#include "puzzle/play/Register.h"

#include "host/script/Class.h"
#include "puzzle/play/BackDrag.h"
#include "puzzle/play/CollectCoinManager.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/play/DraggablePuzzle.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/ObstacleBox.h"
#include "puzzle/play/ObstacleBubble.h"
#include "puzzle/play/ObstacleIce.h"
#include "puzzle/play/TargetItem.h"

#include <utility>

namespace minigame_6 {

void RegisterPlayClasses() {
    static bool registered = false;
    // exchange sets the flag and returns its old value: the first call reads false and goes on,
    // later ones read true and leave.
    if (std::exchange(registered, true)) {
        return;
    }
    host::script::Describe<BackDrag>("minigame_6.BackDrag");
    host::script::Describe<CollectCoinManager>("minigame_6.CollectCoinManager", &CollectCoinManager::Describe);
    host::script::Describe<CubeItem>("minigame_6.CubeItem", &CubeItem::Describe);
    host::script::Describe<DraggableBlock>("minigame_6.DraggableBlock", &DraggableBlock::Describe);
    host::script::Describe<DraggablePuzzle>("minigame_6.DraggablePuzzle", &DraggablePuzzle::Describe);
    host::script::Describe<ObstacleIce>("minigame_6.ObstacleIce");
    host::script::Describe<ObstacleBubble>("minigame_6.ObstacleBubble", &ObstacleBubble::Describe);
    // The two concrete boxes are registered, not ObstacleBox, whose constructor needs a Kind; each
    // passes its own.
    host::script::Describe<ObstacleFirework>("minigame_6.ObstacleFirework");
    host::script::Describe<ObstacleDrink>("minigame_6.ObstacleDrink");
    host::script::Describe<TargetItem>("minigame_6.TargetItem");
    host::script::Describe<Minigame6GameManager>("minigame_6.Minigame6GameManager", &Minigame6GameManager::Describe);
}

}  // namespace minigame_6
