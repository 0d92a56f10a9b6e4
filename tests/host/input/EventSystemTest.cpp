/*
 * Plays finger input over boxes in a scene and compares the log of handler calls with the exact
 * order expected. Input is queued, frames turn it into pointer events, and Recorder components
 * write "tag:Event" into a shared log that Take hands over. Hooks on a recorder look into the
 * event data or disturb the dispatch while it runs. The order within each log is the contract:
 * hover, press, drag, release, click and selection events may not swap places.
 */
#include "PointerScene.h"

#include "host/core/Error.h"

#include <gtest/gtest.h>

namespace host::testing {
namespace {

using Log = std::vector<std::string>;

TEST_F(PointerTest, ATapPressesReleasesAndClicksTheTopObjectOnly) {
    Box("button", {0, 0, 100, 100});
    Box("cover", {50, 50, 100, 100});  // drawn later, over the button's corner
    Tap({25, 25});
    // Exit follows the click because a lifted finger no longer hovers over anything.
    EXPECT_EQ(Take(), (Log{"button:Enter", "button:Down", "button:Up", "button:Click", "button:Exit"}));
    Tap({75, 75});
    EXPECT_EQ(Take(), (Log{"cover:Enter", "cover:Down", "cover:Up", "cover:Click", "cover:Exit"}));
}

TEST_F(PointerTest, ACoverWithoutHandlersStillBlocksTheButtonBelow) {
    Box("button", {0, 0, 100, 100});
    auto cover = GameObject::Create("cover");
    // Registered by hand, as the cover has no recorder. The hit still lands on it, and with no
    // handler on it or above it the tap is lost instead of falling through to the button.
    raycaster->boxes.emplace_back(cover.get(), Rect{0, 0, 100, 100});
    Tap({50, 50});
    EXPECT_TRUE(Take().empty());
}

TEST_F(PointerTest, EventsBubbleToTheNearestAncestorWithAHandler) {
    Recorder* panel = Box("panel", {0, 0, 200, 200});
    auto middle = GameObject::Create("middle", &panel->transform());
    auto label = GameObject::Create("label", &middle->transform());
    raycaster->boxes.emplace_back(label.get(), Rect{0, 0, 50, 50});
    PointerEventData* seen = nullptr;
    // Only the label is hit, two levels below the panel. pointerPress names the object whose
    // handler took the press, rawPointerPress the object actually under the finger.
    panel->hook = [&](const char* event, PointerEventData& e) {
        if (std::string(event) == "Click") {
            seen = &e;
            EXPECT_EQ(e.pointerPress.get(), &panel->gameObject());
            EXPECT_EQ(e.rawPointerPress.get(), label.get());
        }
    };
    Tap({10, 10});
    EXPECT_EQ(Take(), (Log{"panel:Enter", "panel:Down", "panel:Up", "panel:Click", "panel:Exit"}));
    // Proves the hook ran; otherwise its expectations would have been skipped unnoticed.
    ASSERT_NE(seen, nullptr);
}

TEST_F(PointerTest, EveryHandlerComponentIsCalledInComponentOrder) {
    Recorder* first = Box("first", {0, 0, 100, 100});
    // Sits on the same object, so one hit serves both recorders. Each event goes to both before
    // the next event starts.
    auto* second = first->gameObject().AddComponent<Recorder>();
    second->tag = "second";
    second->log = &log;
    Down({10, 10});
    EXPECT_EQ(Take(), (Log{"first:Enter", "second:Enter", "first:Down", "second:Down"}));
}

TEST_F(PointerTest, TheDragThresholdIsTenPixels) {
    auto* item = Box<DragRecorder>("item", {0, 0, 300, 300});
    Down({100, 100});
    Move({106, 107});  // 9.2 pixels from the press
    EXPECT_EQ(Take(), (Log{"item:Enter", "item:Down", "item:Potential"}));
    // The offset (6, 8) has length 10, so the threshold itself already starts a drag, while (6, 7)
    // did not.
    Move({106, 108});  // exactly 10
    EXPECT_EQ(Take(), (Log{"item:BeginDrag", "item:Drag"}));
    // Set after the first drag, so it checks only the next one: (106, 108) to (110, 110) gives (4,
    // 2), while the press position stays where the finger went down.
    item->hook = [](const char* event, PointerEventData& e) {
        if (std::string(event) == "Drag") {
            EXPECT_EQ(e.delta, glm::vec2(4, 2));
            EXPECT_EQ(e.pressPosition, glm::vec2(100, 100));
        }
    };
    Move({110, 110});
    Up({110, 110});
    // Pressed and dragged on one object: released over it, it still clicks.
    EXPECT_EQ(Take(), (Log{"item:Drag", "item:Up", "item:Click", "item:EndDrag", "item:Exit"}));
}

// A fast finger on a slow frame: it moves on within the frame it went down in, and lifts within the frame of its
// last move. It is still pressed where it went down, and its last way is dragged before the release.
TEST_F(PointerTest, AFingerFasterThanTheFramesIsPressedWhereItWentDownAndDragsToWhereItLifts) {
    auto* item = Box<DragRecorder>("item", {0, 0, 300, 300});
    std::vector<glm::vec2> pressedAt, draggedTo;
    item->hook = [&](const char* event, PointerEventData& e) {
        const std::string name = event;
        if (name == "Down") {
            pressedAt.push_back(e.position);
        } else if (name == "Drag") {
            draggedTo.push_back(e.position);
        }
    };
    Input::FingerDown(0, {100, 100});
    Input::FingerMove(0, {120, 100});
    // The first frame takes the press at 100. The move to 120 waits for the second, where its 20
    // pixels pass the threshold and give BeginDrag and the first Drag.
    Frames(2);
    Input::FingerMove(0, {160, 100});
    // The move to 160 and the lift at 200 fall into one frame and make a single drag to 200, sent
    // before the release.
    Input::FingerUp(0, {200, 100});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"item:Enter", "item:Down", "item:Potential", "item:BeginDrag", "item:Drag", "item:Drag",
                           "item:Up", "item:Click", "item:EndDrag", "item:Exit"}));
    EXPECT_EQ(pressedAt, (std::vector<glm::vec2>{{100, 100}}));
    EXPECT_EQ(draggedTo, (std::vector<glm::vec2>{{120, 100}, {200, 100}}));
}

