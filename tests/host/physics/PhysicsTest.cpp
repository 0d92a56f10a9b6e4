/*
 * Runs small physics scenes frame by frame and compares the contacts each listener heard, in
 * order, as one string. Object places an empty object, the test adds colliders, bodies and a
 * Recorder, and Frames lets the physics report to the recorders. In the 2D tests balls fall by
 * themselves; in the 3D test a script moves the walker.
 */
#include "host/graph/GameObject.h"
#include "host/physics/Collider.h"
#include "host/physics/Collider2D.h"
#include "host/physics/ContactHandlers.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace host::testing {
namespace {

// Writes down what its object hears of contacts.
class Recorder : public Component, public ContactHandler, public ContactHandler2D {
public:
    // The name is that of the other object, and the trailing space parts the entries. The 3D
    // handlers add a 3 to their words, so the two kinds of physics cannot be confused in one
    // string.
    void OnCollisionEnter2D(const Collision2D& c) override { heard += "hit " + c.gameObject->name() + " "; }
    void OnCollisionExit2D(const Collision2D& c) override { heard += "left " + c.gameObject->name() + " "; }
    void OnTriggerEnter2D(Collider2D& other) override { heard += "in " + other.gameObject().name() + " "; }
    void OnTriggerExit2D(Collider2D& other) override { heard += "out " + other.gameObject().name() + " "; }
    void OnCollisionEnter(const Collision& c) override { heard += "hit3 " + c.gameObject->name() + " "; }
    void OnTriggerEnter(Collider& other) override { heard += "in3 " + other.gameObject().name() + " "; }
    std::string heard;
};

class PhysicsTest : public vossel::testing::HostTest {
protected:
    // The position is set before the caller adds colliders or a body, so these find the object
    // already in its place.
    GameObject& Object(const char* name, Vector3 at) {
        GameObject& o = *GameObject::Create(name, nullptr, false);
        o.transform().setPosition(at);
        return o;
    }
};

TEST_F(PhysicsTest, ABallFallsOntoTheGroundAndBothHearOfIt) {
    GameObject& ground = Object("Ground", {0, 0, 0});
    ground.AddComponent<BoxCollider2D>()->size = {10, 1};
    auto* groundEars = ground.AddComponent<Recorder>();
    GameObject& ball = Object("Ball", {0, 3, 0});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* ballEars = ball.AddComponent<Recorder>();
    Frames(90);
    // The ground's top at 0.5 plus the ball's radius of 0.5 puts its centre at 1.0.
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);  // resting on the ground's top at 0.5
    // The whole string is compared, so it also shows that a ball at rest reports its hit once and
    // not again on later frames.
    EXPECT_EQ(groundEars->heard, "hit Ball ");
    EXPECT_EQ(ballEars->heard, "hit Ground ");

    // The ground ends at x = 5, so at 20 the ball is well clear of it.
    ball.transform().setPosition({20, 3, 0});  // moved away by a script: the contact ends
    Frames(2);
    EXPECT_EQ(groundEars->heard, "hit Ball left Ball ");
}

TEST_F(PhysicsTest, ATriggerTellsEntryAndExitWithoutStopping) {
    GameObject& zone = Object("Zone", {0, 0, 0});
    auto* box = zone.AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {4, 1};
    auto* ears = zone.AddComponent<Recorder>();
    GameObject& ball = Object("Ball", {0, 2, 0});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>();
    Frames(120);
    // The zone spans y from -0.5 to 0.5 and the ball started at 2, so below -2 it has passed right
    // through and left again.
    EXPECT_LT(ball.transform().position().y, -2.0f);  // fell through
    EXPECT_EQ(ears->heard, "in Ball out Ball ");
}

TEST_F(PhysicsTest, BoxesAndSpheresOverlapIn3D) {
    GameObject& door = Object("Door", {0, 0, 0});
    door.AddComponent<BoxCollider>()->isTrigger = true;
    auto* doorEars = door.AddComponent<Recorder>();
    GameObject& wall = Object("Wall", {5, 0, 0});
    wall.AddComponent<BoxCollider>();
    GameObject& walker = Object("Walker", {-3, 0, 0});
    walker.AddComponent<Rigidbody>();
    walker.AddComponent<SphereCollider>();
    auto* walkerEars = walker.AddComponent<Recorder>();
    // Moves from x = -3 to 5 in 81 steps of 0.1 with a frame after each, so the overlaps are seen
    // on the way and not jumped over. Each position is worked out from i, so no rounding error
    // builds up.
    for (int i = 0; i <= 80; ++i) {
        walker.transform().setPosition({-3 + 0.1f * static_cast<float>(i), 0, 0});
        Frames(1);
    }
    // Recorder has no handler for leaving a 3D trigger, so the walker's way out of the door adds
    // nothing here.
    EXPECT_EQ(doorEars->heard, "in3 Walker ");
    // The door at 0 comes before the wall at 5. The trigger is heard as an entry and the solid
    // wall as a hit.
    EXPECT_EQ(walkerEars->heard, "in3 Door hit3 Wall ");
}

}  // namespace
}  // namespace host::testing
