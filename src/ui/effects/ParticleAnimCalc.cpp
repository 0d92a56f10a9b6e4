/*
 * Throws particles out from a centre and then flies them to a target, working out each position
 * from one clock. StartSimulate fills parallel lists with an entry per particle, computes the
 * flight times and restarts the clock through ReActive. Update then takes each particle through
 * waiting, bursting, resting, a leg of changing speed and a leg at constant speed, and goes idle
 * when none remain. Awake must have found "tr_effect" before a run can start. Distances are fixed
 * at the start, while the target is read again each frame.
 */
#include "ui/effects/ParticleAnimCalc.h"

#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace ui {

namespace {

// A timer below this means nothing is playing. kIdle lies well under it, and ReActive leaves that
// state by setting the timer to 0.
constexpr float kIdleBelow = -1.0f;
constexpr float kIdle = -100.0f;
constexpr float kMinLength = 1.0f;
constexpr float kLengthMargin = 0.1f;
constexpr float kMinScale = 0.8f;
constexpr float kArrivalScale = 0.5f;
constexpr float kFullTurn = 360.0f;
const std::string kParticlePrefix = "particle_fly";

glm::quat AboutViewAxis(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

// Normalised linear interpolation, taking the short way round.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the other
    // sign is nearer.
    if (glm::dot(from, to) < 0.0f) {
        to = -to;
    }
    const glm::quat q(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                      from.z + (to.z - from.z) * t);
    return glm::normalize(q);
}

}  // namespace

ParticleAnimCalc::ParticleAnimCalc() {
    UseHooks(host::kUpdate);
}

// Reads a curve of points, x being the input and y the value, joined by straight lines. Points
// must be sorted by x. Outside the range the end values hold, and an empty curve gives 0. Between
// (0, 0) and (1, 2), an input of 0.25 gives 0.5.
float ParticleAnimCalc::Evaluate(const Curve& curve, float t) {
    if (curve.empty()) {
        return 0.0f;
    }
    if (t <= curve.front().x) {
        return curve.front().y;
    }
    for (size_t i = 1; i < curve.size(); ++i) {
        const glm::vec2& a = curve[i - 1];
        const glm::vec2& b = curve[i];
        if (t <= b.x) {
            return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
        }
    }
    return curve.back().y;
}

void ParticleAnimCalc::Awake() {
    tr_effect = transform().Find("tr_effect");
    tr_target = tr_effect ? tr_effect->Find("pos_target") : nullptr;
}

// The target is a local position under the effect node, the same space as the burst points.
// Without a target the particles fly back to the centre.
glm::vec2 ParticleAnimCalc::Target() const {
    return tr_target ? glm::vec2(tr_target->localPosition()) : glm::vec2(0.0f);
}

// Finds a particle by its numbered name, or clones the first one under that name, so later runs
// find the clone again. The caller must have checked tr_effect.
host::Transform* ParticleAnimCalc::Particle(int32_t index, host::Transform* first) {
    const std::string name = kParticlePrefix + std::to_string(index);
    if (host::Transform* found = tr_effect->Find(name)) {
        return found;
    }
    if (!first) {
        return nullptr;
    }
    host::GameObject* clone = host::World::Instance().Instantiate(first->gameObject(), tr_effect.get(), false);
    clone->transform().setLocalPosition(glm::vec3(0.0f));
    clone->setName(name);
    return &clone->transform();
}

