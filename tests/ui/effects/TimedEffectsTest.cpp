/*
 * Drives the particle burst and the shader timer through world frames of a fixed length and
 * compares their state with times worked out by hand. Burst builds the object tree that
 * ParticleAnimCalc looks for, StartSimulate lays out a run and returns its length, and Step then
 * moves the run forward. The burst shows its progress through public lists and monitor_timer,
 * whereas the timer is read back from the material it writes to. A last test reaches both
 * components from Lua.
 */
#include "host/core/Random.h"
#include "host/graph/World.h"
#include "host/render/Material.h"
#include "host/script/LuaState.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetFixture.h"
#include "ui/effects/ParticleAnimCalc.h"
#include "ui/effects/Register.h"
#include "ui/effects/UITimerAdditive.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace ui {
namespace {

// Seconds per frame. The expected times below count in these steps, so 100 steps make one second.
constexpr double kStep = 0.01;

// The engine's random source is seeded afresh for each test, so the scattered particle values
// repeat from run to run and do not depend on which tests ran before.
class TimedEffectsTest : public host::testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterEffectClasses();
        host::Random::SeedEngine(7);
    }

    // An effect object with "tr_effect", its target and the particle template.
    ParticleAnimCalc& Burst(glm::vec2 target, const char* name = "Coins") {
        host::GameObject& root = Child(name);
        host::GameObject& effect = Child("tr_effect", &root.transform());
        Child("pos_target", &effect.transform()).transform().setLocalPosition(glm::vec3(target, 0));
        Child("particle_fly1", &effect.transform()).AddComponent<host::Image>();
        return *root.AddComponent<ParticleAnimCalc>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host::World::Instance().Frame(kStep);
        }
    }
};

