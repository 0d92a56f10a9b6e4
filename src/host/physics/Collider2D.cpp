#include "host/physics/Collider2D.h"

#include "host/graph/GameObject.h"
#include "host/physics/Physics2D.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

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

void BoxCollider2D::Describe(script::Class<BoxCollider2D>& c) {
    c.Extends<Collider2D>();
    c.Field("size", &BoxCollider2D::size);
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
