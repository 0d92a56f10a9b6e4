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
std::vector<BoxCollider2D*>& EnabledBoxes() {
    static std::vector<BoxCollider2D*> boxes;
    return boxes;
}
}  // namespace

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

bool BoxCollider2D::OverlapPoint(const Vector3& world) const {
    const Vector3 local = transform().InverseTransformPoint(world);
    const Vector2 d = Vector2(local) - offset;
    return std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f;
}

void BoxCollider2D::Describe(script::Class<BoxCollider2D>& c) {
    c.Extends<Collider2D>();
    c.Field("size", &BoxCollider2D::size);
    c.Method("OverlapPoint", &BoxCollider2D::OverlapPoint);
}

void CircleCollider2D::Describe(script::Class<CircleCollider2D>& c) {
    c.Extends<Collider2D>();
    c.Field("radius", &CircleCollider2D::radius);
}

void Rigidbody2D::OnEnable() {
    Physics2D::Instance().BodyChanged(gameObject());
}

void Rigidbody2D::OnDisable() {
    Physics2D::Instance().BodyChanged(gameObject());
}

void Rigidbody2D::Describe(script::Class<Rigidbody2D>& c) {
    c.Extends<Component>();
    c.Enum("Dynamic", 0).Enum("Kinematic", 1).Enum("Static", 2);
    c.Field("bodyType", &Rigidbody2D::bodyType);
    c.Field("gravityScale", &Rigidbody2D::gravityScale);
}

}  // namespace host
