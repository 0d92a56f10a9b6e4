#include "InteractionFixture.h"
#include "host/widgets/Button.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/ScrollRect.h"

#include <gtest/gtest.h>

namespace host::testing {
namespace {

// A 300 x 300 vertical list in the middle of the screen over a 300 x 1000 content that hangs from its top, with a
// button in the lower part of the view.
class ScrollRectTest : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        GameObject& view = Box("View", kScreenCentre, {300, 300});
        view.AddComponent<RectMask2D>();
        scroll = view.AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject& list = Child("Content", &view.transform());
        content = &Rect(list);
        content->setAnchorMin({0.5f, 1});
        content->setAnchorMax({0.5f, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({300, 1000});
        scroll->content = content;
        GameObject& item = Box("Item", kScreenCentre - glm::vec2(0, 100), {200, 80}, &list.transform());
        item.AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        scroll->onValueChanged.AddListener([this](glm::vec2 v) { values.push_back(v.y); });
        Frames(1);
    }
    float y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int32_t clicks = 0;
    std::vector<float> values;
    const glm::vec2 item = kScreenCentre - glm::vec2(0, 100);
};

TEST_F(ScrollRectTest, ATapOnAnItemClicksItAndADragTakenByTheListDoesNot) {
    fingers.Tap(item);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(y(), 0);
    fingers.Drag(item, item + glm::vec2(0, 60), 6);
    fingers.Up(item + glm::vec2(0, 60));
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(y(), 50);  // the content followed the finger, then glided on
    EXPECT_FALSE(values.empty());
    EXPECT_LT(values.back(), 1.0f);
}

TEST_F(ScrollRectTest, AReleasedFlingGlidesOnTheGameClockAndComesToRest) {
    fingers.Drag(item, item + glm::vec2(0, 100), 5);  // 20 pixels a frame
    fingers.Up(item + glm::vec2(0, 100));
    const float released = scroll->velocity().y;
    EXPECT_GT(released, 400);
    std::vector<float> steps;
    float last = y();
    for (int32_t frame = 0; frame < 240 && scroll->velocity().y != 0.0f; ++frame) {
        Frames(1);
        steps.push_back(y() - last);
        last = y();
    }
    ASSERT_GT(steps.size(), 30u);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    for (size_t i = 1; i < steps.size(); ++i) {
        ASSERT_LE(steps[i], steps[i - 1] + 1e-3f) << "frame " << i;  // slower every frame
    }
    // The speed decays by the deceleration rate each second.
    EXPECT_NEAR(steps[60] / steps[0], std::pow(scroll->decelerationRate, 1.0f), 0.02f);
}

TEST_F(ScrollRectTest, PulledPastItsTopTheListStretchesAndSpringsBack) {
    fingers.Drag(item, item - glm::vec2(0, 100), 5);
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -100);  // the rubber band gives less than the finger moved
    fingers.Up(item - glm::vec2(0, 100));
    Frames(60);
    EXPECT_NEAR(y(), 0, 0.5f);
    scroll->movementType = ScrollRect::MovementType::Clamped;
    fingers.Drag(item, item - glm::vec2(0, 100), 5);
    EXPECT_NEAR(y(), 0, 1e-4f);
    fingers.Up(item - glm::vec2(0, 100));
}

TEST_F(ScrollRectTest, NormalisedPositionsMapToTheHiddenPartOfTheContent) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 700);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(y(), 350);
    Frames(1);
    EXPECT_FLOAT_EQ(values.back(), 0.5f);
    // A scrolled item is hit where it is drawn now, and not where the view's mask clips it.
    fingers.Tap(item + glm::vec2(0, 350));
    EXPECT_EQ(clicks, 0);
    scroll->setVerticalNormalizedPosition(1 - 100 / 700.0f);
    fingers.Tap(item);
    EXPECT_EQ(clicks, 0);
    fingers.Tap(item + glm::vec2(0, 100));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace host::testing
