/*
 * Gives pointer tests a scene where hits and handler calls can be compared as plain strings. Box
 * creates an object, registers its rectangle with the one raycaster and attaches a recorder that
 * writes into the fixture's log. Down, Move, Up and Tap then drive the fingers, and Take hands
 * back what the recorders wrote since the log was last taken. The recorders made by Box share that
 * log, so its order is the order in which the handlers ran across objects. SetUp has to run before
 * Box, which uses the raycaster it creates.
 */
#pragma once

#include "Fingers.h"
#include "host/core/Math.h"
#include "host/graph/World.h"
#include "host/input/EventHandlers.h"
#include "host/input/EventSystem.h"
#include "host/input/Input.h"
#include "host/input/Raycaster.h"
#include "host/input/Register.h"
#include "support/HostFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace host::testing {

// Hits boxes given in screen pixels; a box added later is drawn later and so is hit first.
class BoxRaycaster : public Raycaster {
public:
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override {
        int32_t index = 0;
        // The condition compares i before lowering it, so the unsigned counter visits size - 1
        // down to 0 and an empty list ends at once instead of wrapping around.
        for (size_t i = boxes.size(); i-- > 0;) {
            if (boxes[i].first && boxes[i].first->activeInHierarchy() && boxes[i].second.Contains(data.position)) {
                RaycastResult hit;
                hit.gameObject = boxes[i].first;
                hit.module = this;
                // Index numbers the hits without gaps while depth keeps the box's place in the
                // list. With boxes 0 and 2 of three under the pointer, the results are index 0
                // with depth 2, then index 1 with depth 0.
                hit.index = index++;
                hit.depth = static_cast<int32_t>(i);
                hit.screenPosition = data.position;
                results.push_back(hit);
            }
        }
    }
    int32_t sortOrderPriority() const override { return priority; }

    std::vector<std::pair<Ref<GameObject>, Rect>> boxes;
    int32_t priority = 0;
};

// Records every pointer event it receives as "tag:Event".
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
public:
    void OnPointerEnter(PointerEventData& e) override { Note("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("Exit", e); }
    void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("Click", e); }

    void Note(const char* event, PointerEventData& e) {
        // The log pointer must be set before the first event arrives; Box does so. The entry is
        // written before the hook runs, so events that a hook sets off are logged after the one
        // that caused them.
        log->push_back(tag + ":" + event);
        if (hook) {
            hook(event, e);
        }
    }

    std::string tag;
    std::vector<std::string>* log = nullptr;
    // May stay empty. It runs inside the handler and gets the event itself, not a copy, so a test
    // can change the event or the scene in the middle of a dispatch.
    std::function<void(const char*, PointerEventData&)> hook;
};

// A Recorder that also takes drags.
class DragRecorder : public Recorder,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler {
public:
    void OnInitializePotentialDrag(PointerEventData& e) override { Note("Potential", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Note("Drag", e); }
    // The flag is read while the handler runs, so the log tells whether the event still counted as
    // dragging when the end was reported.
    void OnEndDrag(PointerEventData& e) override { Note(e.dragging ? "EndDrag" : "EndDrag(no drag)", e); }
    void OnDrop(PointerEventData& e) override { Note("Drop", e); }
};

// A world with the event system installed and one box raycaster; fingers go through the real device layer.
class PointerTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        RegisterInputClasses();
        EventSystem::Install();
        auto root = GameObject::Create("Raycaster");
        raycaster = root->AddComponent<BoxRaycaster>();
    }

    // An object with a hit box; `parent` makes it a child.
    template <typename T = Recorder>
    T* Box(const std::string& tag, Rect box, GameObject* parent = nullptr) {
        auto object = GameObject::Create(tag, parent ? &parent->transform() : nullptr);
        // The order of Box calls decides which overlapping box is hit first; the parent plays no
        // part in it. The rectangle is in screen pixels for a child as well, not relative to its
        // parent.
        raycaster->boxes.emplace_back(object.get(), box);
        T* recorder = object->template AddComponent<T>();
        recorder->tag = tag;
        recorder->log = &log;
        return recorder;
    }

    void Down(glm::vec2 p, int32_t finger = 0) { fingers.Down(p, finger); }
    void Move(glm::vec2 p, int32_t finger = 0) { fingers.Move(p, finger); }
    void Up(glm::vec2 p, int32_t finger = 0) { fingers.Up(p, finger); }
    void Tap(glm::vec2 p) { fingers.Tap(p); }
    // Leaves the log empty, so the next Take returns just what came after this one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    BoxRaycaster* raycaster = nullptr;
    std::vector<std::string> log;
    // The fingers let time pass through this callback, which runs the fixture's own frames.
    Fingers fingers{[this](int n) { Frames(n); }};
};

}  // namespace host::testing
