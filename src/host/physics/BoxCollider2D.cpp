#include "host/physics/BoxCollider2D.h"

#include "host/graph/Transform.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <cmath>

namespace host {

bool BoxCollider2D::OverlapPoint(const glm::vec3& world) const {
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