// Sets up a run and returns its length in seconds with a small margin, at least 1.1, or 0 when
// there is no effect node. A negative radius selects the range field.
float ParticleAnimCalc::StartSimulate(int32_t count, float radius, bool randomRotate, bool randomScale) {
    if (!tr_effect) {
        return 0.0f;
    }
    listParticles.clear(), listMid.clear(), listDist.clear();
    matrix.clear(), listScale.clear(), listStartWait.clear();
    if (radius < 0.0f) {
        radius = range;
    }
    // Particles left from a larger earlier run must stay hidden; Update shows each one of this run
    // when its burst begins.
    for (int32_t i = 0; i < tr_effect->childCount(); ++i) {
        tr_effect->GetChild(i)->gameObject().SetActive(false);
    }
    host::Transform* first = tr_effect->Find(kParticlePrefix + "1");
    host::Random& random = host::Random::Engine();
    for (int32_t i = 1; i <= count; ++i) {
        host::Transform* particle = Particle(i, first);
        if (!particle) {
            break;  // no template to clone from
        }
        const float s = randomScale ? random.Range(kMinScale, 1.0f) : 1.0f;
        particle->setLocalScale(glm::vec3(0.0f));
        particle->setLocalRotation(randomRotate ? AboutViewAxis(random.Range(0.0f, kFullTurn)) : glm::quat(1, 0, 0, 0));
        const glm::vec3 up = AboutViewAxis(random.Range(0.0f, kFullTurn)) * glm::vec3(0.0f, 1.0f, 0.0f);
        // A random direction times a random reading of rangeCurve, so the curve's shape decides
        // how densely the burst points lie at each distance.
        const glm::vec2 burst = glm::vec2(up) * radius * Evaluate(rangeCurve, random.Range(0.0f, 1.0f));
        float wait = partWait0;
        // Later particles start in groups, by whole-number division. With startCount 5, stepCount
        // 3 and stepInterval 0.1, particles 1 to 7 start together and 8 to 10 start 0.1 s later. A
        // stepCount of 0 starts them all at once.
        if (i >= startCount && stepCount != 0) {
            wait += stepInterval * static_cast<float>((i - startCount) / stepCount);
        }
        listParticles.push_back(particle);
        matrix.push_back(burst);
        listScale.push_back(s);
        listStartWait.push_back(wait);
    }
    const glm::vec2 target = Target();
    float longest = 0.0f;
    for (size_t k = 0; k < listParticles.size(); ++k) {
        const float distance = glm::distance(matrix[k], target);
        // The last leg covers velocity2 * part2, and the rest is flown at the mean of both speeds.
        // For distance 500, speeds 100 and 300 and part2 0.5, that is (500 - 150) / 200 = 1.75 s.
        // A near target gives 0, and the last leg covers the whole way.
        const float mid = std::max(0.0f, (distance - velocity2 * part2) / ((velocity1 + velocity2) / 2.0f));
        listDist.push_back(distance);
        listMid.push_back(mid);
        longest = std::max(longest, RestEnd(k) + mid + part2);
    }
    ReActive();
    return std::max(longest, kMinLength) + kLengthMargin;
}

// Switches the node off and on, then sets the clock to 0, which wakes Update. Called alone, it
// replays the last run with the same burst points and waits.
void ParticleAnimCalc::ReActive() {
    if (tr_effect) {
        tr_effect->gameObject().SetActive(false);
        tr_effect->gameObject().SetActive(true);
    }
    monitor_timer = 0.0f;
}

// The moment particle k leaves its burst point. The first startCount particles leave one spacing
// apart, and later ones get the same extra as the last of these: with startCount 5 and spacing
// 0.05, k = 2 adds 0.1 and k = 4 or more adds 0.2.
float ParticleAnimCalc::RestEnd(size_t k) const {
    const auto rested = static_cast<float>(std::min<int64_t>(static_cast<int64_t>(k), startCount - 1));
    return listStartWait[k] + part0 + partWait1 + spacing * std::max(0.0f, rested);
}

// A fraction f of 0 is the burst point and 1 is the target.
void ParticleAnimCalc::Place(size_t k, float f, const glm::vec2& target) const {
    const glm::vec2 p = matrix[k] + f * (target - matrix[k]);
    listParticles[k]->setLocalPosition(glm::vec3(p, 0.0f));
}