TEST_F(PointerTest, ADragTakenByAnAncestorReleasesThePressedChildWithoutAClick) {
    auto* list = Box<DragRecorder>("list", {0, 0, 300, 300});
    Box("button", {0, 0, 100, 100}, &list->gameObject());
    Down({50, 50});
    // Enter reaches the button and its ancestor, but Down stops at the button, the nearest
    // handler. The button takes no drags, so the list above it becomes the drag target.
    EXPECT_EQ(Take(), (Log{"button:Enter", "list:Enter", "button:Down", "list:Potential"}));
    Move({50, 70});
    // The list starting to drag ends the press on the button: it gets its Up before the first
    // Drag, and no Click when the finger lifts.
    EXPECT_EQ(Take(), (Log{"list:BeginDrag", "button:Up", "list:Drag"}));
    Up({50, 70});
    // The finger lifts over the list's own area, so the list receives the drop as well as the end
    // of its drag.
    EXPECT_EQ(Take(), (Log{"list:Drop", "list:EndDrag", "button:Exit", "list:Exit"}));
}

TEST_F(PointerTest, TheDragTargetHearsOfAReleaseWithoutADrag) {
    auto* list = Box<DragRecorder>("list", {0, 0, 300, 300});
    Box("button", {0, 0, 100, 100}, &list->gameObject());
    Down({50, 50});
    // (2, 2) is about 2.8 pixels, too short for a drag, so the button still clicks. The list gets
    // EndDrag without a BeginDrag before it, and drag handlers must cope with that.
    Move({52, 52});
    Up({52, 52});
    EXPECT_EQ(Take(), (Log{"button:Enter", "list:Enter", "button:Down", "list:Potential", "button:Up", "button:Click",
                           "list:EndDrag(no drag)", "button:Exit", "list:Exit"}));
}

TEST_F(PointerTest, MovingOffAndBackSendsExitAndEnterAndAReleaseElsewhereDoesNotClick) {
    Box("a", {0, 0, 100, 100});
    Box("b", {200, 0, 100, 100});
    Down({50, 50});
    Move({250, 50});
    Move({50, 50});
    Move({250, 50});
    Up({250, 50});
    // Up goes to the pressed object even though the finger is over the other one, and neither is
    // clicked. Coming back over "a" sends Enter but no second Down.
    EXPECT_EQ(Take(), (Log{"a:Enter", "a:Down", "a:Exit", "b:Enter", "b:Exit", "a:Enter", "a:Exit", "b:Enter", "a:Up",
                           "b:Exit"}));
}

