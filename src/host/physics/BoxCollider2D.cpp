/*
 * Keeps a list of the box colliders that are enabled and tests points against a box in its own
 * local space. OnEnable adds to the list; OnDisable and the destructor take out.
 */
#include "host/physics/BoxCollider2D.h"

#include "host/graph/Transform.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
std::vector<BoxCollider2D*>& Enabled() {
    static std::vector<BoxCollider2D*> colliders;
    return colliders;
}
}  // namespace

// This is the live list, so enabling or disabling a box while looping over it invalidates the
// iterators.
const std::vector<BoxCollider2D*>& BoxCollider2D::all() {
    return Enabled();
}

BoxCollider2D::~BoxCollider2D() {
    std::erase(Enabled(), this);
}

void BoxCollider2D::OnEnable() {
    Enabled().push_back(this);
}

void BoxCollider2D::OnDisable() {
    std::erase(Enabled(), this);
}

bool BoxCollider2D::OverlapPoint(const glm::vec3& world) const {
    // Testing in local space lets the box turn and scale with its transform. Edges count as
    // inside: size (2, 1) with offset (0.5, 0) spans x from -0.5 to 1.5.
    const glm::vec3 local = transform().InverseTransformPoint(world);
    const glm::vec2 d = glm::vec2(local) - offset;
    return std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f;
}

void BoxCollider2D::Describe(script::Class<BoxCollider2D>& c) {
    c.Extends<Component>();
    c.Field("size", &BoxCollider2D::size);
    c.Field("offset", &BoxCollider2D::offset);
    c.Method("OverlapPoint", &BoxCollider2D::OverlapPoint);
}

}  // namespace host
