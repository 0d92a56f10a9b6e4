/*
 * Drops a ball through a LiteCollider panel and checks its fall, the exit slot it reports and its
 * bounces off barriers. Drop pins the start position, waits a frame for the component to start,
 * installs Lua callbacks that append to one list and releases the ball; Reports joins that list
 * for comparison. Values set before Drop are seen by the component's start, those set after it act
 * on the running fall.
 */
#include "SceneFixture.h"
#include "scene/BarrierElement.h"
#include "scene/LiteCollider.h"

#include <gtest/gtest.h>

namespace scene {
namespace {

// A 400 x 600 panel (top edge at y = 300) with the ball, exits right-bounded at -100, 0 and 100.
class LiteColliderTest : public testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        panel = &Child("Panel");
        Rect(*panel).setSizeDelta({400.0f, 600.0f});
        ball = &Child("img_actor", &panel->transform());
        collider = panel->AddComponent<LiteCollider>();
        collider->outSecs = {{-100.0f, 0.0f}, {0.0f, 0.0f}, {100.0f, 0.0f}};
        collider->bottom = 100.0f;  // from the panel's bottom edge: y = -200
    }
    BarrierElement& AddBarrier(const char* name, BarrierType type, glm::vec2 at, float radius = 10.0f) {
        auto* barrier = Child(name, &panel->transform()).AddComponent<BarrierElement>();
        barrier->bType = type;
        barrier->leftBottom = at;
        barrier->radius = radius;
        // The squared sum of both radii, worked out here once, so a later change to radius or
        // actorRadius would leave it stale.
        barrier->sqrRadius = (radius + collider->actorRadius) * (radius + collider->actorRadius);
        collider->barriers.emplace_back(barrier);
        return *barrier;
    }
    // Starts (one frame) and drops the ball at x from the top, with reports gathered in `reports`.
    void Drop(float x) {
        // A section whose two ends are equal leaves one possible start, so the drop is exactly at
        // x.
        collider->inSecs = {{x, x}};
        Frames(1);
        Run(R"(
            reports = {}
            local c = GameObject.Find("Panel"):GetComponent(typeof(LiteCollider))
            c:SetOutCallback(function(slot) reports[#reports + 1] = "exit " .. slot end,
                             function(name) reports[#reports + 1] = name end)
            start = c:StartDrop(0)
        )");
    }
    std::string Reports() {
        // Before the first report the joined text is empty, which the bar test uses as its loop
        // condition.
        Run("text = table.concat(reports, ',')");
        return Global<std::string>("text");
    }
    glm::vec2 Ball() const { return Rect(*ball).anchoredPosition(); }

    host::GameObject* panel = nullptr;
    host::GameObject* ball = nullptr;
    LiteCollider* collider = nullptr;
};

TEST_F(LiteColliderTest, FallsUnderGravityOneFixedStepAFrame) {
    Drop(0.0f);
    EXPECT_EQ(Ball(), glm::vec2(0.0f, 300.0f));
    Frames(1);
    // Speed grows before the ball moves: the first step covers 0.002 and the second twice that,
    // 0.006 in total.
    EXPECT_NEAR(Ball().y, 300.0f - 0.002f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(Ball().y, 300.0f - 0.006f, 1e-4f);
}

TEST_F(LiteColliderTest, ReportsTheExitSlotOnceInTheFrameTheLineIsReached) {
    // A bound belongs to the slot on its left, so -100 is still exit 1 and 100 exit 3. Past the
    // last bound comes one slot more than outSecs has entries: 101 gives exit 4.
    const struct {
        float x;
        const char* report;
    } cases[] = {{-150.0f, "exit 1"}, {-100.0f, "exit 1"}, {0.0f, "exit 2"}, {100.0f, "exit 3"}, {101.0f, "exit 4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Drop(c.x);
        // Set after Drop on purpose: at the start bottom is converted from a distance above the
        // panel's edge, while here 299 is a plain y just below the ball at 300.
        Run(R"(
            local col = GameObject.Find("Panel"):GetComponent(typeof(LiteCollider))
            col.gravity = -2500
            col.bottom = 299  -- taken as it stands: one step of 1 unit reaches it exactly
        )");
        Frames(1);
        EXPECT_EQ(Reports(), c.report);
        Frames(5);
        EXPECT_EQ(Reports(), c.report);
    }
}

TEST_F(LiteColliderTest, BouncesOffTheFirstBarrierInContactOnly) {
    auto& peg = AddBarrier("peg", BarrierType::Sphere, {0.0f, 250.0f});
    // Also within reach at y = 255, about 5.1 away, but later in the list, so the peg must win.
    AddBarrier("second", BarrierType::Sphere, {1.0f, 250.0f});
    collider->gravity = -2500.0f;  // steps of 1, 2, 3, ... units: in contact with both at y = 255
    Drop(0.0f);
    // Nine steps add up to 45 units, 300 down to 255, so ten frames include the contact.
    Frames(10);
    EXPECT_NE(Reports().find("peg"), std::string::npos);
    EXPECT_EQ(Reports().find("second"), std::string::npos);
    // Index 1 means the peg, the first entry in barriers, so the callback index counts from one.
    Run(R"(
        GameObject.Find("Panel"):GetComponent(typeof(LiteCollider)):AddBounceCallback(1, function(i) reports[#reports + 1] = "own " .. i end)
        reports = {}
    )");
    collider->StartDrop(0);
    Frames(10);
    EXPECT_EQ(Reports().substr(0, 5), "own 1");
    EXPECT_TRUE(peg.luaCallback);
}

TEST_F(LiteColliderTest, AHorizontalBarMirrorsTheSpeedKeepingMostOfIt) {
    auto& bar = AddBarrier("bar", BarrierType::Plane, {-50.0f, 0.0f});
    bar.pType = PlaneType::Horizontal;
    bar.rightTop = {50.0f, 0.0f};
    // The line is held as a, b, c with a * x + b * y + c = 0, here y - 200 = 0.
    bar.line = {0.0f, 1.0f, -200.0f};  // y = 200
    Drop(0.0f);
    collider->speed = {0.0f, -200.0f};
    float before = 0.0f;
    for (int frame = 0; frame < 200 && Reports().empty(); ++frame) {
        // Works out the speed the coming step will have on contact, gravity included. The loop
        // ends after the bounce, so before keeps the value from that very frame; -202 would come
        // back as 197.96.
        before = collider->speed.y + collider->gravity * collider->fixedTime;
        Frames(1);
    }
    EXPECT_EQ(Reports(), "bar");
    EXPECT_NEAR(collider->speed.y, -before * 0.98f, 1e-3f);
    EXPECT_GE(Ball().y, 200.0f);
}

TEST_F(LiteColliderTest, ABallOnTheCentreGetsNoNormalAndStops) {
    AddBarrier("peg", BarrierType::Sphere, {0.0f, 300.0f});
    // Without gravity the ball stays exactly on the peg's centre, where the offset to normalise is
    // zero. A NaN from that division would fail the equality checks below, as NaN equals nothing.
    collider->gravity = 0.0f;
    Drop(0.0f);
    Frames(1);
    EXPECT_EQ(Reports(), "peg");
    EXPECT_EQ(Ball(), glm::vec2(0.0f, 300.0f));  // not pushed out: the normal is zero
    EXPECT_EQ(collider->speed, glm::vec2(0.0f));
}

}  // namespace
}  // namespace scene
