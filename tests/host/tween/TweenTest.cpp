/*
 * Checks single tweens: easing, delays, loops, killing, pausing, time scale, rotation, custom
 * getters and setters, and errors. Tests use the shared fixture directly: they start a tween on
 * its node, advance the world with Step and read the property or the callback log. Updates happen
 * inside the world's frame, so a new tween leaves its property alone until the next Step. An ended
 * tween's handle can still be asked about its state.
 */
#include "host/core/Error.h"
#include "host/core/Time.h"
#include "host/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host::tween {
namespace {

constexpr float kNear = 1e-4f;

TEST_F(TweenTest, EasesShapeTheWayToTheEnd) {
    struct Case {
        Ease ease;
        float atQuarter;
    };
    // A move from 0 to 100 over 1 s, seen after 0.25 s. Unset is the default: out-quad.
    const Case cases[] = {{Ease::Unset, 43.75f},
                          {Ease::OutQuad, 43.75f},
                          {Ease::Linear, 25.0f},
                          {Ease::InQuad, 6.25f},
                          {Ease::InOutQuad, 12.5f}};
    // With t = 0.25, out-quad gives 1 - 0.75 * 0.75 = 0.4375, in-quad 0.25 * 0.25 = 0.0625 and
    // in-out-quad 2 * 0.0625 = 0.125, times the distance of 100.
    for (const Case& c : cases) {
        // The case before left x at 100; without the reset the next move would have no distance to
        // cover.
        node().setLocalPosition({0, 0, 0});
        Tween t = LocalMoveX(node(), 100, 1).SetEase(c.ease);
        Step(0.25);
        EXPECT_NEAR(X(), c.atQuarter, kNear) << static_cast<int>(c.ease);
        Step(1);
        EXPECT_FLOAT_EQ(X(), 100);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, StartValueIsTakenWhenTheTweenBegins) {
    Tween t = LocalMoveX(node(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    node().setLocalPosition({4, 0, 0});  // after the call, before the tween begins
    Step(0.4);
    EXPECT_FLOAT_EQ(X(), 4);
    node().setLocalPosition({6, 0, 0});
    // Now 1.0 s after the call, 0.5 s of it past the delay: 6 + (10 - 6) * 0.5 = 8. A start taken
    // at the call would give 5.
    Step(0.6);
    EXPECT_NEAR(X(), 8, kNear);  // began at 6 when the delay ended
}

TEST_F(TweenTest, ZeroAndNegativeDurationsCompleteAtTheNextUpdate) {
    for (float duration : {0.0f, -1.0f}) {
        calls.clear();
        node().setLocalScale({1, 1, 1});
        Tween t = Scale(node(), 2.0f, duration).OnComplete(Note("done"));
        // Even without a duration nothing is written or called at creation, so the caller can
        // still chain settings such as OnComplete.
        EXPECT_EQ(node().localScale().x, 1);
        EXPECT_TRUE(calls.empty());
        Step(1.0 / 60);
        EXPECT_EQ(node().localScale(), Vector3(2));
        EXPECT_EQ(calls, std::vector<std::string>{"done"});
    }
}

TEST_F(TweenTest, TinyDurationsEndExactly) {
    // Four cycles take 0.0008 s and fit in one frame. Each must still report its end, and the even
    // count of back-and-forth cycles finishes at the start value.
    Tween t = LocalMoveX(node(), 3, 0.0002f).SetLoops(4, LoopType::Yoyo).OnStepComplete(Note("step"));
    Step(1.0 / 60);
    EXPECT_FLOAT_EQ(X(), 0);  // four cycles, back where it began
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, GoesOnWhileHiddenAndEndsSilentlyWithItsTarget) {
    Tween t = LocalMoveX(node(), 10, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
    object->SetActive(false);
    Step(0.5);
    EXPECT_NEAR(X(), 5, kNear);
    World::Instance().Destroy(object.get());
    Step(0.1);  // destroyed at the end of this frame
    Step(1);
    EXPECT_FALSE(t.IsActive());
    // Losing the target ends the tween without OnComplete and without OnKill, unlike a kill
    // through the handle, which does call OnKill.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(TweenManager::Instance().activeCount(), 0);
}

TEST_F(TweenTest, TheTweenThatBeganLastWritesTheProperty) {
    Tween older = LocalMoveX(node(), 100, 2).SetEase(Ease::Linear);
    Step(0.5);
    Tween newer = LocalMoveX(node(), -10, 0.5f).SetEase(Ease::Linear);
    Step(0.25);  // the older one moves first in the frame, to 37.5, and the newer one begins there
    // The newer move is 0.25 s into its 0.5 s, so it has covered half of the way from 37.5 to -10:
    // 13.75.
    EXPECT_NEAR(X(), 37.5f + (-10 - 37.5f) * 0.5f, 1e-3f);
    Step(2);
    EXPECT_FLOAT_EQ(X(), -10);  // the older one ran on without writing
    EXPECT_FALSE(older.IsActive());
    // Other properties of the same target are independent.
    Tween scale = Scale(node(), 3.0f, 0.1f);
    Tween move = LocalMoveY(node(), 7, 0.1f);
    Step(0.2);
    EXPECT_EQ(node().localScale(), Vector3(3));
    EXPECT_FLOAT_EQ(node().localPosition().y, 7);
}

TEST_F(TweenTest, CallbacksStartAndKillTweens) {
    Tween second;
    // Lasts 10 s, so within this test it can end only by the kill from the other tween's callback.
    Tween victim = LocalMoveY(node(), 50, 10).OnKill(Note("victim killed"));
    Tween first = LocalMoveX(node(), 10, 0.1f).OnComplete([&] {
        calls.push_back("first done");
        victim.Kill();
        second = Scale(node(), 2.0f, 0.1f).OnComplete(Note("second done"));
    });
    Tween self = LocalMoveZ(node(), 5, 1);
    // The handle is stored first so that the function can refer to it. Killing itself in its first
    // update must leave a single "self update" in the log.
    self.OnUpdate([&] {
        calls.push_back("self update");
        self.Kill();
    });
    Step(0.2);
    // The kill callback runs inside Kill, ahead of the tweens later in the same frame, which is
    // why it stands between the other two entries.
    EXPECT_EQ(calls, (std::vector<std::string>{"first done", "victim killed", "self update"}));
    EXPECT_TRUE(second.IsActive());
    EXPECT_FLOAT_EQ(node().localScale().x, 1);  // a tween made in a callback first moves in the next frame
    Step(0.2);
    EXPECT_FLOAT_EQ(node().localScale().x, 2);
    EXPECT_EQ(calls.back(), "second done");
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    Tween restart = LocalMoveX(node(), 10, 1).SetEase(Ease::Linear).SetLoops(-1);
    Step(0.5);
    EXPECT_NEAR(X(), 5, kNear);
    Step(1.0);
    EXPECT_NEAR(X(), 5, kNear);  // half-way through the second cycle
    // This loop has no end of its own, so it must be stopped before x is used again.
    restart.Kill();

    node().setLocalPosition({0, 0, 0});
    Tween yoyo = LocalMoveX(node(), 10, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnComplete(Note("done"));
    // 1.25 s is a quarter into the second cycle, which runs from 10 back to 0: 7.5. The odd count
    // of three cycles leaves x at 10, and OnComplete is called once for all of them.
    Step(1.25);
    EXPECT_NEAR(X(), 7.5f, kNear);  // on the way back
    Step(1.0);
    EXPECT_NEAR(X(), 2.5f, kNear);  // out again
    Step(1.0);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenTest, KillByHandleOrTargetWithOrWithoutCompletion) {
    Tween a = LocalMoveX(node(), 10, 1).OnComplete(Note("a"));
    Step(0.1);
    // Completion jumps to the end value and calls OnComplete before Kill returns; no further Step
    // is needed.
    a.Kill(true);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});

    Tween b = LocalMoveY(node(), 10, 1).OnComplete(Note("b"));
    Tween c = Scale(node(), 5.0f, 1).OnComplete(Note("c"));
    auto other = GameObject::Create("other");
    Tween d = Scale(other->transform(), 5.0f, 1);
    Step(0.1);
    const float y = node().localPosition().y;
    // The scene object stands for its transform.
    EXPECT_EQ(TweenManager::Instance().KillTarget(*object), 2);
    Step(1);
    EXPECT_FLOAT_EQ(node().localPosition().y, y);
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(c.IsActive());
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    EXPECT_FLOAT_EQ(other->transform().localScale().x, 5);

    Tween e = LocalMoveY(node(), 20, 1).OnComplete(Note("e"));
    EXPECT_TRUE(TweenManager::Instance().IsTweening(node()));
    TweenManager::Instance().KillTarget(node(), true);
    EXPECT_FLOAT_EQ(node().localPosition().y, 20);
    EXPECT_EQ(calls.back(), "e");
}

TEST_F(TweenTest, EndedHandlesReadAsInactiveAndIgnoreCalls) {
    Tween none;
    // A handle that never had a tween accepts calls, and the chain keeps working on it.
    none.Kill(true);
    none.SetEase(Ease::Linear).OnComplete(Note("never")).Restart();
    EXPECT_FALSE(none.IsActive());

    Tween t = LocalMoveX(node(), 1, 0.1f);
    Step(0.2);
    EXPECT_FALSE(t.IsActive());
    // Completion stays readable after the tween has been removed, but Restart cannot bring it
    // back, and a callback set now is not called.
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    t.OnComplete(Note("never"));
    t.Kill(true);
    Step(0.2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, PauseRestartAndAutoKill) {
    // Without auto-kill the tween outlives its end, which is what lets Restart play it and call
    // OnComplete a second time.
    Tween t = LocalMoveX(node(), 10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(Note("done"));
    Step(0.5);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(0.5);
    EXPECT_NEAR(X(), 5, kNear);
    t.Play();
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_TRUE(t.IsActive());  // kept for a restart
    t.Restart();
    // Restart writes the start value at once, before another frame passes.
    EXPECT_FLOAT_EQ(X(), 0);  // back at the start value it took
    Step(0.25);
    EXPECT_NEAR(X(), 2.5f, kNear);
    Step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "done"}));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    // The time scale is global state; the test puts it back to 1 at its end so that later tests
    // run at normal speed.
    Time::setTimeScale(0);
    Tween scaled = LocalMoveX(node(), 10, 1).SetEase(Ease::Linear);
    Tween unscaled = LocalMoveY(node(), 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    Step(0.5);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_NEAR(node().localPosition().y, 5, kNear);
    Time::setTimeScale(2);
    Step(0.25);
    // 0.25 s at scale 2 counts as 0.5 s. The half second at scale 0 added nothing.
    EXPECT_NEAR(X(), 5, kNear);
    Time::setTimeScale(1);
}

TEST_F(TweenTest, RelativeMovesAndRotations) {
    node().setLocalPosition({1, 2, 0});
    Tween by = LocalMove(node(), {10, -2, 0}, 0.5f).SetRelative();
    Step(1);
    EXPECT_EQ(node().localPosition(), Vector3(11, 0, 0));

    // The short way round from 350 (read back as -10) to 20 is 30 degrees.
    node().setLocalEulerAngles({0, 0, 350});
    Tween fast = LocalRotate(node(), {0, 0, 20}, 1).SetEase(Ease::Linear);
    // Half of the 30 degrees from -10 is 15, which gives 5.
    Step(0.5);
    EXPECT_NEAR(node().localEulerAngles().z, 5, 1e-3f);
    fast.Kill();
    // Through every degree: -360 is one clockwise turn, seen at a quarter as -90.
    node().setLocalEulerAngles({0, 0, 0});
    Tween beyond = LocalRotate(node(), {0, 0, -360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(0.25);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(node().localRotation()).z), -90, 1e-2f);
    Step(1);
    // A full turn may read back as 0 or as 360 either way; the remainder folds these to 0.
    EXPECT_NEAR(std::abs(std::remainder(node().localEulerAngles().z, 360.0f)), 0, 1e-3f);
}

TEST_F(TweenTest, NumbersAndColoursThroughGetterAndSetter) {
    int32_t count = 0;
    Color colour = Color::FromHex(0x000000);
    Tween ints =
        Tween::To<int32_t>([&] { return count; }, [&](const int32_t& v) { count = v; }, 10, 1).SetEase(Ease::Linear);
    Tween colours = Tween::To<Color>([&] { return colour; }, [&](const Color& c) { colour = c; }, Color{1, 1, 1, 0}, 1)
                        .SetEase(Ease::Linear);
    Step(0.25);
    // The setter gets a whole number at a quarter of the way from 0 to 10.
    EXPECT_EQ(count, 2);  // 2.5 rounds half to even
    EXPECT_NEAR(colour.r, 0.25f, kNear);
    EXPECT_NEAR(colour.a, 0.75f, kNear);
}

TEST_F(TweenTest, AnEndThatIsNotANumberIsRefused) {
    ExpectError("not a number");
    node().setLocalPosition({1, 2, 3});
    Tween t = LocalMove(node(), {std::nanf(""), 0, 0}, 1).OnComplete(Note("done"));
    // Infinity is refused like NaN. Each of the two tweens logs one error, and neither writes the
    // position.
    Tween u = LocalMoveX(node(), INFINITY, 1);
    Step(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(u.IsActive());
    EXPECT_EQ(node().localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(errors().size(), 2u);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheOthersRun) {
    ExpectError("broken");
    // This tween is made first, so its exception is thrown before the other one completes in the
    // same frame; the update has to catch it and carry on.
    Tween bad = LocalMoveX(node(), 1, 0.1f).OnComplete([] { throw Error("broken"); });
    Tween good = LocalMoveY(node(), 1, 0.1f).OnComplete(Note("good"));
    Step(0.2);
    EXPECT_EQ(calls, std::vector<std::string>{"good"});
}

}  // namespace
}  // namespace host::tween
