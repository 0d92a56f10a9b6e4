#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"

namespace host {

namespace script {
template <typename T>
class Class;
}

// A 3D shape of its object: contacts are overlaps, tested at each fixed step between pairs of which at least one
// object carries a `Rigidbody`. Boxes are axis-aligned in the world; sizes follow the object's scale.
class Collider : public Component {
public:
    Vector3 center{0.0f};
    bool isTrigger = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(script::Class<Collider>& c);
};

class BoxCollider : public Collider {
public:
    Vector3 size{1.0f};
    static void Describe(script::Class<BoxCollider>& c);
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    static void Describe(script::Class<SphereCollider>& c);
};

// Marks its object as one that moves, so that its colliders' overlaps are told.
class Rigidbody : public Component {
public:
    bool isKinematic = false;
    static void Describe(script::Class<Rigidbody>& c);
};

}  // namespace host
