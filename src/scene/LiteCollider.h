#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/script/Function.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace host {
class RectTransform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

class BarrierElement;

// A light ball-drop simulation in its panel's coordinates (origin at the centre): one fixed step a frame,
// gravity, circles and segments as barriers, mirrored bounces with damping and a push out of the barrier.
// Reports the exit slot once a drop and each bounce through script functions.
class LiteCollider : public host::Component {
public:
    LiteCollider() { UseHooks(host::kUpdate); }

    void Start() override;
    void Update() override;
    // Puts the ball at a random x of entry section `idx` (0-based) at the top; answers its position.
    glm::vec2 StartDrop(int32_t idx);
    void SetOutCallback(host::script::Function outBounds, host::script::Function bounceBounds);
    // Gives barrier `idx` (1-based) its own bounce function.
    void AddBounceCallback(int32_t idx, host::script::Function callback);
    static void Describe(host::script::Class<LiteCollider>& c);

    std::vector<host::Ref<BarrierElement>> barriers;
    std::vector<glm::vec2> inSecs;
    std::vector<glm::vec2> outSecs;
    float gravity = -5.0f;
    float reflectRatio = 0.98f;
    float fixedTime = 0.02f;
    float top = 0.0f;
    float bottom = 0.0f;
    float actorRadius = 1.0f;
    glm::vec2 speed{0.0f};

private:
    struct Contact {
        glm::vec2 normal;
        float depth;
    };

    std::optional<Contact> Touch(const BarrierElement& barrier, glm::vec2 p) const;
    std::optional<Contact> TouchPlane(const BarrierElement& barrier, glm::vec2 p) const;
    void Bounce(size_t index, const Contact& contact);
    void ReportExit(float x) const;
    glm::vec2 position() const;
    void setPosition(glm::vec2 p);

    float actorSqrRadius = 1.0f;
    glm::vec2 viewport{0.0f};
    host::Ref<host::RectTransform> actor;
    bool inBounds = false;
    host::script::Function outBoundsCallback;
    host::script::Function bounceCallback;
    int32_t barriersCount = 0;
};

}  // namespace scene
