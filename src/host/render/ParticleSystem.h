#pragma once

#include "host/core/Math.h"
#include "host/render/Renderer.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace host {

class Sprite;

// Simple particles: square sprites emitted from a point or a circle at a steady rate (and in bursts), moving
// in straight lines under gravity, turning from their start colour to their end colour and size as they age.
// Game time drives them; they draw as a renderer, sorted with canvases by sorting order.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    Color startColor;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeMultiplier = 1.0f;
    float gravityModifier = 0.0f;
    float emissionRate = 10.0f;  // particles a second while playing
    float shapeRadius = 0.0f;    // emitted from a circle of this radius, moving outward
    int32_t maxParticles = 1000;
    bool worldSpace = true;  // particles stay where they were emitted when the system moves
    std::shared_ptr<Sprite> sprite;

    void Play();
    // Stops emitting; living particles finish unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int32_t count);
    bool isPlaying() const { return playing_; }
    int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }

    void Awake() override;
    void Update() override;
    const UIVertexList* mesh() override;
    std::shared_ptr<Texture> mainTexture() const override;
    static void Describe(script::Class<ParticleSystem>& c);

private:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0;
        float lifetime = 1;
    };

    void Simulate(float delta);

    std::vector<Particle> particles_;
    UIVertexList mesh_;
    float time_ = 0;
    float pending_ = 0;  // fractional particles owed by the emission rate
    bool playing_ = false;
};

}  // namespace host
