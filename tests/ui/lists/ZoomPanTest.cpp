/*
 * Plays fingers and scroll positions into the map dragger, the picture zoomer and two scroll
 * helpers, and checks the scale, place and Lua calls that come out. A test sets its input, runs
 * Frames so that the components see it, and only then reads the result. Input is static state
 * shared by the tests, so those that press fingers also lift them. The sizes are round so that the
 * expected numbers follow from simple ratios, such as 600 / 1200 = 0.5 for the smallest scale of a
 * map.
 */
#include "ListsFixture.h"
#include "host/input/Input.h"
#include "ui/lists/BorderDragger.h"
#include "ui/lists/ScrollRectExtensions.h"
#include "ui/lists/ValChangedWrapScroll.h"
#include "ui/lists/Zoomer.h"

#include <gtest/gtest.h>

#include <string>

namespace ui::testing {
namespace {

using host::GameObject;
using host::Input;
using host::RectTransform;

// With both anchors and the pivot at the lower-left, anchoredPosition is the offset of the rect's
// corner from its parent's corner, which is what the expected positions below are written in.
void HangFromCorner(RectTransform& rect) {
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({0, 0});
    rect.setPivot({0, 0});
}

// A 600 x 600 viewport in the middle of the screen over a map that hangs from its lower-left corner.
class BorderDraggerTest : public ListsTest {
protected:
    // A negative forcedMinimum leaves the smallest scale to be worked out from the sizes of
    // viewport and map; the tests that pass a positive one expect exactly that value.
    void Build(glm::vec2 mapSize, bool exceedable, float forcedMinimum = -1) {
        viewport = &Rect(Box("Viewport", kScreenCentre, {600, 600}));
        GameObject& map = Box("Map", kScreenCentre, mapSize, &viewport->transform());
        this->map = &Rect(map);
        HangFromCorner(*this->map);
        this->map->setSizeDelta(mapSize);
        map.SetActive(false);  // it wakes with its settings
        dragger = map.AddComponent<BorderDragger>();
        dragger->Viewport = viewport;
        dragger->Exceedable = exceedable;
        dragger->ForceMinScale = forcedMinimum;
        // Centres the map over the viewport: a 1200 x 1200 map starts at (-300, -300), so 300
        // pixels hang over on each side.
        dragger->StartPos = -(mapSize - glm::vec2(600)) * 0.5f;
        map.SetActive(true);
        Frames(15);  // past the spring-back frames of the start
    }
    // The map's point (unscaled, from its corner) under a screen point.
    glm::vec2 MapPointAt(glm::vec2 screen) const {
        glm::vec2 local(0);
        // The answer is relative to the pivot, which HangFromCorner put in the corner, and lies in
        // the map's own space. The same map point therefore gives the same answer at any scale,
        // and a drift under the fingers shows as a difference.
        RectTransform::ScreenPointToLocalPointInRectangle(*map, screen, nullptr, local);
        return local;
    }
    // Both fingers stay 20 above the screen centre and move apart or together evenly, so their
    // midpoint is fixed at centre + (0, 20). The scale should change by toHalf / fromHalf. The
    // fingers stay down afterwards, so that a test can pinch again or look at the map before it
    // calls Lift.
    void Pinch(float fromHalf, float toHalf, int steps) {
        Input::FingerDown(0, kScreenCentre - glm::vec2(fromHalf, -20));
        Input::FingerDown(1, kScreenCentre + glm::vec2(fromHalf, 20));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float half = fromHalf + (toHalf - fromHalf) * static_cast<float>(i) / static_cast<float>(steps);
            Input::FingerMove(0, kScreenCentre - glm::vec2(half, -20));
            Input::FingerMove(1, kScreenCentre + glm::vec2(half, 20));
            Frames(1);
        }
    }
    // half must be the toHalf of the last Pinch, or the fingers would jump as they leave.
    void Lift(float half) {
        Input::FingerUp(0, kScreenCentre - glm::vec2(half, -20));
        Input::FingerUp(1, kScreenCentre + glm::vec2(half, 20));
        Frames(1);
    }

