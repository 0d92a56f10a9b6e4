/*
 * Runs a particle system frame by frame and checks how many particles live, when emission ends,
 * and the colours and positions in its mesh. Frames count as a sixtieth of a second, so the
 * expected numbers follow from rate, lifetime and duration.
 */
#include "host/core/Random.h"
#include "host/graph/GameObject.h"
#include "host/render/ParticleSystem.h"
#include "host/render/Register.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace host {
namespace {

class ParticleSystemTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        RegisterRenderClasses();
        HostTest::SetUp();
        // A fixed seed after the base set-up, so the engine's random numbers repeat from run to
        // run.
        Random::SeedEngine(7);
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAgesAndStops) {
    auto* system = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    system->emissionRate = 30;
    system->startLifetime = 0.5f;
    system->looping = false;
    system->duration = 1.0f;
    EXPECT_TRUE(system->isPlaying());  // plays on wake
    Frames(15);                        // a quarter second
    // 30 a second for 15 / 60 of a second makes 7.5, so 6 to 8 pass.
    EXPECT_NEAR(system->particleCount(), 7, 1);
    EXPECT_EQ(system->mesh()->size(), static_cast<size_t>(system->particleCount()) * 6);
    Frames(60);
    // 75 frames are 1.25 seconds, past the duration of 1 with looping off.
    EXPECT_FALSE(system->isPlaying());
    // At 30 a second, half a second of births is 15, and one more is allowed for rounding.
    EXPECT_LE(system->particleCount(), 16);  // only the last half second lives
    Frames(31);
    // After 106 frames, about 1.77 seconds, even a particle born at the end of the first second
    // has outlived its 0.5.
    EXPECT_EQ(system->particleCount(), 0);
    // Emit works on a system that has stopped.
    system->Emit(5);
    EXPECT_EQ(system->particleCount(), 5);
    system->maxParticles = 6;
    system->Emit(5);
    // 5 + 5 would be 10; the limit of 6 cuts the second burst to one particle.
    EXPECT_EQ(system->particleCount(), 6);
    system->Stop(true);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesMoveFadeAndKeepTheirWorldPlace) {
    auto* object = GameObject::Create("Burst").get();
    auto* system = object->AddComponent<ParticleSystem>();
    // The system starts playing by itself, so it is stopped and emptied first; the mesh then holds
    // just the one particle emitted below.
    system->Stop(true);
    system->startSpeed = 0;
    system->startSize = 1;
    system->startLifetime = 1;
    system->startColor = Color{1, 0, 0, 1};
    system->endColor = Color{1, 0, 0, 0};
    system->Emit(1);
    Frames(30);
    const auto* mesh = system->mesh();
    ASSERT_EQ(mesh->size(), 6u);
    EXPECT_NEAR((*mesh)[0].color.a, 128, 3);  // halfway through its life, halfway faded
    object->transform().setPosition({10, 0, 0});
    // The particle stays at world x = 0 while its object moves to 10, so it sits at -10 in local
    // terms, and half its size of 1 puts the left edge at -10.5.
    EXPECT_NEAR(system->mesh()->front().position.x, -10.5f, 1e-4);  // it stayed behind, in local terms
}

}  // namespace
}  // namespace host
