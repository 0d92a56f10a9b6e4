/*
 * Checks how raw finger, mouse, key and text events become the state that game code polls each
 * frame. Events queue up until a frame samples them, and one sample takes no more than keeps each
 * press and release visible, so a quick down and up spread over several frames. The last tests
 * reach the same state from a Lua script and from desktop platform events. Every reading is valid
 * for the frame just run, so the frame counts between steps matter.
 */
#include "PointerScene.h"

#include "host/input/PlatformInput.h"
#include "host/render/Screen.h"
#include "host/script/LuaState.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace host::testing {
namespace {

// Gives these tests a suite name of their own, as TEST_F names the suite after the fixture class.
class InputTest : public PointerTest {};

TEST_F(InputTest, ATouchGoesThroughItsPhasesWithMovementAndTimeSinceItsLastChange) {
    Input::FingerDown(0, {10, 20});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frames(2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FingerMove(0, {13, 24});
    Frames(1);
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.deltaPosition, glm::vec2(3, 4));
    EXPECT_NEAR(moved.deltaTime, 3.0f / 60.0f, 1e-4f);  // down three frames ago, still since
    EXPECT_EQ(Input::mousePosition(), glm::vec2(13, 24));
    Input::FingerUp(0, {13, 24});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // With no touch left, the mouse position stays at the last place touched.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(13, 24));
}

TEST_F(InputTest, ADownAndUpBeforeOneSampleAreSeenInTwoFrames) {
    Input::FingerDown(0, {5, 5});
    Input::FingerMove(0, {6, 6});
    Input::FingerUp(0, {7, 7});
    // Four events need three samples: the press alone, then the move joined with the release, then
    // the new press, which may not share a frame with the release before it.
    Input::FingerDown(0, {8, 8});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(5, 5));  // pressed where it went down; the move waits
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Runs from the press at (5, 5) to the release at (7, 7), so the move that waited is included.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(2, 2));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(8, 8));
}

TEST_F(InputTest, CtrlDragMirrorsASecondTouchAndTheMultiTouchSwitchHidesIt) {
    Screen::SetSize(750, 1334);
    Input::KeyDown(KeyCode::LeftControl);
    Input::MouseDown({100, 200});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // The mirror reflects through the middle of the screen: 750 - 100 = 650 and 1334 - 200 = 1134.
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(650, 1134));
    Input::KeyUp(KeyCode::LeftControl);  // the mirror lasts until the release
    Input::MouseMove({150, 200});
    Frames(1);
    // The finger moved 50 to the right, so its mirror moves 50 to the left.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(-50, 0));
    Input::setMultiTouchEnabled(false);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Input::setMultiTouchEnabled(true);
    Input::MouseUp({150, 200});
    // One frame reports the touches as ended, the next has none.
    Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    Input::MouseDown({100, 200});  // no Ctrl: one touch
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, KeysAreDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    Input::KeyDown(KeyCode::Escape);
    Input::KeyUp(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // In the frame of the release the key already counts as not held, although GetKeyUp is true.
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    Input::TextTyped("h");
    Input::TextTyped("é");
    Frames(1);
    // Text typed before one frame is joined in order, and the next frame starts empty again.
    EXPECT_EQ(Input::inputString(), "hé");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, ScriptsReadTouchesKeysAndTheValuesTestsSet) {
    auto lua = std::make_unique<script::LuaState>();
    Input::setAcceleration({0.5f, -1, 0});
    Input::setKeyboardVisible(true);
    Input::FingerDown(0, {40, 30});
    Input::KeyDown(KeyCode::Escape);
    Frames(1);
    lua->DoString(R"(
        local t = Input.GetTouch(0)
        result = string.format("%d %d %d %s %s %s %g", Input.touchCount, t.position.x, t.phase,
            tostring(t.phase == TouchPhase.Began), tostring(Input.GetKeyDown(KeyCode.Escape)),
            tostring(Input.keyboardVisible), Input.acceleration.x)
        Input.multiTouchEnabled = false
    )",
                  "=test");
    // The first 1 is the touch count, 40 the x position and 0 the phase as a number, which the
    // script can also compare by name.
    EXPECT_EQ(lua->GetTable("_G").Get<std::string>("result"), "1 40 0 true true true 0.5");
    EXPECT_FALSE(Input::multiTouchEnabled());
    // Only index 0 exists. The failure reaches the script as a Lua error that pcall can catch,
    // with the bad index in its message.
    lua->DoString("local ok, e = pcall(Input.GetTouch, 3) err = e", "=test");
    EXPECT_NE(lua->GetTable("_G").Get<std::string>("err").find("touch index 3 out of range"), std::string::npos);
}

TEST_F(InputTest, DesktopEventsBecomeTouchesKeysAndTextAndLosingTheFocusReleasesThem) {
    PlatformInput sink;
    // Each event starts from defaults, and "fill" sets only the fields that matter to its kind.
    auto send = [&](PlatformEvent::Kind kind, auto&& fill) {
        PlatformEvent e;
        e.kind = kind;
        fill(e);
        sink.OnPlatformEvent(e);
    };
    send(PlatformEvent::Kind::PointerDown, [](PlatformEvent& e) {
        e.position = {200, 1234};
        e.ctrl = true;
    });
    send(PlatformEvent::Kind::PointerDown, [](PlatformEvent& e) { e.button = 1; });  // the right button: nothing
    // The Android back key arrives as Escape.
    send(PlatformEvent::Kind::KeyDown, [](PlatformEvent& e) { e.key = SDLK_AC_BACK; });
    send(PlatformEvent::Kind::KeyDown, [](PlatformEvent& e) { e.key = SDLK_q; });
    send(PlatformEvent::Kind::KeyDown, [](PlatformEvent& e) {
        e.key = SDLK_w;
        e.repeat = true;
    });
    send(PlatformEvent::Kind::TextInput, [](PlatformEvent& e) { e.text = "q"; });
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);  // Ctrl mirrors a second finger
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200, 1234));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(static_cast<KeyCode>('q')));
    // Its only event was marked as a repeat, and a repeat does not press a key.
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>('w')));
    EXPECT_EQ(Input::inputString(), "q");
    // No pointer or key release is sent; losing the focus has to end both touches and let go of
    // both keys by itself, or they would stay held.
    send(PlatformEvent::Kind::FocusLost, [](PlatformEvent&) {});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(static_cast<KeyCode>('q')));
}

}  // namespace
}  // namespace host::testing