    // Null until Build has run, so a test of this fixture calls Build first.
    RectTransform* viewport = nullptr;
    RectTransform* map = nullptr;
    BorderDragger* dragger = nullptr;
};

TEST_F(BorderDraggerTest, APinchStaysUnderTheFingers) {
    Build({1200, 1200}, false);
    // The viewport covers 600 of 1200, so the map may shrink to half before a gap would show.
    EXPECT_FLOAT_EQ(dragger->MinScaleNow(), 0.5f);
    const glm::vec2 middle = kScreenCentre + glm::vec2(0, 20);
    const glm::vec2 before = MapPointAt(middle);
    // The finger distance grows from 100 to 160, a factor of 1.6, which is still below the largest
    // scale.
    Pinch(50, 80, 6);
    EXPECT_NEAR(dragger->ContentScale(), 1.6f, 1e-3f);
    const glm::vec2 after = MapPointAt(middle);
    EXPECT_NEAR(after.x, before.x, 0.5f);
    EXPECT_NEAR(after.y, before.y, 0.5f);
    // Another factor of 2.5 would give 1.6 * 2.5 = 4, so the limit has to cut it.
    Pinch(80, 200, 4);
    EXPECT_FLOAT_EQ(dragger->ContentScale(), 2.0f);  // MaxScale
    Lift(200);
}

TEST_F(BorderDraggerTest, AnExceedableMapReturnsToItsSmallestScaleWithinTenFrames) {
    Build({1200, 1200}, true, 0.8f);
    EXPECT_FLOAT_EQ(dragger->MinScaleNow(), 0.8f);
    // Halves the scale to 0.5, under the forced minimum of 0.8, which an exceedable map allows
    // while the fingers are down.
    Pinch(100, 50, 5);
    EXPECT_NEAR(dragger->ContentScale(), 0.5f, 1e-3f);
    const glm::vec2 centre = MapPointAt(kScreenCentre);
    Lift(50);
    Frames(1);  // the released fingers are gone: the spring begins
    Frames(4);
    // Five frames into the spring the map must still be on its way; a jump straight to 0.8 would
    // fail here.
    EXPECT_LT(dragger->ContentScale(), 0.8f);
    Frames(6);
    EXPECT_FLOAT_EQ(dragger->ContentScale(), 0.8f);
    // The pinch was centred 20 higher, but the way back has to keep the point at the centre of the
    // viewport in place.
    const glm::vec2 kept = MapPointAt(kScreenCentre);
    EXPECT_NEAR(kept.x, centre.x, 0.5f);
    EXPECT_NEAR(kept.y, centre.y, 0.5f);
}

TEST_F(BorderDraggerTest, FingersOnOnePointDoNotScale) {
    Build({1200, 1200}, false);
    // The starting distance is 0, so the later distance of 100 has no ratio to it; the scale has
    // to stay at 1 instead of becoming infinite.
    Input::FingerDown(0, kScreenCentre);
    Input::FingerDown(1, kScreenCentre);
    Frames(2);
    Input::FingerMove(1, kScreenCentre + glm::vec2(100, 0));
    Frames(2);
    EXPECT_FLOAT_EQ(dragger->ContentScale(), 1.0f);
    Input::FingerUp(0, kScreenCentre);
    Input::FingerUp(1, kScreenCentre + glm::vec2(100, 0));
    Frames(1);
}

TEST_F(BorderDraggerTest, OneFingerPansInsideTheBorders) {
    Build({1200, 1200}, false);
    lua->DoString(R"(
        moves = ""
        GameObject.Find("Map"):GetComponent(typeof(BorderDragger)):SetStartMoveListener(
            function(on) moves = moves .. tostring(on) .. " " end)
    )",
                  "=test");
    // From x = -300 a move of 500 would reach 200 and uncover the left side, so x stops at 0,
    // while y has room for its full 100.
    fingers.Drag(kScreenCentre, kScreenCentre + glm::vec2(500, 100), 10);
    fingers.Up(kScreenCentre + glm::vec2(500, 100));
    EXPECT_FLOAT_EQ(map->anchoredPosition().x, 0);  // the left border
    EXPECT_FLOAT_EQ(map->anchoredPosition().y, -300 + 100);
    // Ten moves make one drag: the listener hears one start and one end.
    EXPECT_EQ(lua->GetTable("_G").Get<std::string>("moves"), "true false ");
}

