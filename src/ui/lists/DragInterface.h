#pragma once

#include "host/graph/Component.h"
#include "host/input/EventHandlers.h"

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// The base of the scroll components that accept drags handed on by another one. Each drag event of the event
// system reaches the overridable operation of the same name; all four do nothing here.
class DragInterface : public host::Component,
                      public host::InitializePotentialDragHandler,
                      public host::BeginDragHandler,
                      public host::DragHandler,
                      public host::EndDragHandler {
public:
    void OnInitializePotentialDrag(host::PointerEventData& /*eventData*/) override {}
    void OnBeginDrag(host::PointerEventData& /*eventData*/) override {}
    void OnDrag(host::PointerEventData& /*eventData*/) override {}
    void OnEndDrag(host::PointerEventData& /*eventData*/) override {}

    static void Describe(host::script::Class<DragInterface>& c);
};

}  // namespace ui