TEST_F(PointerTest, TwoTapsInQuickSuccessionCountTwoClicks) {
    Recorder* button = Box("button", {0, 0, 100, 100});
    std::vector<int32_t> counts;
    button->hook = [&](const char* event, PointerEventData& e) {
        if (std::string(event) == "Click") {
            counts.push_back(e.clickCount);
        }
    };
    Tap({10, 10});
    Tap({10, 10});
    // Long enough to end the run of clicks, so the third tap counts from 1 again.
    Frames(30);
    Tap({10, 10});
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 1}));
}

TEST_F(PointerTest, HandlersMayDestroyOrAddHandlersAndAThrowingHandlerDoesNotStopTheOthers) {
    Recorder* first = Box("first", {0, 0, 100, 100});
    auto* second = first->gameObject().AddComponent<Recorder>();
    second->tag = "second";
    second->log = &log;
    // The destroyed recorder is skipped in the very pass that destroyed it, and the added one
    // joins only from the next event, so nobody but "first" logs Down. The throw on Up costs
    // neither "third" its Up nor "first" its later Click and Exit.
    first->hook = [&](const char* event, PointerEventData&) {
        const std::string e = event;
        if (e == "Down") {
            World::Instance().DestroyImmediate(second);
            auto* third = first->gameObject().AddComponent<Recorder>();
            third->tag = "third";
            third->log = &log;
        }
        if (e == "Up") {
            throw Error("broken handler");
        }
    };
    ExpectError("broken handler");
    Tap({10, 10});
    EXPECT_EQ(Take(), (Log{"first:Enter", "second:Enter", "first:Down", "first:Up", "third:Up", "first:Click",
                           "third:Click", "first:Exit", "third:Exit"}));
}

TEST_F(PointerTest, RaycastersWithAHigherPriorityAreInFront) {
    Box("low", {0, 0, 100, 100});
    auto overlay = GameObject::Create("Overlay");
    auto* front = overlay->AddComponent<BoxRaycaster>();
    auto object = GameObject::Create("high");
    auto* high = object->AddComponent<Recorder>();
    high->tag = "high";
    high->log = &log;
    front->boxes.emplace_back(object.get(), Rect{0, 0, 100, 100});
    front->priority = 1;
    Tap({10, 10});
    // Entry 0 is the Enter, so entry 1 tells who took the press.
    EXPECT_EQ(Take().at(1), "high:Down");
    // Changing the priority on a live raycaster is enough; the next tap already goes to the other
    // box.
    front->priority = -1;
    Tap({10, 10});
    EXPECT_EQ(Take().at(1), "low:Down");
}

TEST_F(PointerTest, ASecondFingerIsItsOwnPointer) {
    Box("a", {0, 0, 100, 100});
    Box("b", {200, 0, 100, 100});
    Input::FingerDown(0, {50, 50});
    Input::FingerDown(1, {250, 50});
    // Both presses arrive in one frame, and all events of finger 0 come before those of finger 1.
    // Lifting finger 1 leaves the press on "a" alone, so "a" can still click later.
    Frames(1);
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverGameObject(1));
    Input::FingerUp(1, {250, 50});
    Frames(1);
    Input::FingerUp(0, {50, 50});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"a:Enter", "a:Down", "b:Enter", "b:Down", "b:Up", "b:Click", "b:Exit", "a:Up", "a:Click",
                           "a:Exit"}));
    EXPECT_FALSE(EventSystem::Instance().IsPointerOverGameObject());
}

class Selectee : public Component, public SelectHandler, public DeselectHandler, public UpdateSelectedHandler {
public:
    void OnSelect(BaseEventData&) override { log.push_back("select"); }
    void OnDeselect(BaseEventData&) override { log.push_back("deselect"); }
    void OnUpdateSelected(BaseEventData&) override { log.push_back("update"); }
    std::vector<std::string> log;
};

TEST_F(PointerTest, APressOutsideTheSelectionDeselectsItAndTheSelectionIsUpdatedEachFrame) {
    auto field = GameObject::Create("field");
    auto* selectee = field->AddComponent<Selectee>();
    raycaster->boxes.emplace_back(field.get(), Rect{0, 0, 100, 100});
    // Selecting sends OnSelect without waiting for a frame, so "select" comes before the first
    // update.
    EventSystem::Instance().SetSelectedGameObject(field.get());
    Frames(2);
    Down({50, 50});  // on the selection: it stays
    Up({50, 50});
    Down({500, 500});
    // Five updates for five frames: two idle, then one each for press, release and second press.
    // The last update comes before "deselect", so the selection is still updated in the frame that
    // ends it.
    EXPECT_EQ(selectee->log, (Log{"select", "update", "update", "update", "update", "update", "deselect"}));
    EXPECT_EQ(EventSystem::Instance().currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace host::testing
