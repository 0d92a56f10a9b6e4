#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"

#include <vector>

namespace host {

namespace script {
template <typename T>
class Class;
}

// A 2D shape of its object for the physics step (Box2D). Without a `Rigidbody2D` on the same object the shape is
// static. Sizes are in world units and follow the object's scale when the collider is enabled.
class Collider2D : public Component {
public:
    Vector2 offset{0.0f};
    bool isTrigger = false;

    // The shape in the world's x-y plane as a convex outline, corners turning anticlockwise in local space (a
    // circle as a polygon of `kCircleSides`); what bakes and bounds read.
    virtual std::vector<Vector2> WorldOutline() const = 0;
    static constexpr int32_t kCircleSides = 16;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(script::Class<Collider2D>& c);
};

// A box `size` wide and high around `offset`. Besides the physics step, scenes use it to mark out an area.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    ~BoxCollider2D() override;
    void OnEnable() override;
    void OnDisable() override;
    // Whether a world point lies on the box, in its object's plane.
    bool OverlapPoint(const Vector3& world) const;
    std::vector<Vector2> WorldOutline() const override;
    // Enabled boxes, in the order they were enabled.
    static const std::vector<BoxCollider2D*>& all();

    static void Describe(script::Class<BoxCollider2D>& c);
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    // A polygon round the circle (its sides touch it from outside), sized as the physics step sizes it.
    std::vector<Vector2> WorldOutline() const override;
    static void Describe(script::Class<CircleCollider2D>& c);
};

// Makes its object's 2D shapes one moving body.
class Rigidbody2D : public Component {
public:
    enum class BodyType : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(script::Class<Rigidbody2D>& c);
};

}  // namespace host