TEST_F(ListsTest, TheCoveringScaleBoundsTheScaleAndTheLastDraggerRestoresMultiTouch) {
    // Switched off beforehand, so that the value put back at the end differs from the one the
    // draggers set.
    Input::setMultiTouchEnabled(false);
    GameObject& view = Child("View");
    Rect(view).setSizeDelta({1000, 1000});
    const auto make = [&](const char* name, glm::vec2 size, float forced) {
        GameObject& map = Child(name, &view.transform());
        HangFromCorner(Rect(map));
        Rect(map).setSizeDelta(size);
        map.SetActive(false);
        auto* d = map.AddComponent<BorderDragger>();
        d->Viewport = &Rect(view);
        d->ForceMinScale = forced;
        map.SetActive(true);
        return d;
    };
    // The view is 1000 / 2000 = 0.5 of the width but 1000 / 1000 = 1 of the height; the larger
    // ratio is needed to cover both.
    BorderDragger* covering = make("Wide", {2000, 1000}, -1);
    BorderDragger* forced = make("Forced", {2000, 1000}, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(covering->MinScaleNow(), 1.0f);
    EXPECT_FLOAT_EQ(forced->MinScaleNow(), 0.5f);
    EXPECT_TRUE(Input::multiTouchEnabled());
    // One dragger is left, so multi-touch has to stay on; only the end of the second brings back
    // the false set above.
    host::World::Instance().Destroy(&covering->gameObject());
    Frames(1);
    EXPECT_TRUE(Input::multiTouchEnabled());
    host::World::Instance().Destroy(&forced->gameObject());
    Frames(1);
    EXPECT_FALSE(Input::multiTouchEnabled());
}

TEST_F(ListsTest, AZoomerScalesBetweenItsBoundsAndOnlyWithBothFingersInside) {
    GameObject& area = Box("Area", kScreenCentre, {600, 600});
    GameObject& picture = Box("Picture", kScreenCentre, {400, 400}, &area.transform());
    auto* zoomer = area.AddComponent<Zoomer>();
    zoomer->contentRect = &Rect(picture);
    EXPECT_TRUE(Input::multiTouchEnabled());
    Input::FingerDown(0, kScreenCentre - glm::vec2(50, 0));
    Input::FingerDown(1, kScreenCentre + glm::vec2(50, 0));
    Frames(1);
    EXPECT_FLOAT_EQ(Rect(picture).localScale().x, 1.0f);  // the first frame only records
    // The distance goes from 100 to 300, which triples the scale.
    Input::FingerMove(0, kScreenCentre - glm::vec2(150, 0));
    Input::FingerMove(1, kScreenCentre + glm::vec2(150, 0));
    Frames(1);
    EXPECT_FLOAT_EQ(Rect(picture).localScale().x, 3.0f);
    Input::FingerMove(1, kScreenCentre + glm::vec2(400, 0));  // outside the area
    Frames(1);
    EXPECT_FLOAT_EQ(Rect(picture).localScale().x, 3.0f);
    // The fingers are now 50 apart. Measured against 300 or against the 550 of the move outside, 3
    // * 50 / 300 = 0.5 and 3 * 50 / 550 = 0.27 both fall under the lower bound of 1.
    Input::FingerMove(1, kScreenCentre - glm::vec2(100, 0));
    Frames(1);
    EXPECT_FLOAT_EQ(Rect(picture).localScale().x, 1.0f);  // MIN_SCALE
    zoomer->MAX_SCALE = 0.5f;                             // crossed bounds: the lower one, tested first, wins
    Frames(1);
    EXPECT_FLOAT_EQ(Rect(picture).localScale().x, 1.0f);
    Input::FingerUp(0, kScreenCentre - glm::vec2(150, 0));
    Input::FingerUp(1, kScreenCentre - glm::vec2(100, 0));
    Frames(1);
}

TEST_F(ListsTest, ZonesFollowThePositionAndTheirFunctionsHearEveryChange) {
    GameObject& view = Box("Zones", kScreenCentre, {300, 300});
    RectTransform& row = Rect(Child("Row", &view.transform()));
    row.setSizeDelta({900, 300});
    auto* zones = view.AddComponent<ValChangedWrapScroll>();
    zones->content = &row;
    zones->vertical = false;
    Frames(2);  // the scroll rect has seen its first position
    lua->DoString(R"(
        local z = GameObject.Find("Zones"):GetComponent(typeof(ValChangedWrapScroll))
        heard = ""
        z:SetLeftFunction(function() heard = heard .. "L" end)
        z:SetMidFunction(function() heard = heard .. "m" end)
        z:SetRightFunction(function() heard = heard .. "R" end)
        z:SetMidFunction(function() heard = heard .. "M" end)
        z:SetLeftThreshold(1.5)
        z:SetLeftThreshold(-0.1)
        z.ValChanged = Vector2.New(0.8, 0)
        z.LeftThreshold = 2
        left = z.LeftThreshold
        z.LeftThreshold = 0.3
    )",
                  "=test");
    auto globals = lua->GetTable("_G");
    EXPECT_EQ(zones->curIndex, 1);
    std::string sorted;
    // The values sit on both sides of the two borders: 0.3 already belongs to the middle and 0.7
    // to the right.
    for (float v : {0.29f, 0.3f, 0.69f, 0.7f}) {
        zones->SetValChanged({v, 0});
        sorted += std::to_string(zones->curIndex) + " ";
    }
    EXPECT_EQ(sorted, "-1 0 0 1 ");
    EXPECT_FLOAT_EQ(globals.Get<float>("left"), 2.0f);
    EXPECT_EQ(globals.Get<std::string>("heard"), "");  // the setter only sorts
    zones->setHorizontalNormalizedPosition(0.6f);      // a centred row starts at 0.5
    Frames(1);
    zones->setHorizontalNormalizedPosition(0.1f);
    Frames(1);
    zones->setHorizontalNormalizedPosition(0.05f);
    Frames(1);
    // The capital M shows that the second middle function replaced the first, and the double L
    // that a move within one zone is heard too.
    EXPECT_EQ(globals.Get<std::string>("heard"), "MLL");
}

TEST_F(ListsTest, ScrollToItemMovesTheRectToTheItemsShare) {
    GameObject& view = Box("List", kScreenCentre, {300, 300});
    RectTransform& row = Rect(Child("Row", &view.transform()));
    row.setSizeDelta({1500, 300});
    for (int i = 0; i < 5; ++i) {
        Child("Item", &row.transform());
    }
    auto* scroll = view.AddComponent<host::ScrollRect>();
    scroll->content = &row;
    scroll->vertical = false;
    Frames(1);
    // Counting from 0, item 3 of 5 lies at 3 / (5 - 1) = 0.75 of the way.
    ScrollRectExtensions::ScrollToItem(*scroll, 3, 0.5f);
    Frames(10);
    const float midway = scroll->horizontalNormalizedPosition();
    EXPECT_GT(midway, 0.05f);
    EXPECT_LT(midway, 0.75f);
    // Fifty frames in all leave the half-second move time to finish, so the end value can be
    // checked closely.
    Frames(40);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(ScrollRectExtensions::spacing(*scroll), 0.0f);
}

}  // namespace
}  // namespace ui::testing
