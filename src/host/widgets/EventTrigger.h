/*
 * Declares a component that implements every handler interface listed and funnels all their
 * callbacks into one private `Raise`, tagged with the kind. Listeners from C++ or script are held
 * per kind in `entries_`, so a callback reaches just the list of its own kind. Adding a kind means
 * touching the base list, the enum, an override here and the name table in `Describe` together.
 */
#pragma once

#include "host/graph/Component.h"
#include "host/input/Event.h"
#include "host/input/EventHandlers.h"

#include <vector>

namespace host {

namespace script {
template <typename T>
class Class;
class Function;
}  // namespace script

// Passes the events of its object to listeners by kind, so that scripts can react to any of them without a
// component of their own.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public UpdateSelectedHandler {
public:
    // Values run from 0 without gaps, and `Describe` hands them to scripts by position. Append new
    // kinds at the end, so that existing numbers keep their meaning.
    enum class Type : int32_t {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        InitializePotentialDrag,
        BeginDrag,
        Drag,
        EndDrag,
        Drop,
        Scroll,
        Select,
        Deselect,
        UpdateSelected,
    };

    // The listeners of one kind, made on first use.
    Event<BaseEventData*>& EventFor(Type type);
    int32_t AddListener(Type type, std::function<void(BaseEventData*)> listener);
    void RemoveAllListeners();

    // Because the interfaces are implemented unconditionally, a cast to any of these handlers
    // succeeds even while no listener is registered; the event then ends in `Raise` without
    // effect.
    void OnPointerEnter(PointerEventData& e) override { Raise(Type::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Raise(Type::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Raise(Type::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(Type::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(Type::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Raise(Type::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Raise(Type::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Raise(Type::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Raise(Type::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Raise(Type::Drop, e); }
    void OnScroll(PointerEventData& e) override { Raise(Type::Scroll, e); }
    void OnSelect(BaseEventData& e) override { Raise(Type::Select, e); }
    void OnDeselect(BaseEventData& e) override { Raise(Type::Deselect, e); }
    void OnUpdateSelected(BaseEventData& e) override { Raise(Type::UpdateSelected, e); }

    static void Describe(script::Class<EventTrigger>& c);

private:
    // Pointer events arrive here as their base, so a listener that needs pointer fields has to
    // cast back.
    void Raise(Type type, BaseEventData& data);

    // At most one pair per kind, in order of first use; `EventFor` keeps this by searching before
    // it appends. A linear search is enough for so few kinds.
    std::vector<std::pair<Type, Event<BaseEventData*>>> entries_;
};

}  // namespace host
