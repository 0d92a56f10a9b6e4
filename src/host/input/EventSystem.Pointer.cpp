/*
 * Carries sampled touches and the mouse wheel to handlers on scene objects. Process handles each
 * touch in turn: ProcessTouch updates that finger's event object, hit-tests it, and passes it on
 * to the press, drag, release and hover steps. These steps talk to each other only through that
 * object, whose pointerPress, pointerDrag, pointerEnter and dragging fields say what is still
 * open. The order of the steps therefore matters, since release clears what drag and click rely
 * on.
 */
#include "host/input/EventSystem.h"
#include "host/core/Time.h"
#include "host/input/ExecuteEvents.h"
#include "host/input/Input.h"
#include "host/input/Raycaster.h"

#include <set>

namespace host {

namespace {

// Compares squared lengths, which needs no square root. With a threshold of 10, a travel of (6, 8)
// gives 36 + 64 = 100 and just starts the drag.
bool ShouldStartDrag(const PointerEventData& data, int32_t threshold) {
    if (!data.useDragThreshold) {
        return true;
    }
    const glm::vec2 travel = data.pressPosition - data.position;
    return travel.x * travel.x + travel.y * travel.y >= static_cast<float>(threshold) * static_cast<float>(threshold);
}

// Walks up from the first object, itself included, to the nearest transform the second one lies
// under. Null means they share nothing, or one is missing, and callers then walk to the root.
Transform* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) {
        return nullptr;
    }
    for (Transform* t = &a->transform(); t; t = t->parent()) {
        if (b->transform().IsChildOf(*t)) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace

void EventSystem::Process() {
    SendUpdateSelected();
    std::set<int32_t> seen;
    for (int32_t i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        seen.insert(touch.fingerId);
        ProcessTouch(touch);
    }
    // A press whose finger is no longer reported (multi-touch switched off) ends where it was.
    for (auto& [id, data] : pointers_) {
        // Entries stay in the map after release, so one with nothing open is passed over instead
        // of being released again every round.
        if (!seen.count(id) && (data->pointerPress || data->pointerDrag || data->pointerEnter)) {
            data->delta = glm::vec2(0.0f);
            ProcessRelease(*data);
        }
    }
    ProcessWheel();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    auto& slot = pointers_[touch.fingerId];
    if (!slot) {
        slot = std::make_unique<PointerEventData>(touch.fingerId);
    }
    PointerEventData& data = *slot;
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // At a new touch the stored position is where this finger last was, perhaps across the screen,
    // so the difference would be a false jump.
    data.delta = pressed ? glm::vec2(0.0f) : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerButton::Left;
    data.scrollDelta = glm::vec2(0.0f);
    // The hit test reads the position from the event, so it must come after the update above.
    data.pointerCurrentRaycast = FirstHit(data);

    if (pressed) {
        ProcessPress(data);
    }
    if (released) {
        // A finger that moved and lifted within one frame drags there first, so that its last way is not lost.
        ProcessDrag(data);
        ProcessRelease(data);
        // Release has just ended the hover; going on to the enter step would set it again for a
        // lifted finger.
        return;
    }
    HandleEnterAndExit(data, data.pointerCurrentRaycast.gameObject.get());
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    data.eligibleForClick = true;
    data.delta = glm::vec2(0.0f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pointerDrag = nullptr;

    // Comes before the down event, so that an object which selects itself in its down handler
    // keeps the selection.
    DeselectIfSelectionChanged(over);
    if (data.pointerEnter.get() != over) {
        HandleEnterAndExit(data, over);
    }

    GameObject* pressed = events::ExecuteHierarchy<PointerDownHandler>(over, data);
    // Without a down handler, the object that would take the click is remembered as pressed, so
    // that release can match it.
    if (!pressed) {
        pressed = events::GetEventHandler<PointerClickHandler>(over);
    }
    const float now = Time::unscaledTime();
    // Presses on one object at 1.0 and 1.2 seconds count 1 and 2; a third at 1.6 is 0.4 later and
    // starts again at 1. The comparison uses lastPress_, because pointerPress is cleared at every
    // release.
    if (pressed && pressed == data.lastPress_.get() && now - data.clickTime < kDoubleClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.lastPress_ = pressed;

    data.pointerDrag = events::GetEventHandler<DragHandler>(over);
    events::Execute<InitializePotentialDragHandler>(data.pointerDrag.get(), data);
}

void EventSystem::ProcessRelease(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    events::Execute<PointerUpHandler>(data.pointerPress.get(), data);

    // Looked up anew at the release point, so sliding off the object before lifting gives no
    // click. A child that took the press with only a down handler also keeps its ancestor from
    // being clicked, as the two objects differ.
    GameObject* clickHandler = events::GetEventHandler<PointerClickHandler>(over);
    if (data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick) {
        events::Execute<PointerClickHandler>(data.pointerPress.get(), data);
    } else if (data.pointerDrag && data.dragging) {
        events::ExecuteHierarchy<DropHandler>(over, data);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;

    // The drag target hears of every release, dragged or not, so that what it set up at the press ends.
    events::Execute<EndDragHandler>(data.pointerDrag.get(), data);
    data.dragging = false;
    data.pointerDrag = nullptr;

    HandleEnterAndExit(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    // Nothing under the press takes drags, or the pointer is still: no drag event is due.
    if (!data.pointerDrag || !data.IsPointerMoving()) {
        return;
    }
    if (!data.dragging && ShouldStartDrag(data, pixelDragThreshold)) {
        events::Execute<BeginDragHandler>(data.pointerDrag.get(), data);
        data.dragging = true;
    }
    if (!data.dragging) {
        return;
    }
    // A drag taken by an ancestor releases the pressed child without a click.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        events::Execute<PointerUpHandler>(data.pointerPress.get(), data);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    events::Execute<DragHandler>(data.pointerDrag.get(), data);
}

void EventSystem::HandleEnterAndExit(PointerEventData& data, GameObject* newEnter) {
    // Leaves the whole hovered chain when the pointer is over nothing now, or when there is no
    // entered object to walk up from. The list is copied and cleared first, so a handler that
    // changes it cannot disturb the loop.
    if (!newEnter || !data.pointerEnter) {
        const auto hovered = data.hovered;
        data.hovered.clear();
        for (const auto& h : hovered) {
            events::Execute<PointerExitHandler>(h.get(), data);
        }
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) {
        return;
    }
    // Moving from child A to child B of one panel sends exit to A and enter to B; the panel, being
    // shared, hears neither.
    Transform* common = CommonRoot(data.pointerEnter.get(), newEnter);
    if (GameObject* old = data.pointerEnter.get()) {
        for (Transform* t = &old->transform(); t && t != common; t = t->parent()) {
            GameObject* object = &t->gameObject();
            std::erase_if(data.hovered, [object](const Ref<GameObject>& h) { return !h || h.get() == object; });
            events::Execute<PointerExitHandler>(object, data);
        }
    }
    data.pointerEnter = newEnter;
    // The chain is gathered before any event is sent, because an enter handler may change the
    // parents being walked.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = &newEnter->transform(); t && t != common; t = t->parent()) {
        chain.emplace_back(&t->gameObject());
    }
    for (const auto& object : chain) {
        data.hovered.push_back(object);
        events::Execute<PointerEnterHandler>(object.get(), data);
    }
}

void EventSystem::ProcessWheel() {
    const glm::vec2 scroll = Input::mouseScrollDelta();
    if (scroll == glm::vec2(0.0f)) {
        return;
    }
    // The wheel has its own event object outside pointers_, so scrolling neither changes hover nor
    // counts as a pointer over an object.
    if (!wheel_) {
        wheel_ = std::make_unique<PointerEventData>(-1);
    }
    wheel_->position = Input::mousePosition();
    wheel_->scrollDelta = scroll;
    wheel_->pointerCurrentRaycast = FirstHit(*wheel_);
    events::ExecuteHierarchy<ScrollHandler>(wheel_->pointerCurrentRaycast.gameObject.get(), *wheel_);
}

}  // namespace host
