/*
 * Declares one small interface for each event a component can receive. Code that sends events
 * names the interface as a template argument, as in events::Execute<DragHandler>, and finds in it
 * the data type, the name and the call to make, so a new handler type needs the same three members
 * beside its virtual method. Pointer events share one mutable PointerEventData per pointer, so
 * what one handler changes in it is seen by later handlers and by the event system.
 */
#pragma once

#include "host/input/PointerEventData.h"

namespace host {

// The events a component can receive from the event system: it derives from the handler of each one. The event
// system calls every handler component of an object, in component order, and bubbles an event to the nearest
// ancestor that has one. `kEvent` names the call in error lines; `Deliver` makes it.
class EventHandler {
public:
    virtual ~EventHandler() = default;
};

// The base is virtual so that a component deriving from several handlers holds one EventHandler,
// and converting it to that base stays unambiguous. Enter goes to the object under the pointer and
// to its ancestors, up to the first one it shares with the object left.
class PointerEnterHandler : public virtual EventHandler {
public:
    using Data = PointerEventData;
    static constexpr const char* kEvent = "OnPointerEnter";
    static void Deliver(PointerEnterHandler& handler, PointerEventData& eventData) {
        handler.OnPointerEnter(eventData);
    }
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

// Sent when the pointer moves off an object, and also at release, because a lifted finger hovers
// over nothing.
class PointerExitHandler : public virtual EventHandler {
public:
    using Data = PointerEventData;
    static constexpr const char* kEvent = "OnPointerExit";
    static void Deliver(PointerExitHandler& handler, PointerEventData& eventData) { handler.OnPointerExit(eventData); }
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

// The object that takes this event is remembered as pointerPress and is the one that later gets
// the up event.
class PointerDownHandler : public virtual EventHandler {
public:
    using Data = PointerEventData;
    static constexpr const char* kEvent = "OnPointerDown";
    static void Deliver(PointerDownHandler& handler, PointerEventData& eventData) { handler.OnPointerDown(eventData); }
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// Sent to the pressed object, wherever the pointer is by then. It comes at release, or earlier
// when a different object takes the drag.
class PointerUpHandler : public virtual EventHandler {
public:
    using Data = PointerEventData;
    static constexpr const char* kEvent = "OnPointerUp";
    static void Deliver(PointerUpHandler& handler, PointerEventData& eventData) { handler.OnPointerUp(eventData); }
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Sent after the up event, and only when the object found for clicks under the release point is
// the pressed one.
class PointerClickHandler : public virtual EventHandler {
public:
    using Data = PointerEventData;
    static constexpr const char* kEvent = "OnPointerClick";
    static void Deliver(PointerClickHandler& handler, PointerEventData& eventData) {
        handler.OnPointerClick(eventData);
    }
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Sent at the press, before any movement, to the object that would take a drag. A handler can
// clear useDragThreshold here to let the drag begin with the first movement.
class InitializePotentialDragHandler : public virtual EventHandler {
public:
    using Data = PointerEventData;
    static constexpr const char* kEvent = "OnInitializePotentialDrag";
    static void Deliver(InitializePotentialDragHandler& handler, PointerEventData& eventData) {
        handler.OnInitializePotentialDrag(eventData);
    }
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

// The drag target is looked up by DragHandler, so a component on an object without a DragHandler
// does not get this event. The dragging flag is still false while it runs.
class BeginDragHandler : public virtual EventHandler {
public:
    using Data = PointerEventData;
    static constexpr const char* kEvent = "OnBeginDrag";
    static void Deliver(BeginDragHandler& handler, PointerEventData& eventData) { handler.OnBeginDrag(eventData); }
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// The first one follows the begin event in the same frame, and further ones come only in frames in
// which the pointer moves.
class DragHandler : public virtual EventHandler {
public:
    using Data = PointerEventData;
    static constexpr const char* kEvent = "OnDrag";
    static void Deliver(DragHandler& handler, PointerEventData& eventData) { handler.OnDrag(eventData); }
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

// Comes at every release of a press that found a drag target, even when no drag began. The
// dragging flag is cleared only afterwards, so a handler can read it to tell the two cases apart.
class EndDragHandler : public virtual EventHandler {
public:
    using Data = PointerEventData;
    static constexpr const char* kEvent = "OnEndDrag";
    static void Deliver(EndDragHandler& handler, PointerEventData& eventData) { handler.OnEndDrag(eventData); }
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Goes to the object under the pointer or an ancestor, not to the dragged one, and arrives before
// the end event of the drag. A release that counts as a click sends none.
class DropHandler : public virtual EventHandler {
public:
    using Data = PointerEventData;
    static constexpr const char* kEvent = "OnDrop";
    static void Deliver(DropHandler& handler, PointerEventData& eventData) { handler.OnDrop(eventData); }
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

class ScrollHandler : public virtual EventHandler {
public:
    using Data = PointerEventData;
    static constexpr const char* kEvent = "OnScroll";
    static void Deliver(ScrollHandler& handler, PointerEventData& eventData) { handler.OnScroll(eventData); }
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

// By the time this runs the object is already the current selection, and a handler cannot redirect
// it, since nested selection changes are ignored.
class SelectHandler : public virtual EventHandler {
public:
    using Data = BaseEventData;
    static constexpr const char* kEvent = "OnSelect";
    static void Deliver(SelectHandler& handler, BaseEventData& eventData) { handler.OnSelect(eventData); }
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

// Runs while the old object is still reported as the current selection.
class DeselectHandler : public virtual EventHandler {
public:
    using Data = BaseEventData;
    static constexpr const char* kEvent = "OnDeselect";
    static void Deliver(DeselectHandler& handler, BaseEventData& eventData) { handler.OnDeselect(eventData); }
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

// Sent once per round to the selected object, before that round's touches are handled.
class UpdateSelectedHandler : public virtual EventHandler {
public:
    using Data = BaseEventData;
    static constexpr const char* kEvent = "OnUpdateSelected";
    static void Deliver(UpdateSelectedHandler& handler, BaseEventData& eventData) {
        handler.OnUpdateSelected(eventData);
    }
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

// Like the selection events, this carries the base event type, so a handler has no pointer fields
// to read.
class SubmitHandler : public virtual EventHandler {
public:
    using Data = BaseEventData;
    static constexpr const char* kEvent = "OnSubmit";
    static void Deliver(SubmitHandler& handler, BaseEventData& eventData) { handler.OnSubmit(eventData); }
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

class CancelHandler : public virtual EventHandler {
public:
    using Data = BaseEventData;
    static constexpr const char* kEvent = "OnCancel";
    static void Deliver(CancelHandler& handler, BaseEventData& eventData) { handler.OnCancel(eventData); }
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace host
