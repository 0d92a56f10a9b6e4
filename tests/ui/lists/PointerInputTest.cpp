/*
 * Checks three pointer components: a tap detector, an image whose hit area is decided by a Lua
 * predicate, and a button that shifts its children while pressed. The tests partly call the
 * components directly with hand-made releases or screen points, and partly send simulated fingers
 * through the input system. Expected values follow from boxes of 200 x 100 pixels around the
 * screen centre, which reach 100 pixels sideways and 50 up or down.
 */
#include "ListsFixture.h"
#include "host/input/Input.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "ui/lists/AlphaBtnImage.h"
#include "ui/lists/ClickPointerRaw.h"
#include "ui/lists/PointDownset.h"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

class PointerInputTest : public ListsTest {
protected:
    // A release of the tap detector, as the event system hands it over.
    const host::PointerEventData& Release(glm::vec2 from, glm::vec2 at, glm::vec2 delta = {0, 0}) {
        // Offsets are taken from the screen centre. The returned reference is to one shared
        // member, so the next call overwrites the previous release.
        data_.pressPosition = kScreenCentre + from;
        data_.position = kScreenCentre + at;
        data_.delta = delta;
        return data_;
    }

private:
    host::PointerEventData data_;
};

TEST_F(PointerInputTest, AStillReleaseIsATapInsideTheBoxAndAMovingOneWithinTheTolerance) {
    auto* tap = Box("Key", kScreenCentre, {200, 100}).AddComponent<ClickPointerRaw>();
    int taps = 0;
    tap->onClick.AddListener([&taps] { ++taps; });
    Frames(1);

    struct Case {
        glm::vec2 at;
        bool tap;
    };
    // No touch is moving here, so the position alone decides, even 99 pixels from the press.
    // Points exactly on the right edge (100) and the bottom edge (-50) count as outside.
    for (const Case& c : {Case{{99, 0}, true}, Case{{100, 0}, false}, Case{{-99, 49}, true}, Case{{0, -50}, false}}) {
        EXPECT_EQ(tap->IsTap(Release({0, 0}, c.at)), c.tap) << c.at.x << "," << c.at.y;
    }
    fingers.Tap(kScreenCentre + glm::vec2(60, 20));
    EXPECT_EQ(taps, 1) << "real input reaches the detector";

    // With the first touch still moving, the distance travelled and the last delta decide.
    host::Input::FingerDown(0, kScreenCentre);
    Frames(1);
    host::Input::FingerMove(0, kScreenCentre + glm::vec2(300, 0));
    Frames(1);
    // The tolerance rule applies to a moving touch; in another phase the checks below would test
    // the box rule again.
    ASSERT_EQ(host::Input::GetTouch(0).phase, host::TouchPhase::Moved);
    EXPECT_FALSE(tap->IsTap(Release({0, 0}, {300, 0}, {300, 0})));
    // A distance and a delta of 10 still pass. The next two cases break one limit at a time with
    // 10.5: first the distance, then the delta.
    EXPECT_TRUE(tap->IsTap(Release({0, 0}, {10, 0}, {10, 0})));
    EXPECT_FALSE(tap->IsTap(Release({0, 0}, {10.5f, 0}, {1, 0})));
    EXPECT_FALSE(tap->IsTap(Release({0, 0}, {5, 0}, {10.5f, 0})));
    host::Input::FingerUp(0, kScreenCentre);
    Frames(1);
}

