/*
 * Finds the draggable piece among its children once, in Start, and passes press, drag and release
 * events on to it unchanged; while block is null, the events have no effect.
 */
#include "puzzle/play/BackDrag.h"

#include "host/graph/GameObject.h"
#include "puzzle/play/DraggableBlock.h"

namespace minigame_6 {

void BackDrag::Start() {
    block = gameObject().GetComponentInChildren<DraggableBlock>();
}

void BackDrag::OnPointerDown(host::PointerEventData& eventData) {
    if (block) {
        block->OnPointerDown(eventData);
    }
}

void BackDrag::OnDrag(host::PointerEventData& eventData) {
    if (block) {
        block->OnDrag(eventData);
    }
}

void BackDrag::OnPointerUp(host::PointerEventData& eventData) {
    if (block) {
        block->OnPointerUp(eventData);
    }
}

}  // namespace minigame_6
