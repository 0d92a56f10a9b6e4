/*
 * Feeds 2D colliders and rigidbodies to Physics2D as they are enabled and disabled, and answers
 * shape questions without the physics world. Boxes also go on a second list, which all() hands
 * out. Point tests and outlines read the transform and fields at each call, so they can run ahead
 * of the Box2D shapes, which catch up at the next step.
 */
#include "host/physics/Collider2D.h"

#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/physics/Physics2D.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <algorithm>
#include <cmath>

namespace host {

void Collider2D::OnEnable() {
    Physics2D::Instance().Add(*this);
}

void Collider2D::OnDisable() {
    Physics2D::Instance().Remove(*this);
}

void Collider2D::OnDestroy() {
    Physics2D::Instance().Remove(*this);
}

void Collider2D::Describe(script::Class<Collider2D>& c) {
    c.Extends<Component>();
    c.Field("offset", &Collider2D::offset);
    c.Field("isTrigger", &Collider2D::isTrigger);
}

namespace {
// Non-owning pointers. A function static, so the list exists as soon as the first box asks for it.
std::vector<BoxCollider2D*>& EnabledBoxes() {
    static std::vector<BoxCollider2D*> boxes;
    return boxes;
}
}  // namespace

// Takes the box off the list even if OnDisable did not run, so that no dead pointer stays there.
BoxCollider2D::~BoxCollider2D() {
    std::erase(EnabledBoxes(), this);
}

void BoxCollider2D::OnEnable() {
    Collider2D::OnEnable();
    EnabledBoxes().push_back(this);
}

void BoxCollider2D::OnDisable() {
    Collider2D::OnDisable();
    std::erase(EnabledBoxes(), this);
}

const std::vector<BoxCollider2D*>& BoxCollider2D::all() {
    return EnabledBoxes();
}

// Testing in local space accounts for the object's rotation and scale; z is ignored. Edges count:
// size (2, 1) with offset (0.5, 0) accepts local x from -0.5 to 1.5.
bool BoxCollider2D::OverlapPoint(const Vector3& world) const {
    const Vector3 local = transform().InverseTransformPoint(world);
    const Vector2 d = Vector2(local) - offset;
    return std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f;
}

std::vector<Vector2> BoxCollider2D::WorldOutline() const {
    const Vector2 h = size * 0.5f;
    std::vector<Vector2> corners = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (Vector2& corner : corners) {
        corner = Vector2(transform().TransformPoint(Vector3(offset + corner, 0.0f)));
    }
    return corners;
}

void BoxCollider2D::Describe(script::Class<BoxCollider2D>& c) {
    c.Extends<Collider2D>();
    c.Field("size", &BoxCollider2D::size);
    c.Method("OverlapPoint", &BoxCollider2D::OverlapPoint);
}

std::vector<Vector2> CircleCollider2D::WorldOutline() const {
    const Vector3 scale = transform().lossyScale();
    // The larger axis scale wins, as in Physics2D::Add; keep the two alike.
    const float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    const Vector2 centre(transform().TransformPoint(Vector3(offset, 0.0f)));
    const float step = 2.0f * static_cast<float>(M_PI) / static_cast<float>(kCircleSides);
    // With 16 sides and r = 1 the corners go out to about 1.02.
    const float outer = r / std::cos(step * 0.5f);  // the sides, not the corners, touch the circle
    std::vector<Vector2> corners;
    corners.reserve(kCircleSides);
    for (int32_t i = 0; i < kCircleSides; ++i) {
        const float a = step * static_cast<float>(i);
        corners.push_back(centre + outer * Vector2(std::cos(a), std::sin(a)));
    }
    return corners;
}

void CircleCollider2D::Describe(script::Class<CircleCollider2D>& c) {
    c.Extends<Collider2D>();
    c.Field("radius", &CircleCollider2D::radius);
}

// BodyChanged reads the rigidbody afresh, so enabling and disabling make the same call. Before the
// object has a body it does nothing; Physics2D::Add reads the type when it creates one.
void Rigidbody2D::OnEnable() {
    Physics2D::Instance().BodyChanged(gameObject());
}

void Rigidbody2D::OnDisable() {
    Physics2D::Instance().BodyChanged(gameObject());
}

void Rigidbody2D::Describe(script::Class<Rigidbody2D>& c) {
    c.Extends<Component>();
    // The numbers must match Rigidbody2D::BodyType.
    c.Enum("Dynamic", 0).Enum("Kinematic", 1).Enum("Static", 2);
    c.Field("bodyType", &Rigidbody2D::bodyType);
    c.Field("gravityScale", &Rigidbody2D::gravityScale);
}

}  // namespace host
