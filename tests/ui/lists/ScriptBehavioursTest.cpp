/*
 * Drives the gesture and event components with simulated fingers, physics and accelerations, then
 * compares short strings that record what was reported. Native events go into `events` through the
 * script event sender, while Lua callbacks append to the global `heard`, so one comparison covers
 * content, order and number of calls. Components are mostly added first and given a frame before
 * the script or the finger touches them. Both the sender and the acceleration outlive a single
 * test, so they are put back at the end.
 */
#include "ListsFixture.h"
#include "host/input/Input.h"
#include "host/physics/Collider2D.h"
#include "ui/lists/AutoBtn.h"
#include "ui/lists/ColliderHandler.h"
#include "ui/lists/GestureSwipe.h"
#include "ui/lists/LongPress.h"
#include "ui/lists/LuaEventTriggerListener.h"
#include "ui/lists/ScriptEvents.h"
#include "ui/lists/ShakeChecker.h"

#include <gtest/gtest.h>

#include <string>

namespace ui::testing {
namespace {

using host::GameObject;

// Holds the two recorders. `events` gets "name=arg " per native event and the Lua global `heard`
// gets one word per callback; the trailing space keeps neighbouring entries apart, so expected
// strings must end with it too.
class ScriptBehavioursTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        // The sender captures `this`, so it must not stay installed longer than the fixture lives.
        SetScriptEventSender(
            [this](const std::string& name, int32_t arg) { events += name + "=" + std::to_string(arg) + " "; });
        // `note(word)` returns a fresh closure, so a callback can be wired in one expression:
        // `note('tick')` appends "tick " each time it is called. `heard` starts as an empty string
        // because appending to nil would raise a Lua error.
        lua->DoString("heard = ''; function note(word) return function() heard = heard .. word .. ' ' end end",
                      "=test");
    }
    void TearDown() override {
        // Goes first, so that nothing the base class does while tearing down can reach the
        // recorder.
        SetScriptEventSender(nullptr);
        ListsTest::TearDown();
    }
    std::string heard() const { return lua->GetTable("_G").Get<std::string>("heard"); }
    std::string events;
};

TEST_F(ScriptBehavioursTest, ASwipeIsTheStrongestClearStepOfTwentyPixels) {
    Box("Pad", kScreenCentre, {600, 600}).AddComponent<GestureSwipe>();
    Frames(1);
    // The whole way is 90 pixels, well over twenty, but no single step is, so nothing may be sent.
    // The distance from press to release therefore does not count.
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(15 * 6, 0), 6);  // 15 pixels a step
    fingers.Up(kScreenCentre + glm::vec2(90, 0));
    EXPECT_EQ(events, "");
    fingers.Down(kScreenCentre);
    fingers.Move(kScreenCentre + glm::vec2(15, 0));
    // From 15 to 40 is the one step that passes twenty; its neighbours are 15 pixels each. A
    // rightward swipe arrives as 4.
    fingers.Move(kScreenCentre + glm::vec2(40, 0));  // one step of 25
    fingers.Move(kScreenCentre + glm::vec2(55, 0));
    fingers.Up(kScreenCentre + glm::vec2(55, 0));
    EXPECT_EQ(events, "SwipeDir=4 ");
    events.clear();
    fingers.Down(kScreenCentre);
    // 30 against 25 is a ratio of 1.2, below the 1.5 needed to call a direction, although the step
    // is long enough.
    fingers.Move(kScreenCentre + glm::vec2(30, 25));  // neither axis leads by half as much again
    fingers.Up(kScreenCentre + glm::vec2(30, 25));
    EXPECT_EQ(events, "");
    // Three steps of 40 pixels each qualify, yet one event is expected: a press yields a single
    // swipe.
    fingers.Drag(kScreenCentre, kScreenCentre - glm::vec2(0, 120), 3);
    fingers.Up(kScreenCentre - glm::vec2(0, 120));
    EXPECT_EQ(events, "SwipeDir=2 ");
}

TEST_F(ScriptBehavioursTest, ALongPressFiresThoughTheFingerLeft) {
    Box("Key", kScreenCentre, {200, 80}).AddComponent<LongPress>();
    Frames(1);
    lua->DoString(R"(
        local press = LongPress.Get(GameObject.Find("Key"))
        press.onLongPress = function(go) heard = heard .. "long:" .. go.name .. " " end
    )",
                  "=test");
    fingers.Down(kScreenCentre);
    // The key is 80 pixels high, so 400 above its centre is far outside. The press must go on
    // counting there, and the callback is checked before the finger lifts.
    fingers.Move(kScreenCentre + glm::vec2(0, 400));
    Frames(35);
    EXPECT_EQ(heard(), "long:Key ");
    fingers.Up(kScreenCentre + glm::vec2(0, 400));
}

