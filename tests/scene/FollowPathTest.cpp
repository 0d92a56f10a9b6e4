/*
 * Drives a FollowPath along points on a line and checks where the mover stands after a counted
 * number of frames, how the progress bar fills and when the Lua reach function is called. Each
 * test builds the path on an inactive object, adds bar, mirror or callback, then activates it with
 * Go. Frames last a sixtieth of a second, so the positions follow from speed times frames / 60.
 */
#include "SceneFixture.h"
#include "host/widgets/Image.h"
#include "scene/FollowPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace scene {
namespace {

class FollowPathTest : public testing::SceneTest {
protected:
    // A mover (inactive until `Go`) with path points at the given x positions on one line.
    FollowPath& Build(std::initializer_list<float> xs, float y = 0.0f) {
        mover = &Child("Mover");
        // Kept inactive so that the points, the bar and the script settings are all in place
        // before the component first runs.
        mover->SetActive(false);
        auto* path = mover->AddComponent<FollowPath>();
        for (float x : xs) {
            path->pathPoints.emplace_back(&Child("Point", nullptr, {x, y}).transform());
        }
        return *path;
    }
    // A filled bar 200 wide under a parent of its size, with its start marker at the origin.
    host::Image& AddBar(FollowPath& path) {
        auto& frame = Child("Frame");
        Rect(frame).setSizeDelta({200.0f, 20.0f});
        auto& bar = Child("Bar", &frame.transform());
        // Starts hidden, so a test can see that the path itself shows the bar.
        bar.SetActive(false);
        auto* image = bar.AddComponent<host::Image>();
        image->setType(host::Image::Type::Filled);
        path.imgProgress = image;
        path.progressStart = &Child("Start", &frame.transform()).transform();
        return *image;
    }
    void Go() { mover->SetActive(true); }
    float X() const { return mover->transform().localPosition().x; }

    host::GameObject* mover = nullptr;
};

// At 100 units a second, 55 frames give 91.67, short of the 92 where the bar jumps to full, and 56
// give 93.33. Ten more would reach 110, so the exact 100 also shows that the mover stops on the
// last point.
TEST_F(FollowPathTest, FillsTheBarAtNinetyTwoPercentOfTheWayAndReportsOnce) {
    FollowPath& path = Build({0.0f, 100.0f});
    host::Image& bar = AddBar(path);
    Run(R"(
        reached = 0
        local path = GameObject.Find("Mover"):GetComponent(typeof(FollowPath))
        path:SetReachFunc(function() reached = reached + 1 end)
        path.speed = 100
    )");
    Go();
    EXPECT_TRUE(bar.gameObject().activeSelf());
    EXPECT_EQ(bar.fillMethod(), host::Image::FillMethod::Horizontal);
    EXPECT_EQ(bar.fillOrigin(), 0);
    Frames(55);  // x = 91.7
    EXPECT_NEAR(X(), 91.67f, 0.05f);
    EXPECT_LT(bar.fillAmount(), 1.0f);
    Frames(1);  // x = 93.3
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_FALSE(path.enabled());
    EXPECT_EQ(Global<int>("reached"), 1);
}

TEST_F(FollowPathTest, FillsFromTheFarSideTowardsAStartBelowTheEnd) {
    FollowPath& path = Build({0.0f, 0.0f}, 0.0f);
    // The way is now 10 across and 300 down, so the fill is vertical although the bar itself is
    // 200 wide and 20 high: the path decides the direction, not the bar's shape.
    path.pathPoints.back()->setLocalPosition({10.0f, -300.0f, 0.0f});
    host::Image& bar = AddBar(path);
    Go();
    EXPECT_EQ(bar.fillMethod(), host::Image::FillMethod::Vertical);
    EXPECT_EQ(bar.fillOrigin(), 1);
}

TEST_F(FollowPathTest, OnePointPlacesWithoutMovingOrReporting) {
    Build({40.0f});
    Run(R"(
        reached = false
        GameObject.Find("Mover"):GetComponent(typeof(FollowPath)):SetReachFunc(function() reached = true end)
    )");
    Go();
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 40.0f);
    EXPECT_FALSE(Global<bool>("reached"));
}

TEST_F(FollowPathTest, ZeroLengthSegmentsPassAtOnceAndMirrorTheLastPoint) {
    // Two segments without length come first; dividing by their length would spoil the position.
    // The remaining 50 units fit into the 40 frames, and the mirror ends at 50 * uiScale 2 = 100.
    FollowPath& path = Build({0.0f, 0.0f, 0.0f, 50.0f});
    auto& mirror = Child("Mirror");
    path.outOfCanvas = true;
    Run(R"(
        local path = GameObject.Find("Mover"):GetComponent(typeof(FollowPath))
        path.uiRelative = GameObject.Find("Mirror").transform
        path.uiScale = 2
    )");
    Go();
    Frames(40);
    EXPECT_FLOAT_EQ(X(), 50.0f);
    EXPECT_FLOAT_EQ(mirror.transform().localPosition().x, 100.0f);
    EXPECT_FALSE(path.enabled());
}

// The first arrival counts 1 and installs the second function from inside the call, so clearing
// the slot after the call would lose it. The second arrival counts 2, and the third finds no
// function and leaves the count alone.
TEST_F(FollowPathTest, AReachFunctionSetInsideTheCallSurvivesForTheNextTrip) {
    FollowPath& path = Build({0.0f, 10.0f});
    Run(R"(
        trips = 0
        local path = GameObject.Find("Mover"):GetComponent(typeof(FollowPath))
        local function again() trips = trips + 1 end
        path:SetReachFunc(function() trips = trips + 1; path:SetReachFunc(again) end)
    )");
    Go();
    Frames(10);
    // Arrival disables the component, so enabling it again is what begins another trip.
    path.setEnabled(true);
    Frames(10);
    path.setEnabled(true);
    Frames(10);
    EXPECT_EQ(Global<int>("trips"), 2);  // the second function was released after its own call
}

TEST_F(FollowPathTest, ASpeedChangeTakesEffectAtTheNextSegment) {
    FollowPath& path = Build({0.0f, 100.0f, 200.0f});
    Go();
    Frames(30);  // halfway through the first segment
    path.speed = 200.0f;
    // At the old speed these frames add 50 and end at 100; had the new speed applied at once, the
    // mover would be near 150.
    Frames(30);
    EXPECT_NEAR(X(), 100.0f, 2.0f);
    Frames(32);  // 0.5 s at the new speed covers the second segment
    EXPECT_FLOAT_EQ(X(), 200.0f);
}

}  // namespace
}  // namespace scene
