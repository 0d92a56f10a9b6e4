/*
 * Routes each drag either to the base scroll rect or to components on a receiver object. The
 * handler lists are gathered at start and again when the receiver is replaced, so the pointer
 * events only walk lists that are ready. OnBeginDrag makes the choice and keeps it in
 * `scrollSelf`; the drag and end events follow it without looking at the axes again. The
 * initialize event comes before that choice and therefore goes to both sides.
 */
#include "ui/lists/DragDispatcherScroll.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"

#include <cmath>

namespace ui {

namespace {

// A component that implements several drag interfaces turns up in several lists, once in each.
template <typename Handler>
std::vector<host::Ref<host::Component>> HandlersOf(host::GameObject& receiver) {
    std::vector<host::Ref<host::Component>> found;
    for (const auto& component : receiver.components()) {
        if (dynamic_cast<Handler*>(component.get()) && !component->destroyPending()) {
            found.emplace_back(component.get());
        }
    }
    return found;
}

}  // namespace

void DragDispatcherScroll::Start() {
    ScrollRect::Start();
    GetDragHandlers();
}

// The lists are a snapshot: a component added to the receiver later gets no drags until the
// receiver is set again.
void DragDispatcherScroll::setDragReceiver(host::GameObject* receiver) {
    _dragReceiver = receiver;
    GetDragHandlers();
}

void DragDispatcherScroll::GetDragHandlers() {
    // Cleared before the receiver is tested, so that a null receiver leaves four empty lists and
    // Forward delivers nothing.
    initializePotentialDragHandlers.clear();
    beginDragHandlers.clear();
    dragHandlers.clear();
    endDragHandlers.clear();
    if (host::GameObject* receiver = _dragReceiver.get()) {
        initializePotentialDragHandlers = HandlersOf<host::InitializePotentialDragHandler>(*receiver);
        beginDragHandlers = HandlersOf<host::BeginDragHandler>(*receiver);
        dragHandlers = HandlersOf<host::DragHandler>(*receiver);
        endDragHandlers = HandlersOf<host::EndDragHandler>(*receiver);
    }
}

template <typename Handler>
void DragDispatcherScroll::Forward(const std::vector<host::Ref<host::Component>>& handlers,
                                   host::PointerEventData& eventData) {
    for (const auto& component : handlers) {
        // The lists hold plain components, so the interface is cast for again; a reference that
        // yields null fails the cast and is skipped.
        if (auto* handler = dynamic_cast<Handler*>(component.get())) {
            Handler::Deliver(*handler, eventData);
        }
    }
}

void DragDispatcherScroll::OnInitializePotentialDrag(host::PointerEventData& eventData) {
    ScrollRect::OnInitializePotentialDrag(eventData);
    Forward<host::InitializePotentialDragHandler>(initializePotentialDragHandlers, eventData);
}

void DragDispatcherScroll::OnBeginDrag(host::PointerEventData& eventData) {
    // With only `horizontal` on, a delta of (6, -4) scrolls here, since 6 >= 4, and (3, -8) goes
    // to the receiver. With both axes on this rect takes each drag, with neither on it takes none.
    const float dx = std::fabs(eventData.delta.x);
    const float dy = std::fabs(eventData.delta.y);
    // Ties go to this scroll rect.
    scrollSelf = (horizontal && vertical) || (horizontal && dx >= dy) || (vertical && !horizontal && dx <= dy);
    if (scrollSelf) {
        ScrollRect::OnBeginDrag(eventData);
    } else {
        Forward<host::BeginDragHandler>(beginDragHandlers, eventData);
    }
}

void DragDispatcherScroll::OnDrag(host::PointerEventData& eventData) {
    if (scrollSelf) {
        ScrollRect::OnDrag(eventData);
    } else {
        Forward<host::DragHandler>(dragHandlers, eventData);
    }
}

void DragDispatcherScroll::OnEndDrag(host::PointerEventData& eventData) {
    if (scrollSelf) {
        ScrollRect::OnEndDrag(eventData);
    } else {
        Forward<host::EndDragHandler>(endDragHandlers, eventData);
    }
}

void DragDispatcherScroll::Describe(host::script::Class<DragDispatcherScroll>& c) {
    using D = DragDispatcherScroll;
    c.Extends<host::ScrollRect>();
    c.Saved("_dragReceiver", &D::_dragReceiver);  // a template's receiver; its handlers are found at start
    c.Property("dragReceiver", &D::dragReceiver, &D::setDragReceiver);
    c.Method("OnInitializePotentialDrag", &D::OnInitializePotentialDrag);
    c.Method("OnBeginDrag", &D::OnBeginDrag);
    c.Method("OnDrag", &D::OnDrag);
    c.Method("OnEndDrag", &D::OnEndDrag);
}

}  // namespace ui
