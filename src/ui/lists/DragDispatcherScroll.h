#pragma once

#include "host/graph/Object.h"
#include "host/widgets/ScrollRect.h"

#include <vector>

namespace ui {

// A scroll rect for nested scrolling: a drag that starts along one of its own enabled axes scrolls it; any other
// drag goes to the drag handlers of a receiver object, for the whole gesture.
class DragDispatcherScroll : public host::ScrollRect {
public:
    host::GameObject* dragReceiver() const { return _dragReceiver.get(); }
    void setDragReceiver(host::GameObject* receiver);

    void Start() override;
    void OnInitializePotentialDrag(host::PointerEventData& eventData) override;
    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;

    bool ScrollsSelf() const { return scrollSelf; }

    static void Describe(host::script::Class<DragDispatcherScroll>& c);

private:
    void GetDragHandlers();
    template <typename Handler>
    void Forward(const std::vector<host::Ref<host::Component>>& handlers, host::PointerEventData& eventData);

    std::vector<host::Ref<host::Component>> initializePotentialDragHandlers;
    std::vector<host::Ref<host::Component>> beginDragHandlers;
    std::vector<host::Ref<host::Component>> dragHandlers;
    std::vector<host::Ref<host::Component>> endDragHandlers;
    host::Ref<host::GameObject> _dragReceiver;
    bool scrollSelf = false;
};

}  // namespace ui
