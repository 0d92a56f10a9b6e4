#pragma once

#include "host/graph/Component.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace host {
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// A burst of small images (coins, gems) that pop out around a centre, rest, then fly with rising speed into the
// child "tr_effect/pos_target", shrinking and turning upright as they arrive. The whole timeline is worked out
// when a run starts, so that the caller learns its length. Particles are pooled children "particle_fly" + i of
// "tr_effect"; missing ones are cloned from "particle_fly1".
class ParticleAnimCalc : public host::Component {
public:
    // A curve as (time, value) keys in time order, evaluated linearly between them and flat outside.
    using Curve = std::vector<glm::vec2>;

    ParticleAnimCalc();

    int32_t startCount = 20;
    int32_t stepCount = 10;
    float stepInterval = 0.05f;
    float partWait0 = 0.05f;
    float partWait1 = 0.1f;
    float spacing = 0.005f;
    Curve part0Curve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    Curve part0ScaleCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float part0 = 0.3f;
    float part2 = 0.2f;
    float velocity1 = 900.0f;
    float velocity2 = 2500.0f;
    float range = 300.0f;
    Curve rangeCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float monitor_timer = -100.0f;

    std::vector<host::Ref<host::Transform>> listParticles;
    std::vector<float> listMid;
    std::vector<float> listDist;
    host::Ref<host::Transform> tr_effect;
    host::Ref<host::Transform> tr_target;
    std::vector<glm::vec2> matrix;
    std::vector<float> listScale;
    std::vector<float> listStartWait;

    // Prepares and starts a run of `count` particles; a negative `radius` uses `range`. Answers the run's
    // length in seconds, or 0 without "tr_effect".
    float StartSimulate(int32_t count, float radius, bool randomRotate, bool randomScale);
    void ReActive();

    static float Evaluate(const Curve& curve, float t);

    void Awake() override;
    void Update() override;
    static void Describe(host::script::Class<ParticleAnimCalc>& c);

private:
    host::Transform* Particle(int32_t index, host::Transform* first);
    glm::vec2 Target() const;
    float RestEnd(size_t k) const;
    void Place(size_t k, float f, const glm::vec2& target) const;
};

}  // namespace ui
