#pragma once

#include "host/graph/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace host {

namespace script {
template <typename T>
class Class;
}

// An axis-aligned box in its object's plane (x, y), `size` wide and high around `offset`. Scenes use it to
// mark out an area; `OverlapPoint` tells whether a world point lies on it.
class BoxCollider2D : public Component {
public:
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};

    bool OverlapPoint(const glm::vec3& world) const;
    // Enabled colliders, in the order they were enabled.
    static const std::vector<BoxCollider2D*>& all();
    ~BoxCollider2D() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(script::Class<BoxCollider2D>& c);
};

}  // namespace host
