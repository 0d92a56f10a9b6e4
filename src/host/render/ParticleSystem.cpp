/*
 * Simulates particles on the CPU and turns them into textured quads. Update passes the frame time
 * to Simulate, which ages and moves the particles, drops the expired ones and, while playing,
 * emits new ones; mesh() then builds vertices from whatever is alive. Positions are kept in world
 * or local space depending on worldSpace, and Emit and mesh() must agree on which.
 */
#include "host/render/ParticleSystem.h"

#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace host {

namespace {
constexpr float kGravity = 9.81f;
}  // namespace

ParticleSystem::ParticleSystem() {
    UseHooks(kUpdate);
}

void ParticleSystem::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    playing_ = true;
    // Only the clock restarts; particles already alive stay.
    time_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    // Drops the fraction of a particle still owed, so that it doesn't carry into the next Play.
    pending_ = 0;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int32_t count) {
    Random& random = Random::Engine();
    // Particles beyond maxParticles are dropped, not queued for later.
    for (int32_t i = 0; i < count && particleCount() < maxParticles; ++i) {
        const float angle = random.Range(0.0f, 360.0f);
        const glm::vec3 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), 0.0f);
        Particle p;
        p.position = direction * shapeRadius * random.Value();
        p.velocity = direction * startSpeed;
        // Converted once at birth, so world-space particles don't follow the object when it moves
        // afterwards.
        if (worldSpace) {
            p.position = transform().TransformPoint(p.position);
            p.velocity = transform().TransformDirection(p.velocity);
        }
        // The floor keeps the division by lifetime in mesh() away from zero.
        p.lifetime = std::max(startLifetime, 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float delta) {
    // Written as a negation so that NaN returns too, along with zero and negative steps.
    if (!(delta > 0.0f)) {
        return;
    }
    for (Particle& p : particles_) {
        p.age += delta;
        p.velocity.y -= kGravity * gravityModifier * delta;
        p.position += p.velocity * delta;
    }
    // Runs before the playing_ test so that a stopped system still empties, and before Emit so
    // that the expired make room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) {
        return;
    }
    time_ += delta;
    // Carries fractions between frames: at rate 10 and delta 0.25, pending_ is 2.5, so 2 are
    // emitted and 0.5 stays; the next frame reaches 3.0 and emits 3.
    pending_ += emissionRate * delta;
    const auto due = static_cast<int32_t>(pending_);
    pending_ -= static_cast<float>(due);
    Emit(due);
    if (time_ >= duration && !looping) {
        Stop();
    } else if (time_ >= duration) {
        // Keeps the overshoot: with duration 5, a time of 5.1 becomes 0.1. The floor avoids fmod
        // by zero, which gives NaN.
        time_ = std::fmod(time_, std::max(duration, 1e-3f));
    }
}

// The result points at a member buffer that the next call rebuilds.
const UIVertexList* ParticleSystem::mesh() {
    mesh_.clear();
    const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    const glm::mat4 toLocal = worldSpace ? transform().worldToLocalMatrix() : glm::mat4(1.0f);
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const Color32 c = Color32::From(Color::Lerp(startColor, endColor, t));
        // With startSize 2, endSizeMultiplier 0.5 and t 0.5, half is 0.75, a quad 1.5 wide.
        const float half = startSize * (1.0f + (endSizeMultiplier - 1.0f) * t) * 0.5f;
        const glm::vec3 centre = glm::vec3(toLocal * glm::vec4(p.position, 1.0f));
        const UIVertex ll = UIVertex::Make(centre + glm::vec3(-half, -half, 0), c, {uv.xMin(), uv.yMin()});
        const UIVertex ul = UIVertex::Make(centre + glm::vec3(-half, half, 0), c, {uv.xMin(), uv.yMax()});
        const UIVertex ur = UIVertex::Make(centre + glm::vec3(half, half, 0), c, {uv.xMax(), uv.yMax()});
        const UIVertex lr = UIVertex::Make(centre + glm::vec3(half, -half, 0), c, {uv.xMax(), uv.yMin()});
        // Two triangles without indices, six vertices per particle, sharing the ll to ur diagonal.
        mesh_.insert(mesh_.end(), {ll, ul, ur, ur, lr, ll});
    }
    return &mesh_;
}

std::shared_ptr<Texture> ParticleSystem::mainTexture() const {
    return sprite ? sprite->texture() : Texture::White();
}

void ParticleSystem::Describe(script::Class<ParticleSystem>& c) {
    c.Extends<Renderer>();
    c.Field("duration", &ParticleSystem::duration);
    c.Field("looping", &ParticleSystem::looping);
    c.Field("playOnAwake", &ParticleSystem::playOnAwake);
    c.Field("startLifetime", &ParticleSystem::startLifetime);
    c.Field("startSpeed", &ParticleSystem::startSpeed);
    c.Field("startSize", &ParticleSystem::startSize);
    c.Field("startColor", &ParticleSystem::startColor);
    c.Field("endColor", &ParticleSystem::endColor);
    c.Field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier);
    c.Field("gravityModifier", &ParticleSystem::gravityModifier);
    c.Field("emissionRate", &ParticleSystem::emissionRate);
    c.Field("shapeRadius", &ParticleSystem::shapeRadius);
    c.Field("maxParticles", &ParticleSystem::maxParticles);
    c.Field("worldSpace", &ParticleSystem::worldSpace);
    c.Saved("sprite", &ParticleSystem::sprite);
    c.Method("Play", &ParticleSystem::Play);
    // A script that calls Stop without an argument lets living particles run out their lifetime.
    c.Method("Stop", &ParticleSystem::Stop, script::Defaults(false));
    c.Method("Clear", &ParticleSystem::Clear);
    c.Method("Emit", &ParticleSystem::Emit);
    c.Property("isPlaying", &ParticleSystem::isPlaying);
    c.Property("particleCount", &ParticleSystem::particleCount);
}

}  // namespace host
