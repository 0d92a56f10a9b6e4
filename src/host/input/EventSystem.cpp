/*
 * Holds the selection, the list of raycasters and the per-pointer events, and hooks their
 * processing into the world's input phase. RaycastAll gathers and orders the hits of the active
 * raycasters, and FirstHit picks the one that pointer handling acts on. Selection changes go
 * through SetSelectedGameObject, which sends the deselect and select events around the change.
 */
#include "host/input/EventSystem.h"

#include "host/graph/World.h"
#include "host/input/ExecuteEvents.h"
#include "host/input/Input.h"
#include "host/input/Raycaster.h"

#include <algorithm>

namespace host {

EventSystem& EventSystem::Instance() {
    static EventSystem system;
    return system;
}

void EventSystem::Install() {
    Input::Reset();
    Instance().Reset();
    // Sampling comes first, so that Process works on this frame's touches.
    World::Instance().AddPhaseHandler(Phase::Input, [] {
        Input::Sample();
        Instance().Process();
    });
}

void EventSystem::Reset() {
    raycasters_.clear();
    pointers_.clear();
    wheel_.reset();
    selectionEvent_.reset();
    // The selection is dropped without a deselect event.
    selected_ = nullptr;
    selecting_ = false;
    pixelDragThreshold = kDefaultDragThreshold;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // The flag stops a handler from starting a second change inside this one. Selecting the
    // current object again sends nothing.
    if (selecting_ || selected_.get() == object) {
        return;
    }
    selecting_ = true;
    if (!selectionEvent_) {
        selectionEvent_ = std::make_unique<BaseEventData>();
    }
    events::Execute<DeselectHandler>(selected_.get(), *selectionEvent_);
    selected_ = object;
    events::Execute<SelectHandler>(object, *selectionEvent_);
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
    for (const auto& [id, data] : pointers_) {
        if ((pointerId < 0 || id == pointerId) && data->pointerEnter) {
            return true;
        }
    }
    return false;
}

// An entry stays after its finger lifts, which lets the click count carry over to the next press,
// so a result may belong to a lifted finger.
PointerEventData* EventSystem::pointer(int32_t pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::AddRaycaster(Raycaster& raycaster) {
    // Adding one twice keeps a single entry, moved to the end.
    RemoveRaycaster(raycaster);
    raycasters_.emplace_back(&raycaster);
}

void EventSystem::RemoveRaycaster(Raycaster& raycaster) {
    std::erase_if(raycasters_, [&](const Ref<Raycaster>& r) { return !r || r.get() == &raycaster; });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) const {
    std::vector<RaycastResult> results;
    const auto raycasters = raycasters_;  // a raycaster may switch others off
    for (const auto& r : raycasters) {
        if (r && r->isActiveAndEnabled()) {
            r->Raycast(eventData, results);
        }
    }
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // A raycaster of priority 2 puts its hits before those of priority 1; depth is compared
        // only at equal priority. Hits of one raycaster go by rising index.
        if (a.module != b.module) {
            const int32_t pa = a.module ? a.module->sortOrderPriority() : 0;
            const int32_t pb = b.module ? b.module->sortOrderPriority() : 0;
            if (pa != pb) {
                return pa > pb;
            }
            return a.depth > b.depth;
        }
        return a.index < b.index;
    });
    return results;
}

RaycastResult EventSystem::FirstHit(const PointerEventData& data) const {
    for (auto& hit : RaycastAll(data)) {
        if (hit.isValid()) {
            return hit;
        }
    }
    // The empty result has no object, which callers treat as being over nothing.
    return {};
}

void EventSystem::SendUpdateSelected() {
    if (selected_) {
        if (!selectionEvent_) {
            selectionEvent_ = std::make_unique<BaseEventData>();
        }
        events::Execute<UpdateSelectedHandler>(selected_.get(), *selectionEvent_);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* current) {
    // Compares the nearest select handler, not the pressed object itself, so pressing a child of
    // the selected object keeps the selection. Pressing empty space clears it.
    if (events::GetEventHandler<SelectHandler>(current) != selected_.get()) {
        SetSelectedGameObject(nullptr);
    }
}

}  // namespace host
