#pragma once

#include "ui/lists/ClickPointerRaw.h"

namespace ui {

// A tap detector for the items of a carousel: a press that stays in the tap box is a tap; once the finger leaves
// the box the gesture becomes the carousel's drag, no tap is raised, and the release ends that drag with the
// finger's speed.
class ClickPointer : public ClickPointerRaw,
                     public host::BeginDragHandler,
                     public host::DragHandler,
                     public host::EndDragHandler {
public:
    enum class DRAG_STATE : int32_t { None = 0, Begin = 1, Moving = 2, End = 3 };

    ClickPointer() { UseHooks(host::kUpdate); }

    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;
    void OnPointerExit(host::PointerEventData& /*eventData*/) override {}
    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;

    void Update() override;

    static void Describe(host::script::Class<ClickPointer>& c);

private:
    void InvokeClicker();
    bool CheckScrollMove(host::PointerEventData* eventData);
    void EndScrollDrag(host::PointerEventData* eventData);

    host::Vector2 startPos{0.0f};
    bool dragging = false;
    host::Ref<host::PointerEventData> m_pointerData;
    DRAG_STATE m_dragState = DRAG_STATE::None;
};

}  // namespace ui
