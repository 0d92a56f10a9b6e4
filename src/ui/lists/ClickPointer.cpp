/*
 * Decides whether a press is a tap or a drag of the carousel. The pointer callbacks record the
 * event and a state, and Update acts on them, except that OnDrag tests the movement at once.
 * CheckScrollMove hands the gesture to the carousel when the finger leaves the tap box, and
 * EndScrollDrag raises the tap if that did not happen. The invoked flag, cleared on each press,
 * keeps a gesture to one outcome.
 */
#include "ui/lists/ClickPointer.h"

#include "host/script/Class.h"
#include "ui/lists/TouchSpeed.h"
#include "ui/lists/WrapScroll.h"

#include <cmath>

namespace ui {

namespace {
constexpr float kHandOverLead = 0.3f;  // share of the box half-extent the carousel's first step keeps
}

void ClickPointer::OnPointerDown(host::PointerEventData& eventData) {
    m_dragState = DRAG_STATE::None;
    pressed = true;
    invoked = false;
    startPos = CentredPoint(eventData);
}

void ClickPointer::OnPointerUp(host::PointerEventData& eventData) {
    m_pointerData = &eventData;
    m_dragState = DRAG_STATE::End;
}

void ClickPointer::OnEndDrag(host::PointerEventData& eventData) {
    m_pointerData = &eventData;
    m_dragState = DRAG_STATE::End;
}

void ClickPointer::OnBeginDrag(host::PointerEventData& eventData) {
    m_pointerData = &eventData;
    dragging = true;
    m_dragState = DRAG_STATE::Begin;
}

void ClickPointer::OnDrag(host::PointerEventData& eventData) {
    m_pointerData = &eventData;
    m_dragState = DRAG_STATE::Moving;
    CheckScrollMove(&eventData);
}

void ClickPointer::Update() {
    if (!pressed && !dragging) {
        return;
    }
    if (m_dragState == DRAG_STATE::End) {
        // Pointer up and drag end both set End. Clearing it before the call handles the pair once,
        // and an End arriving later is ignored because pressed and dragging are then false.
        m_dragState = DRAG_STATE::None;  // the gesture ends once
        EndScrollDrag(m_pointerData.get());
    } else if (m_dragState == DRAG_STATE::Begin) {
        CheckScrollMove(m_pointerData.get());
    }
}

void ClickPointer::InvokeClicker() {
    if (!invoked) {
        // Set before the event is raised, so a listener that leads back here cannot raise it
        // twice.
        invoked = true;
        onClick.Invoke();
    }
}

bool ClickPointer::CheckScrollMove(host::PointerEventData* eventData) {
    if (!eventData) {
        return false;
    }
    m_pointerData = nullptr;
    // With blockmove set or no carousel nothing is handed over, and the release counts as a tap
    // however far the finger went.
    if (blockmove || !wscroll) {
        return false;
    }
    const host::Vector2 disp = CentredPoint(*eventData) - startPos;
    const bool highlighting = wscroll->HighLighting();
    // While the carousel reports HighLighting the box is not tested, and the event goes straight
    // on to its OnDrag.
    if (!highlighting && std::fabs(disp.x) <= slideSize.x && std::fabs(disp.y) <= slideSize.y) {
        return false;
    }
    invoked = true;  // handed over: this press raises no tap
    if (!highlighting) {
        wscroll->OnBeginDrag(*eventData);
        if (wscroll->Horizontal() || wscroll->Vertical()) {
            // The carousel's first step starts near the box's edge, not at the press point.
            const int a = wscroll->Horizontal() ? 0 : 1;
            const float half = slideSize[a];
            const float along = std::fabs(disp[a]);
            // The finger may have left the box across the carousel's axis; the first step is then
            // zero.
            if (along < half) {
                eventData->delta = host::Vector2(0.0f);
            } else {
                // With half = 100 and the finger 120 to the left, the step is -(120 - 100 + 30) =
                // -50.
                eventData->delta[a] = std::copysign(along - half + kHandOverLead * half, disp[a]);
            }
        }
    }
    if (wscroll) {
        wscroll->OnDrag(*eventData);
    }
    return true;
}

void ClickPointer::EndScrollDrag(host::PointerEventData* eventData) {
    pressed = false;
    if (!wscroll) {
        dragging = false;
        InvokeClicker();
        return;
    }
    // CheckScrollMove clears m_pointerData, so this reference holds the event for the end of the
    // drag below.
    const host::Ref<host::PointerEventData> held(eventData);
    const bool moved = CheckScrollMove(eventData);
    if (!moved) {
        InvokeClicker();
    }
    dragging = false;
    // The carousel hears of the end after a tap too, but with zero speed.
    const host::Vector2 speed = moved ? FirstTouchSpeed() : host::Vector2(0.0f);
    if (wscroll && held) {
        wscroll->OnPropagateEndDrag(*held, speed);
    } else if (wscroll) {
        host::PointerEventData none;
        wscroll->OnPropagateEndDrag(none, speed);
    }
}

void ClickPointer::Describe(host::script::Class<ClickPointer>& c) {
    using C = ClickPointer;
    c.Extends<ClickPointerRaw>();
    c.Method("OnPointerDown", &C::OnPointerDown);
    c.Method("OnPointerUp", &C::OnPointerUp);
    c.Method("OnPointerExit", &C::OnPointerExit);
    c.Method("OnBeginDrag", &C::OnBeginDrag);
    c.Method("OnDrag", &C::OnDrag);
    c.Method("OnEndDrag", &C::OnEndDrag);
}

}  // namespace ui