void ParticleAnimCalc::Update() {
    if (monitor_timer < kIdleBelow) {
        return;
    }
    const float now = monitor_timer + host::Time::deltaTime();
    monitor_timer = now;
    const glm::vec2 target = Target();
    // Counted afresh each frame: a particle that has landed passes through the last branch again
    // and is subtracted again.
    size_t remaining = listParticles.size();
    for (size_t k = 0; k < listParticles.size(); ++k) {
        host::Transform* particle = listParticles[k].get();
        if (!particle) {
            --remaining;  // taken away by someone else: it has nowhere left to fly
            continue;
        }
        const float wait = listStartWait[k], s = listScale[k], distance = listDist[k], mid = listMid[k];
        const float restEnd = RestEnd(k);
        if (now < wait) {
            continue;
        }
        if (now < wait + part0) {
            particle->gameObject().SetActive(true);
            // With a part0 of 0 this branch is not entered, so the division is never by zero. The
            // same holds for mid in the branch of changing speed.
            const float u = (now - wait) / part0;
            const float grow = std::clamp(Evaluate(part0ScaleCurve, u), 0.0f, 1.0f);
            particle->setLocalPosition(glm::vec3(matrix[k] * std::clamp(Evaluate(part0Curve, u), 0.0f, 1.0f), 0.0f));
            particle->setLocalScale(glm::vec3(s * grow));
        } else if (now < restEnd) {
            continue;
        } else if (now < restEnd + mid) {
            const float tau = now - restEnd;
            // Distance under constant acceleration. With speeds 100 and 300 and mid 1.75, it
            // reaches 350 at the end, exactly where the last leg begins.
            const float travelled = velocity1 * tau + ((velocity2 - velocity1) / mid) * tau * tau / 2.0f;
            Place(k, distance > 0.0f ? std::clamp(travelled / distance, 0.0f, 1.0f) : 1.0f, target);
        } else {
            const float tau = now - restEnd - mid;
            const float travelled = mid * (velocity1 + velocity2) / 2.0f + velocity2 * tau;
            const float f = distance > 0.0f ? std::min(travelled / distance, 1.0f) : 1.0f;
            const float shown = std::max(f, 0.0f);
            // Applied to the current rotation, so the turn towards upright builds up over frames.
            // At 0.7 of the way, 0.3 of the remaining turn is taken.
            particle->setLocalRotation(Nlerp(particle->localRotation(), glm::quat(1, 0, 0, 0), 1.0f - f));
            // The size goes from s to half size along the path: with s = 1 and 0.7 of the way
            // done, it is 0.65.
            particle->setLocalScale(glm::vec3(s + shown * (kArrivalScale - s)));
            Place(k, shown, target);
            if (f >= 1.0f) {
                particle->gameObject().SetActive(false);
                --remaining;
            }
        }
    }
    // A run with no particles also ends here, on its first frame.
    if (remaining == 0) {
        monitor_timer = kIdle;
    }
}

void ParticleAnimCalc::Describe(host::script::Class<ParticleAnimCalc>& c) {
    c.Extends<host::Component>();
    c.Field("startCount", &ParticleAnimCalc::startCount);
    c.Field("stepCount", &ParticleAnimCalc::stepCount);
    c.Field("range", &ParticleAnimCalc::range);
    c.Saved("stepInterval", &ParticleAnimCalc::stepInterval);
    c.Saved("partWait0", &ParticleAnimCalc::partWait0);
    c.Saved("partWait1", &ParticleAnimCalc::partWait1);
    c.Saved("spacing", &ParticleAnimCalc::spacing);
    c.Saved("part0Curve", &ParticleAnimCalc::part0Curve);
    c.Saved("part0ScaleCurve", &ParticleAnimCalc::part0ScaleCurve);
    c.Saved("part0", &ParticleAnimCalc::part0);
    c.Saved("part2", &ParticleAnimCalc::part2);
    c.Saved("velocity1", &ParticleAnimCalc::velocity1);
    c.Saved("velocity2", &ParticleAnimCalc::velocity2);
    c.Saved("rangeCurve", &ParticleAnimCalc::rangeCurve);
    c.Method("StartSimulate", &ParticleAnimCalc::StartSimulate);
    c.Method("ReActive", &ParticleAnimCalc::ReActive);
}

}  // namespace ui
