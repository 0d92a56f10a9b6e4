#pragma once

#include "host/graph/GameObject.h"
#include "host/input/PointerEventData.h"
#include "host/input/RaycastResult.h"
#include "host/input/Touch.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace host {

class Raycaster;

namespace script {
template <typename T>
class Class;
}

// Turns touches into pointer events on scene objects, and keeps the selected object. Each frame, in the input
// phase, after the devices are sampled: update-selected to the selection, then each touch is hit-tested and its
// press, release, enter, exit, drag and click events delivered. A press keeps one event object from down to up.
class EventSystem {
public:
    static constexpr int32_t kDefaultDragThreshold = 10;
    static constexpr float kDoubleClickSeconds = 0.3f;

    static EventSystem& Instance();
    // Forgets all state and hooks device sampling and event delivery into the world's input phase. Called once
    // the world is set up (and again after a world reset).
    static void Install();

    // Pixels a press must travel before it becomes a drag.
    int32_t pixelDragThreshold = kDefaultDragThreshold;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old selection and selects `object` (null: nothing). A call made from a select or deselect
    // handler is ignored.
    void SetSelectedGameObject(GameObject* object);
    // Whether the pointer (any pointer for -1) is over an object that a raycaster found.
    bool IsPointerOverGameObject(int32_t pointerId = -1) const;
    // All hits under the event's position, front first.
    std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData) const;
    // The event of a pointer that is pressed now, or null.
    PointerEventData* pointer(int32_t pointerId) const;

    void AddRaycaster(Raycaster& raycaster);
    void RemoveRaycaster(Raycaster& raycaster);

    // One round of delivery from the sampled devices.
    void Process();
    void Reset();

    static void Describe(script::Class<EventSystem>& c);

private:
    EventSystem() = default;

    void SendUpdateSelected();
    void ProcessTouch(const Touch& touch);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessWheel();
    void HandleEnterAndExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* current);
    RaycastResult FirstHit(const PointerEventData& data) const;

    std::vector<Ref<Raycaster>> raycasters_;
    std::map<int32_t, std::unique_ptr<PointerEventData>> pointers_;
    std::unique_ptr<PointerEventData> wheel_;
    std::unique_ptr<BaseEventData> selectionEvent_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace host