// A run has a floor of 1 second plus a margin of 0.1, hence 1.1 with no particles at all. The
// monitor stands at 0 when a run starts and at -100 when none is active; with nothing to wait for,
// the first frame already ends it. Without a "tr_effect" child there is no run and the length is
// 0.
TEST_F(TimedEffectsTest, EmptyBurstLastsOneSecondAndEndsAtOnce) {
    ParticleAnimCalc& burst = Burst({0, 500});
    EXPECT_FLOAT_EQ(burst.StartSimulate(0, -1, false, false), 1.1f);
    EXPECT_FLOAT_EQ(burst.monitor_timer, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(burst.monitor_timer, -100.0f);
    host::GameObject& bare = Child("Bare");
    EXPECT_FLOAT_EQ(bare.AddComponent<ParticleAnimCalc>()->StartSimulate(5, -1, true, true), 0.0f);
}

TEST_F(TimedEffectsTest, StartWaitsStepEveryTenParticlesAndThePoolGrows) {
    ParticleAnimCalc& burst = Burst({0, 500});
    burst.StartSimulate(45, -1, true, true);
    ASSERT_EQ(burst.listStartWait.size(), 45u);
    for (int i = 1; i <= 45; ++i) {
        // The wait grows by 0.05 at particle 30 and again at particle 40: 29 still waits 0.05, 30
        // to 39 wait 0.1, and 40 to 45 wait 0.15. Particles count from 1 while the lists count
        // from 0.
        const float expected = i < 30 ? 0.05f : i < 40 ? 0.1f : 0.15f;
        EXPECT_NEAR(burst.listStartWait[i - 1], expected, 1e-6f) << "particle " << i;
        EXPECT_EQ(burst.listParticles[i - 1]->gameObject().name(), "particle_fly" + std::to_string(i));
        EXPECT_LE(glm::length(burst.matrix[i - 1]), 300.0f + 1e-3f) << "a negative range uses the field";
        EXPECT_GE(burst.listScale[i - 1], 0.8f);
    }
    // The template serves as particle 1, so a run of 45 adds 44 objects to the two children that
    // were there.
    EXPECT_EQ(burst.tr_effect->childCount(), 46);  // the target and 45 particles
    burst.StartSimulate(3, 0, false, false);
    EXPECT_EQ(burst.tr_effect->childCount(), 46) << "the pool keeps the largest run";
    for (const glm::vec2& b : burst.matrix) {
        EXPECT_EQ(b, glm::vec2(0)) << "range 0 bursts at the centre";
    }
}

// The far flight covers 1500 units at a mean speed of 1700 and the last 500 at 2500 units a
// second, which takes 0.2 s; it arrives at 0.45 + 0.882 + 0.2 = 1.532 s. The near target lies
// within those last 500 units, so its accelerating part is 0 and it arrives at 0.45 + 300/2500 =
// 0.57 s.
TEST_F(TimedEffectsTest, ParticlesArriveAtTheirEndTime) {
    struct Case {
        glm::vec2 target;
        float mid;      // seconds of accelerating flight
        float arrival;  // seconds from the start
    };
    constexpr float kRested = 0.05f + 0.3f + 0.1f;
    const Case cases[] = {
        {{0, 2000}, 1500.0f / 1700.0f, kRested + 1500.0f / 1700.0f + 0.2f},
        {{0, 300}, 0.0f, kRested + 300.0f / 2500.0f},  // close: the whole way at the end speed
    };
    for (const Case& c : cases) {
        // Both bursts live in the same world, so they get different names.
        ParticleAnimCalc& burst = Burst(c.target, c.mid > 0 ? "Far" : "Near");
        const float length = burst.StartSimulate(1, 0, false, false);
        ASSERT_EQ(burst.listMid.size(), 1u);
        EXPECT_NEAR(burst.listMid[0], c.mid, 1e-5f);
        // The returned length allows the full 0.2 s of final flight even for a near target: 0.45 +
        // 0 + 0.2 is raised to the floor of 1 and gives 1.1, while the far one gives 1.632.
        EXPECT_NEAR(length, std::max(kRested + c.mid + 0.2f, 1.0f) + 0.1f, 1e-5f);
        const float arrival = c.arrival;
        host::Transform* particle = burst.listParticles[0].get();
        double t = 0;
        float lastY = 0;
        // Stops at the last frame before arrival. The margin of 1e-4 matters for the near case,
        // where the frame at 0.57 s falls right on the arrival and rounding could otherwise let
        // the loop take it.
        while (t + kStep < arrival - 1e-4) {
            Step();
            t += kStep;
            ASSERT_GE(particle->localPosition().y, lastY - 1e-3f) << "never moves back, t " << t;
            lastY = particle->localPosition().y;
        }
        EXPECT_TRUE(particle->gameObject().activeSelf());
        EXPECT_LT(particle->localPosition().y, c.target.y);
        Step(2);
        EXPECT_FALSE(particle->gameObject().activeSelf()) << "hidden on arrival";
        EXPECT_NEAR(particle->localPosition().y, c.target.y, 1e-3f);
        EXPECT_NEAR(particle->localScale().x, 0.5f, 1e-5f);
        // The run ends with the last arrival and not after the returned length: the far burst is
        // at 1.55 s of 1.632 here, the near one at 0.58 s of 1.1.
        EXPECT_FLOAT_EQ(burst.monitor_timer, -100.0f);
    }
}

// A particle destroyed in mid-run must not hold up the end of the run, since the monitor has to
// reach -100 with just two left. Destroying the effect child as well makes the next start return
// 0, as for an object that never had one.
TEST_F(TimedEffectsTest, WhatOthersTakeAwayReadsAsGone) {
    ParticleAnimCalc& burst = Burst({0, 500});
    burst.StartSimulate(3, 0, false, false);
    Step(5);
    host::World::Instance().Destroy(&burst.listParticles[1]->gameObject());
    Step(200);  // well past every particle's end time
    EXPECT_FLOAT_EQ(burst.monitor_timer, -100.0f) << "the others arrived and the run ended";
    host::World::Instance().Destroy(&burst.tr_effect->gameObject());
    Step();
    EXPECT_FLOAT_EQ(burst.StartSimulate(3, 0, false, false), 0.0f) << "no effect child any more";
}

// The material receives the elapsed seconds divided by 20: one second gives 0.05. After
// re-enabling, ten steps give 0.005; a clock that ran on would give 0.055. In manual mode the
// value stays put until SetTimer(10) writes 10/20 = 0.5.
TEST_F(TimedEffectsTest, TimerFeedsTheMaterialOrWaitsForTheCaller) {
    host::GameObject& goal = Child("Goal");
    auto material = host::Material::Create("UI/Default");
    goal.AddComponent<host::Image>()->setMaterial(material);
    auto* timer = goal.AddComponent<UITimerAdditive>();
    Step(100);
    EXPECT_NEAR(material->GetFloat("_InputTimer"), 1.0f / 20.0f, 1e-4f);
    goal.SetActive(false);
    goal.SetActive(true);
    Step(10);
    EXPECT_NEAR(material->GetFloat("_InputTimer"), 0.1f / 20.0f, 1e-4f) << "re-enabling restarts at 0";

    timer->manual = true;
    Step(10);
    EXPECT_NEAR(material->GetFloat("_InputTimer"), 0.1f / 20.0f, 1e-4f) << "manual ignores time";
    timer->SetTimer(10);
    EXPECT_FLOAT_EQ(material->GetFloat("_InputTimer"), 0.5f);
}

TEST_F(TimedEffectsTest, ScriptsReachTheTimedEffects) {
    Burst({0, 500});
    host::GameObject& goal = Child("Goal");
    goal.AddComponent<host::Image>()->setMaterial(host::Material::Create("UI/Default"));
    goal.AddComponent<UITimerAdditive>();
    Step(2);
    host::script::LuaState lua;
    // The variables length and value are left without "local" so that they land in the global
    // table, where the C++ side reads them. With mono_2_shader set to 4, SetTimer(2) writes 2/4 =
    // 0.5, which shows that the field is the divisor.
    lua.DoString(R"(
        local burst = GameObject.Find("Coins"):GetComponent(typeof(ParticleAnimCalc))
        burst.startCount = 5
        burst.stepCount = 2
        burst.range = 10
        length = burst:StartSimulate(8, -1, true, false)
        burst:ReActive()
        local timer = GameObject.Find("Goal"):GetComponent(typeof(UITimerAdditive))
        timer.manual = true
        timer.mono_2_shader = 4
        timer:SetTimer(2)
        value = GameObject.Find("Goal"):GetComponent(typeof(Image)).material:GetFloat("_InputTimer")
    )",
                 "=test");
    auto globals = lua.GetTable("_G");
    // Just a lower bound, the floor of 1 + 0.1, because the script changes the start settings and
    // asks for a random range.
    EXPECT_GE(globals.Get<float>("length"), 1.1f);
    EXPECT_FLOAT_EQ(globals.Get<float>("value"), 0.5f);
}

}  // namespace
}  // namespace ui
