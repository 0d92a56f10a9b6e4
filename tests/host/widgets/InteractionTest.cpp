/*
 * Simulated touches drive widgets on a canvas, and the tests check what comes out: click counts,
 * tints, script callbacks, toggle changes and slider values. Objects are placed by screen pixels,
 * so a tap can aim at a known point of a widget. Several tests share one click counter that button
 * listeners raise, while others build their widgets from a template or a Lua script. Where a
 * layout or a group has to settle first, a frame is run before the touches or the checks that
 * depend on it.
 */
#include "InteractionFixture.h"
#include "host/graph/Template.h"
#include "host/script/LuaState.h"
#include "host/widgets/Button.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/EventTrigger.h"
#include "host/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Toggle.h"
#include "host/widgets/ToggleGroup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

namespace host::testing {
namespace {

// A component that refuses every touch of its graphic: a cover with a hole over the whole button.
class Hole : public Component, public RaycastFilter {
public:
    // The point and the camera are ignored, so an enabled Hole lets no touch land on its object
    // anywhere.
    bool IsRaycastLocationValid(const glm::vec2&, const Camera*) const override { return false; }
};

class WidgetInputTest : public InteractionTest {
protected:
    // A button at the screen point (200, 300) that counts its clicks.
    Button& MakeButton(const char* name = "OK", Transform* parent = nullptr) {
        // The box covers x 150 to 250 and y 250 to 350 on the screen. The tap points in the tests
        // depend on these bounds.
        GameObject& object = Box(name, {200, 300}, {100, 100}, parent);
        Button* button = object.AddComponent<Button>();
        // The listener writes to the fixture, so clicks of several buttons made in one test add up
        // in the same counter.
        button->onClick.AddListener([this] { ++clicks; });
        return *button;
    }
    // Starts at 0 for each test, because the framework builds a new fixture object per test. Loops
    // inside one test must reset it themselves.
    int32_t clicks = 0;
};

// Each row changes one thing about the cover and states how many clicks the button below should
// get from a single tap: 0 when the cover takes the touch, 1 when it lets it through.
TEST_F(WidgetInputTest, WhatLiesOverAButtonDecidesWhetherATapReachesIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject& cover)> change;
        int32_t clicks;
    };
    const Case cases[] = {
        {"an opaque cover blocks", [](GameObject&) {}, 0},
        {"a transparent cover still blocks",
         [](GameObject& c) {
             // Alpha 0 makes the image invisible but leaves it a raycast target, so visibility
             // alone does not decide what a touch hits.
             c.GetComponent<Image>()->setColor({1, 1, 1, 0});
         },
         0},
        {"a cover of scale 0 does not", [](GameObject& c) { c.transform().setLocalScale(glm::vec3(0.0f)); }, 1},
        {"a cover that is no raycast target does not",
         [](GameObject& c) { c.GetComponent<Image>()->raycastTarget = false; }, 1},
        {"a cover in a group that does not block does not",
         [](GameObject& c) { c.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 1},
        {"an inactive cover does not", [](GameObject& c) { c.SetActive(false); }, 1},
        {"a cover whose filter refuses the point does not", [](GameObject& c) { c.AddComponent<Hole>(); }, 1},
        {"a cover whose filter is disabled blocks", [](GameObject& c) { c.AddComponent<Hole>()->setEnabled(false); },
         0},
    };
    for (const Case& test : cases) {
        // Names the row in a failure message, since all rows share the same expectation.
        SCOPED_TRACE(test.name);
        clicks = 0;
        Button& button = MakeButton();
        // The cover spans x 170 to 270 and y 270 to 370, so it overlaps the button only in part.
        // The tap at (190, 290) lies in the overlap, inside both boxes.
        GameObject& cover = Box("Cover", {220, 320}, {100, 100});  // drawn later, over the button
        test.change(cover);
        fingers.Tap({190, 290});
        EXPECT_EQ(clicks, test.clicks);
        // Both objects go at once, before the next row builds its own pair. A leftover blocking
        // cover would swallow the next row's tap.
        World::Instance().DestroyImmediate(&cover);
        World::Instance().DestroyImmediate(&button.gameObject());
    }
}

TEST_F(WidgetInputTest, ACanvasThatSortsInFrontCoversTheOthers) {
    MakeButton();
    // A null parent makes the overlay a root canvas beside the main one. It gets its own
    // raycaster, and its box covers exactly the button's area.
    auto overlay = GameObject::Create("Overlay", nullptr, true);
    Canvas* front = overlay->AddComponent<Canvas>();
    overlay->AddComponent<GraphicRaycaster>();
    Box("Cover", {200, 300}, {100, 100}, &overlay->transform());
    front->sortingOrder = 1;
    Frames(1);
    fingers.Tap({200, 300});
    EXPECT_EQ(clicks, 0);
    // Only the order changes; the cover stays active and in place. The second tap reaching the
    // button therefore shows that sorting order decides between the canvases.
    front->sortingOrder = -1;
    fingers.Tap({200, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInputTest, AButtonClicksOnlyWhileInteractableAndTintsItsStates) {
    Button& button = MakeButton();
    Image* image = button.gameObject().GetComponent<Image>();
    fingers.Down({200, 300});  // the tint fades to the pressed colour over the block's 0.1 seconds
    // Both bounds together show a fade in progress: the tint has left white but has not reached
    // the pressed colour yet.
    EXPECT_GT(image->tint().r, button.colors().pressedColor.r);
    EXPECT_LT(image->tint().r, 1.0f);
    Frames(6);
    EXPECT_EQ(image->tint(), button.colors().pressedColor);
    // This is a copy, so the change takes effect only through setColors. With no fade, the later
    // tint checks can follow directly after the event without running extra frames.
    ColorBlock instant = button.colors();
    instant.fadeDuration = 0;
    button.setColors(instant);
    fingers.Up({200, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint(), button.colors().selectedColor);  // a press selects it
    fingers.Down({200, 300});
    fingers.Up({700, 1000});  // released elsewhere: no click
    EXPECT_EQ(clicks, 1);

    // The two taps that follow are made under different blocks: first the button's own flag is
    // off, then the flag is on again but a group on the canvas is not interactable. The count
    // checked afterwards covers both, so it must still be 1.
    button.setInteractable(false);
    EXPECT_EQ(image->tint(), button.colors().disabledColor);
    fingers.Tap({200, 300});
    button.setInteractable(true);
    CanvasGroup* group = canvasObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    fingers.Tap({200, 300});
    EXPECT_EQ(clicks, 1);
    // Lifting the group's block is enough for clicks to work again, with no change to the button
    // itself.
    group->interactable = true;
    fingers.Tap({200, 300});
    EXPECT_EQ(clicks, 2);
}

// The script finds the objects by name, so "OK" and "Area" must exist before it runs.
TEST_F(WidgetInputTest, ScriptsListenToButtonsAndEventTriggersThroughRealTaps) {
    MakeButton();
    GameObject& area = Box("Area", {500, 300}, {100, 100});
    area.AddComponent<EventTrigger>();
    auto lua = std::make_unique<script::LuaState>();
    lua->DoString(R"(
        taps, downs = 0, {}
        local b = GameObject.Find("OK"):GetComponent(typeof(Button))
        b.onClick:AddListener(function() taps = taps + 1 end)
        local t = GameObject.Find("Area"):GetComponent(typeof(EventTrigger))
        t:AddListener(EventTrigger.PointerDown, function(e) downs[#downs + 1] = e.position.x .. "," .. e.pointerId end)
    )",
                  "=test");
    fingers.Tap({200, 300});
    // The point is off the area's centre at x 500, so the recorded 510 proves that the event
    // carries the touch position and not the object's.
    fingers.Tap({510, 290});
    auto globals = lua->GetTable("_G");
    EXPECT_EQ(globals.Get<int32_t>("taps"), 1);
    // Lua tables count from 1, so this copies the first recorded press into a global that can be
    // read by name as a string.
    lua->DoString("first = downs[1]", "=test");
    EXPECT_EQ(globals.Get<std::string>("first"), "510,0");
}

TEST_F(WidgetInputTest, TemplatesSetTheSavedFieldsOfWidgetsAndLayouts) {
    Template menu("menu", nlohmann::json::parse(R"({"name": "Menu", "rect": true,
        "transform": {"sizeDelta": [300, 400]},
        "components": [{"type": "VerticalLayoutGroup",
                        "fields": {"spacing": 10, "padding": {"top": 5}, "childAlignment": 1}}],
        "children": [
            {"name": "Play", "rect": true, "transform": {"sizeDelta": [200, 80]},
             "components": [{"type": "Image"},
                            {"type": "Button", "fields": {"colors": {"pressedColor": "#FF0000", "fadeDuration": 0},
                                                          "targetGraphic": {"ref": "Play", "component": "Image"}}}]},
            {"name": "Quit", "rect": true, "transform": {"sizeDelta": [200, 80]},
             "components": [{"type": "Image"}, {"type": "Button", "fields": {"interactable": false}}]}]})"));
    GameObject* built = menu.Instantiate(&canvasObject->transform());
    ASSERT_NE(built, nullptr);
    // The layout group places the two buttons during this frame; the touch points below rely on
    // those positions.
    Frames(1);
    Button* play = built->transform().Find("Play")->gameObject().GetComponent<Button>();
    Button* quit = built->transform().Find("Quit")->gameObject().GetComponent<Button>();
    play->onClick.AddListener([this] { ++clicks; });
    // Quit adds 100 instead of 1, so a click wrongly accepted by the non-interactable button would
    // give 101 and be told apart from a second click on Play.
    quit->onClick.AddListener([this] { clicks += 100; });
    // The menu is centred on the screen: Play hangs 5 below its top, Quit 10 below Play.
    const float top = 667 + 200;
    // The menu's top is at 867, so Play, 80 high, has its centre at 867 - 5 - 40 = 822. Quit's
    // centre is at 867 - 5 - 80 - 10 - 40 = 732.
    fingers.Down({375, top - 5 - 40});
    // Checked while the finger is still down. The template's fade of 0 makes the colour complete
    // at once.
    EXPECT_EQ(play->gameObject().GetComponent<Image>()->tint(), Color::FromHex(0xFF0000));
    fingers.Up({375, top - 5 - 40});
    fingers.Tap({375, top - 5 - 80 - 10 - 40});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInputTest, ScriptsBuildAndDriveWidgetsThroughTheirDescriptions) {
    auto lua = std::make_unique<script::LuaState>();
    lua->DoString(R"(
        local canvas = GameObject.Find("Canvas")
        local function child(name)
            local o = GameObject.New(name)
            o.transform:SetParent(canvas.transform, false)
            return o
        end
        local list = child("List")
        local scroll = list:AddComponent(typeof(ScrollRect))
        scroll.horizontal = false
        scroll.movementType = ScrollRect.Clamped
        scroll.decelerationRate = 0.5
        scroll.onValueChanged:AddListener(function(v) end)
        local group = list:AddComponent(typeof(VerticalLayoutGroup))
        group.spacing = 4
        group.padding = RectOffset.New(1, 2, 3, 4)
        group.childControlWidth = true
        local slider = child("Slider"):AddComponent(typeof(Slider))
        slider.maxValue = 10
        slider.wholeNumbers = true
        slider.value = 3.6
        local field = child("Field"):AddComponent(typeof(InputField))
        field.characterLimit = 3
        field.text = "abcdef"
        field.onValidateInput = function(text, index, unit) return unit end
        local colors = ColorBlock.New()
        colors.pressedColor = Color.New(1, 0, 0, 1)
        slider.colors = colors
        local drop = child("Drop"):AddComponent(typeof(Dropdown))
        drop:AddOptions({"a", "b"})
        drop.value = 1
        result = string.format("%s %g %d %s %s %g %d %s", tostring(scroll.vertical), scroll.decelerationRate,
            group.padding.vertical, tostring(group.childControlWidth), field.text, slider.value, drop.value,
            tostring(slider.colors.pressedColor.g == 0))
        EventSystem.pixelDragThreshold = 12
    )",
                  "=test");
    // In order: vertical was never set and is true by default, the rate is as given, the padding
    // is 3 + 4 = 7, the text is cut to three characters, and 3.6 is rounded to the whole number 4.
    EXPECT_EQ(lua->GetTable("_G").Get<std::string>("result"), "true 0.5 7 true abc 4 1 true");
    EXPECT_EQ(EventSystem::Instance().pixelDragThreshold, 12);
}

TEST_F(WidgetInputTest, TogglesOfAGroupTurnEachOtherOff) {
    auto groupObject = GameObject::Create("Group", &canvasObject->transform(), true);
    ToggleGroup* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int32_t i = 0; i < 3; ++i) {
        // The centres are at x 100, 250 and 400, so the 100 wide boxes do not touch and a tap at
        // 250 hits only the second.
        GameObject& o = Box("Toggle", {100.0f + 150.0f * static_cast<float>(i), 300}, {100, 100});
        Toggle* t = o.AddComponent<Toggle>();
        t->setGroup(group);
        // The index is captured by value, as the loop variable is gone when the toggle changes.
        // The list is shared by reference, so it keeps the order of changes across all toggles.
        t->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Frames(1);  // the group starts and keeps one on
    EXPECT_TRUE(toggles[0]->isOn());
    fingers.Tap({250, 300});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    fingers.Tap({250, 300});  // may not switch off the last one: it stays on, and says so
    EXPECT_TRUE(toggles[1]->isOn());
    group->allowSwitchOff = true;
    fingers.Tap({250, 300});
    EXPECT_FALSE(group->AnyTogglesOn());
    // The first frame gives "0+". The first tap turns the old toggle off before reporting the new
    // one, "0-" then "1+". The refused switch-off reports "1+" again, and the allowed one gives
    // "1-".
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+", "1+", "1-"}));
}

TEST_F(WidgetInputTest, ASliderFollowsPressesAndDragsAlongItsTrack) {
    // The track runs from x 175 to 575, so a press at 275 is (275 - 175) / 400 = 0.25 and a move
    // to 277 is 102 / 400 = 0.255.
    GameObject& track = Box("Track", {375, 300}, {400, 20});
    GameObject& fill = Child("Fill", &track.transform());
    GameObject& handle = Child("Handle", &track.transform());
    Rect(fill).setSizeDelta({0, 0});
    Rect(handle).setSizeDelta({20, 20});
    handle.AddComponent<Image>();
    Slider* slider = track.AddComponent<Slider>();
    slider->setFillRect(&Rect(fill));
    slider->setHandleRect(&Rect(handle));
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    fingers.Down({275, 300});  // a quarter along the track
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(Rect(fill).anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(Rect(handle).anchorMin().x, 0.25f);
    fingers.Move({277, 300});  // no drag threshold for a slider
    EXPECT_FLOAT_EQ(slider->value(), 0.255f);
    // Far past the right end at 575, so the value is held at the maximum of 1.
    fingers.Move({700, 300});
    fingers.Up({700, 300});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    // 0.46 of the range 0 to 10 is 4.6, which whole numbers round to 5.
    slider->setNormalizedValue(0.46f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    // Raising the maximum, switching to whole numbers and lifting the finger add no entries,
    // because the value stays 1 through each of them.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.255f, 1.0f, 5.0f}));
}

}  // namespace
}  // namespace host::testing
