/*
 * Puts 3D colliders on the list that Overlap3D tests at each fixed step while they are enabled,
 * and gives scripts the fields of the 3D collider and rigidbody classes.
 */
#include "host/physics/Collider.h"

#include "host/physics/Overlap3D.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

namespace host {

void Collider::OnEnable() {
    Overlap3D::Instance().Add(*this);
}

void Collider::OnDisable() {
    Overlap3D::Instance().Remove(*this);
}

// Overlap3D keeps raw pointers, so a collider must be off its list before it dies; removing one
// that is no longer listed does nothing.
void Collider::OnDestroy() {
    Overlap3D::Instance().Remove(*this);
}

void Collider::Describe(script::Class<Collider>& c) {
    c.Extends<Component>();
    c.Field("center", &Collider::center);
    c.Field("isTrigger", &Collider::isTrigger);
}

void BoxCollider::Describe(script::Class<BoxCollider>& c) {
    c.Extends<Collider>();
    c.Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(script::Class<SphereCollider>& c) {
    c.Extends<Collider>();
    c.Field("radius", &SphereCollider::radius);
}

void Rigidbody::Describe(script::Class<Rigidbody>& c) {
    c.Extends<Component>();
    c.Field("isKinematic", &Rigidbody::isKinematic);
}

}  // namespace host
