#pragma once

#include "host/graph/Object.h"

namespace host {

class Collider;
class Collider2D;
class GameObject;

// What a contact tells each side: the other collider and its scene object.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<GameObject> gameObject;
};

struct Collision {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
};

// Components that hear of 2D contacts of their object's colliders derive from this; the physics step calls every
// such component of both objects, after the step. A trigger (sensor) contact calls the trigger operations.
class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

// The same for 3D colliders, whose contacts are overlaps of boxes and spheres; only beginnings are told.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
};

}  // namespace host
