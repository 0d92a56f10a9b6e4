#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/EventHandlers.h"

namespace minigame_6 {

class DraggableBlock;

// The touch area around a piece holder: presses, drags and releases on it go to the holder's piece, so a
// small piece is as easy to pick up as a large one.
class BackDrag : public host::Component,
                 public host::PointerDownHandler,
                 public host::DragHandler,
                 public host::PointerUpHandler {
public:
    void Start() override;
    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;

    host::Ref<DraggableBlock> block;
};

}  // namespace minigame_6
