#pragma once

#include "host/core/Math.h"

#include <memory>

namespace host {

class Collider2D;
class GameObject;

// The 2D physics world: one Box2D world, stepped at each fixed step of the frame. Dynamic bodies move their
// objects; static and kinematic ones follow their objects. Contacts are told after the step.
class Physics2D {
public:
    static Physics2D& Instance();
    ~Physics2D();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    // The object's body takes the type of its rigidbody, or becomes static without one.
    void BodyChanged(GameObject& object);

private:
    Physics2D();
    void EnsureInstalled();
    void Step();

    struct State;
    std::unique_ptr<State> state_;
    uint64_t installedGeneration_ = ~uint64_t{0};
};

}  // namespace host