TEST_F(PointerInputTest, TheAlphaImageAsksItsPredicateInSpritePixels) {
    auto& object = Box("Shape", kScreenCentre, {200, 100});
    // The plain image is removed at once, not at the end of the frame, so that the new component
    // is the object's image.
    host::World::Instance().DestroyImmediate(object.GetComponent<host::Image>());
    auto* image = object.AddComponent<AlphaBtnImage>();
    image->setSprite(
        std::make_shared<host::Sprite>(std::make_shared<host::Texture>(100, 50), host::Rect{0, 0, 100, 50}));
    Frames(1);
    // The lower-left corner of the rect, in screen pixels.
    const glm::vec2 corner = kScreenCentre - glm::vec2(100, 50);
    EXPECT_FALSE(image->IsRaycastLocationValid(corner + glm::vec2(50, 30), nullptr)) << "no predicate, no hit";

    lua->DoString("asked = ''\nfunction check(x, y) asked = x .. ',' .. y; return x < 40 end\n", "=test");
    image->SetCheckFunc(lua->GetFunction("check"));
    // The 100 x 50 sprite is stretched to 200 x 100, so the point (50, 30) becomes sprite pixel
    // (25, 15), and 25 is below 40. Further down, 180 becomes 90 and misses.
    EXPECT_TRUE(image->IsRaycastLocationValid(corner + glm::vec2(50, 30), nullptr));
    EXPECT_EQ(lua->GetTable("_G").Get<std::string>("asked"), "25,15");
    EXPECT_FALSE(image->IsRaycastLocationValid(corner + glm::vec2(180, 30), nullptr));
    image->setType(host::Image::Type::Sliced);
    image->IsRaycastLocationValid(corner + glm::vec2(50, 30), nullptr);
    EXPECT_EQ(lua->GetTable("_G").Get<std::string>("asked"), "50,30") << "sliced images count rect pixels";

    lua->DoString("odd = {{1, 2, 3}}\nclash = {[1] = {4, 5}, [1.4] = {6, 7}, [2] = {8.5, 9}}\n", "=test");
    image->SetAlphaData(lua->GetTable("odd"));
    EXPECT_TRUE(image->alphaData().empty()) << "an odd-length array is skipped";
    image->SetAlphaData(lua->GetTable("clash"));
    // The walk takes the table's own order: its array part first, then 1.4, which rounds onto 1.
    EXPECT_EQ(image->alphaData(), (std::map<int32_t, std::vector<int32_t>>{{1, {4, 5}}, {2, {8, 9}}}))
        << "the clash ends the walk and keeps what came before";

    // A value that cannot be converted ends the walk the same way, and raises nothing.
    for (const char* bad :
         {"{[1] = {1, 2}, [2] = {3, 4}, [3] = {print}}", "{[1] = {1, 2}, [2] = {3, 4}, [3] = {0/0, 1}}",
          "{[1] = {1, 2}, [2] = {3, 4}, [3] = {1e12, 1}}", "{[1] = {1, 2}, [2] = {3, 4}, [3] = print}"}) {
        // A fresh image starts with no data, so what is found afterwards comes from this table.
        // The bad third entries are a function in the array, a NaN, a number beyond 32 bits, and a
        // value that is no table.
        auto& fresh = *host::GameObject::Create("Fresh")->AddComponent<AlphaBtnImage>();
        lua->DoString(std::string("bad = ") + bad, "=test");
        EXPECT_NO_THROW(fresh.SetAlphaData(lua->GetTable("bad"))) << bad;
        EXPECT_EQ(fresh.alphaData(), (std::map<int32_t, std::vector<int32_t>>{{1, {1, 2}}, {2, {3, 4}}})) << bad;
    }
}

TEST_F(PointerInputTest, PressedChildrenMoveByTheOffsetAndAForcedOneHoldsUntilCleared) {
    auto& button = Box("Pressable", kScreenCentre, {200, 100});
    auto& label = Child("Label", &button.transform());
    label.transform().setLocalPosition({3, 4, 0});
    auto* downset = button.AddComponent<PointDownset>();
    downset->Downset = {0, -6, 0};
    Frames(1);

    fingers.Down(kScreenCentre);
    // The offset is added to the child's own resting place, 4 - 6 = -2, and the release restores
    // that place exactly.
    EXPECT_EQ(label.transform().localPosition(), glm::vec3(3, -2, 0));
    fingers.Up(kScreenCentre);
    EXPECT_EQ(label.transform().localPosition(), glm::vec3(3, 4, 0));

    downset->SetForcedSet({0, 5, 0}, false);
    // A full press and release leaves the forced offset standing at 4 + 5 = 9. A zero offset is
    // what clears it.
    fingers.Tap(kScreenCentre);
    EXPECT_EQ(label.transform().localPosition(), glm::vec3(3, 9, 0));
    downset->SetForcedSet({0, 0, 0}, false);
    EXPECT_EQ(label.transform().localPosition(), glm::vec3(3, 4, 0));
}

}  // namespace
}  // namespace ui::testing
