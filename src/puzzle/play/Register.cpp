#include "puzzle/play/Register.h"

#include "host/script/Class.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/play/Minigame6GameManager.h"

namespace minigame_6 {

void RegisterPlayClasses() {
    host::script::Describe<CubeItem>("minigame_6.CubeItem", &CubeItem::Describe);
    host::script::Describe<DraggableBlock>("minigame_6.DraggableBlock", &DraggableBlock::Describe);
    host::script::Describe<Minigame6GameManager>("minigame_6.Minigame6GameManager", &Minigame6GameManager::Describe);
}

}  // namespace minigame_6