TEST_F(ScriptBehavioursTest, TheTriggerListenerTimesOnlyWithAPressFunction) {
    GameObject& key = Box("Key", kScreenCentre, {200, 80});
    Frames(1);
    lua->DoString(R"(
        local l = LuaEventTriggerListener.Get(GameObject.Find("Key"))
        l.onLongPress = note("long")
        l.onClick = note("click")
    )",
                  "=test");
    // The same hold of 30 frames is made twice. With `onLongPress` and `onClick` set but no
    // `onPress`, no time is measured and the release counts as a plain click.
    fingers.Down(kScreenCentre);
    Frames(30);
    fingers.Up(kScreenCentre);
    EXPECT_EQ(heard(), "click ");
    // The listener keeps the two functions from the first script and gains `onPress`. Now the hold
    // is timed: the long press comes between press and release, and the click is left out.
    lua->DoString(R"(
        heard = ""
        LuaEventTriggerListener.Get(GameObject.Find("Key")).onPress = function(go, down)
            heard = heard .. "press:" .. tostring(down) .. " "
        end
    )",
                  "=test");
    fingers.Down(kScreenCentre);
    Frames(30);
    fingers.Up(kScreenCentre);
    EXPECT_EQ(heard(), "press:true long press:false ");
    // `Get` was called twice for the same object and must have found the first listener again
    // instead of adding a second.
    EXPECT_EQ(key.GetComponents<LuaEventTriggerListener>().size(), 1u);
}

TEST_F(ScriptBehavioursTest, AutoPressTicksFromTheNextFrameThenOnceASecond) {
    GameObject& key = Box("Auto", kScreenCentre, {200, 80});
    key.AddComponent<AutoBtn>();
    Frames(1);
    // The interval is one second. `StartAuto` is called twice on purpose: a start while running
    // must neither repeat "start" nor add a second series of ticks.
    lua->DoString(R"(
        local auto = GameObject.Find("Auto"):GetComponent(typeof(AutoBtn))
        auto:SetAutoPress(1, note("tick"), note("start"), note("end"))
        auto:StartAuto()
        auto:StartAuto()
    )",
                  "=test");
    Frames(1);
    EXPECT_EQ(heard(), "start tick ");
    // Together with the frame before, this makes 60 frames, still one tick. Two more frames pass
    // the full second with a little room for rounding.
    Frames(59);
    EXPECT_EQ(heard(), "start tick ");
    Frames(2);
    EXPECT_EQ(heard(), "start tick tick ");
    // A touch by the user ends the automatic presses and adds no tick of its own.
    fingers.Tap(kScreenCentre);
    EXPECT_EQ(heard(), "start tick tick end ");
}

TEST_F(ScriptBehavioursTest, AShakeIsAJumpOfMoreThanTwo) {
    Child("Shaker").AddComponent<ShakeChecker>();
    Frames(1);
    lua->DoString("GameObject.Find('Shaker'):GetComponent(typeof(ShakeChecker)):SetCallback(note('shake'))", "=test");
    // Gives the checker a resting value to compare with. The step from zero to this one has length
    // 1 and is too small to be heard.
    host::Input::setAcceleration({0, 0, -1});
    Frames(1);
    // The change is (1.5, 1.4, 0), of length sqrt(2.25 + 1.96), about 2.05. Neither axis reaches
    // two alone, so the length of the difference decides. Going back is a jump of the same length
    // and is heard as well.
    host::Input::setAcceleration({1.5f, 1.4f, -1});
    Frames(1);
    EXPECT_EQ(heard(), "shake ");
    host::Input::setAcceleration({0, 0, -1});
    Frames(1);
    EXPECT_EQ(heard(), "shake shake ");
    // The acceleration is static state of the input and would otherwise carry over into the next
    // test.
    host::Input::setAcceleration({0, 0, 0});
}

TEST_F(ScriptBehavioursTest, ContactsReachTheScriptWithTheOtherName) {
    GameObject& ground = Child("Ground");
    ground.AddComponent<host::BoxCollider2D>()->size = {10, 1};
    auto* handler = ground.AddComponent<ColliderHandler>();
    GameObject& ball = Child("Ball");
    // The ground is one unit thick around the origin, so the ball starts clear of it and has to
    // fall into contact while the frames run.
    ball.transform().setPosition({0, 3, 0});
    ball.AddComponent<host::Rigidbody2D>();
    ball.AddComponent<host::CircleCollider2D>();
    lua->DoString(R"(
        GameObject.Find("Ground"):GetComponent(typeof(ColliderHandler)):SetLuaFunction(function(name, phase)
            heard = heard .. name .. ":" .. tostring(phase) .. " "
        end)
    )",
                  "=test");
    Frames(90);
    // The ball's name arrives, not that of the ground that holds the handler. One entry after 90
    // frames shows that lying on the ground does not repeat the call.
    EXPECT_EQ(heard(), "Ball:1 ");
    // The ball disappears while it is in contact, and the world must still get through the next
    // frames.
    host::World::Instance().Destroy(&ball);
    Frames(2);
    EXPECT_TRUE(handler);
}

}  // namespace
}  // namespace ui::testing
