/*
 * Checks a press animation that runs on an object other than the button pressed. A press moves the
 * target towards a smaller scale and a shifted position, a release moves it back, and frames are
 * stepped to look at it on the way and at rest. The remaining tests concern enabling and
 * disabling: position and scale are treated differently there, and pointer events have no effect
 * while the component is off.
 */
#include "ListsFixture.h"
#include "host/script/Function.h"
#include "host/widgets/Button.h"
#include "ui/lists/UIButtonScale.h"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

using host::GameObject;

// A button in the middle of the screen whose press shrinks and lowers a separate badge.
class UIButtonScaleTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        GameObject& object = Box("Button", kScreenCentre, {200, 80});
        object.AddComponent<host::Button>();
        badge = &Box("Badge", kScreenCentre + glm::vec2(0, 300), {50, 50});
        // Fixes the rest position to a round value in local space, the space that `y()` reads, so
        // the expected numbers follow directly: 300 at rest and 300 - 5 = 295 when pressed.
        badge->transform().setLocalPosition({0, 300, 0});
        scaler = object.AddComponent<UIButtonScale>();
        // Target and shift are set before the first frame, so the component starts with them in
        // place.
        scaler->tweenTarget = &badge->transform();
        scaler->move = {0, -5, 0};
        Frames(1);
    }
    glm::vec3 scale() const { return badge->transform().localScale(); }
    float y() const { return badge->transform().localPosition().y; }

    GameObject* badge = nullptr;
    UIButtonScale* scaler = nullptr;
};

TEST_F(UIButtonScaleTest, APressShrinksAndShiftsTheTargetInItsDurationAndAReleaseRestores) {
    fingers.Down(kScreenCentre);
    // The scale must still be above its final value here. A jump straight to 0.95 would pass the
    // later checks but fail this one.
    Frames(5);
    EXPECT_GT(scale().x, 0.95f);  // on its way after 0.1 s
    Frames(8);
    EXPECT_NEAR(scale().x, 0.95f, 1e-5f);
    EXPECT_NEAR(y(), 295.0f, 1e-4f);  // the target's own rest position, not the button's
    fingers.Up(kScreenCentre);
    Frames(14);
    EXPECT_NEAR(scale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(y(), 300.0f, 1e-4f);
}

TEST_F(UIButtonScaleTest, DisablingPutsThePositionBackAndKeepsTheScale) {
    fingers.Down(kScreenCentre);
    Frames(15);
    // Disabled in the pressed state. The position returns at once, without a frame, while the
    // scale stays where the press left it.
    scaler->setEnabled(false);
    EXPECT_NEAR(y(), 300.0f, 1e-4f);
    EXPECT_NEAR(scale().x, 0.95f, 1e-5f);
    fingers.Up(kScreenCentre);
    Frames(15);
    EXPECT_NEAR(scale().x, 0.95f, 1e-5f);  // a release while disabled starts nothing
    // Enabling does not repair the scale either. It takes the next full tap, whose release runs
    // back to 1 from whatever scale it finds.
    scaler->setEnabled(true);
    EXPECT_NEAR(scale().x, 0.95f, 1e-5f);
    fingers.Tap(kScreenCentre);
    Frames(15);
    EXPECT_NEAR(scale().x, 1.0f, 1e-5f);
}

TEST_F(UIButtonScaleTest, DisablingBeforeStartMovesNothing) {
    GameObject& other = Box("Late", kScreenCentre + glm::vec2(0, -300), {100, 40});
    other.transform().setLocalPosition({0, -300, 0});
    auto* late = other.AddComponent<UIButtonScale>();
    late->move = {0, -5, 0};
    // No frame has run since the component was added, so it has had no chance to take up a rest
    // position. Disabling must not write one back: the box has to stay at -300, neither shifted by
    // the 5 pixels nor moved to the origin.
    late->setEnabled(false);
    Frames(1);
    EXPECT_NEAR(other.transform().localPosition().y, -300.0f, 1e-4f);
}

TEST_F(UIButtonScaleTest, ScriptsHearThePhasesOnlyWhileEnabled) {
    // The function receives the phase as a digit and appends it, so `phases` reads as the sequence
    // of pointer events.
    lua->DoString(R"(
        phases = ""
        local scaler = GameObject.Find("Button"):GetComponent(typeof(UIButtonScale))
        scaler:SetPointerLuaFunc(function(phase) phases = phases .. phase end)
        scaler.duration = 0.1
    )",
                  "=test");
    EXPECT_FLOAT_EQ(scaler->duration, 0.1f);
    fingers.Tap(kScreenCentre);
    // 400 pixels up is far outside the 80 pixel high button, so the pointer leaves it and the last
    // phase before disabling is 4.
    fingers.Move(kScreenCentre + glm::vec2(0, 400));
    scaler->setEnabled(false);
    // A tap while disabled must add nothing. If it did, the string would no longer end in the 4
    // from leaving.
    fingers.Tap(kScreenCentre);
    auto globals = lua->GetTable("_G");
    const std::string phases = globals.Get<std::string>("phases");
    EXPECT_EQ(phases.find_first_not_of("1234"), std::string::npos);
    // The whole string is not compared, only that phase 3 directly follows phase 2 and that no
    // digit outside 1 to 4 turns up.
    EXPECT_NE(phases.find("23"), std::string::npos);
    EXPECT_EQ(phases.back(), '4');
}

TEST_F(UIButtonScaleTest, TheButtonsDisabledColourBecomesOpaqueWhite) {
    // The test does not set this colour itself; it reads what the button holds after the frame run
    // in the set-up.
    const auto& colors = scaler->gameObject().GetComponent<host::Button>()->colors();
    EXPECT_EQ(colors.disabledColor, (host::Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace ui::testing
