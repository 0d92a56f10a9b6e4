/*
 * Finds overlapping pairs of 3D colliders by testing each pair at every physics step, and tells
 * both sides when an overlap begins. Colliders enter and leave through Add and Remove; Step
 * compares this step's pairs with those in touching_, so a lasting overlap is told once. Telling
 * waits until the pair loop is done, because handlers may enable or disable colliders and so
 * change the list being walked.
 */
#include "host/physics/Overlap3D.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"
#include "host/physics/Collider.h"
#include "host/physics/ContactHandlers.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// A collider placed in the world: a box (half extents) or a sphere (radius).
struct Shape {
    Vector3 centre{0.0f};
    Vector3 half{0.0f};
    float radius = -1.0f;  // negative for a box
};

// Rotation is left out. The centre shifts by the signed scale, while extents use its absolute
// value: scale (-2, 1, 1) with center (1, 0, 0) and size 1 puts the box 2 to the left, with half
// extents (1, 0.5, 0.5).
Shape Place(const Collider& collider) {
    const Transform& t = collider.gameObject().transform();
    const Vector3 scale = glm::abs(t.lossyScale());
    Shape s;
    s.centre = t.position() + collider.center * t.lossyScale();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        s.half = glm::abs(box->size) * scale * 0.5f;
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // The largest axis scale keeps it a sphere: radius 0.5 at scale (1, 3, 2) becomes 1.5.
        s.radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
    }
    return s;
}

// Touching counts as overlap in all three cases.
bool Overlap(const Shape& a, const Shape& b) {
    if (a.radius < 0.0f && b.radius < 0.0f) {
        const Vector3 d = glm::abs(a.centre - b.centre);
        return d.x <= a.half.x + b.half.x && d.y <= a.half.y + b.half.y && d.z <= a.half.z + b.half.z;
    }
    if (a.radius >= 0.0f && b.radius >= 0.0f) {
        return glm::distance(a.centre, b.centre) <= a.radius + b.radius;
    }
    const Shape& box = a.radius < 0.0f ? a : b;
    const Shape& sphere = a.radius < 0.0f ? b : a;
    // The box point nearest the sphere's centre decides. For a box at 0 with half extents 1 and a
    // sphere at (3, 0, 0) of radius 2, it is (1, 0, 0), at distance 2, so they touch. A centre
    // inside the box gives distance 0.
    const Vector3 nearest = glm::clamp(sphere.centre, box.centre - box.half, box.centre + box.half);
    return glm::distance(nearest, sphere.centre) <= sphere.radius;
}

bool Moves(const Collider& collider) {
    return collider.gameObject().GetComponent<Rigidbody>() != nullptr;
}

void Tell(Collider& self, Collider& other, bool trigger) {
    for (auto* handler : self.gameObject().GetComponents<ContactHandler>()) {
        Guarded("physics contact", [&] {
            if (trigger) {
                handler->OnTriggerEnter(other);
            } else {
                handler->OnCollisionEnter(Collision{Ref<Collider>(&other), Ref<GameObject>(&other.gameObject())});
            }
        });
    }
}

}  // namespace

Overlap3D& Overlap3D::Instance() {
    static Overlap3D overlaps;
    overlaps.EnsureInstalled();
    return overlaps;
}

// Runs at each Instance() call. A new world generation drops the colliders and pairs of the old
// one and hooks Step into the new world, once per generation.
void Overlap3D::EnsureInstalled() {
    World& world = World::Instance();
    if (installedGeneration_ == world.generation()) {
        return;
    }
    installedGeneration_ = world.generation();
    colliders_.clear();
    touching_.clear();
    world.AddPhaseHandler(Phase::Physics, [this] { Step(); });
}

void Overlap3D::Add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
        colliders_.push_back(&collider);
    }
}

void Overlap3D::Remove(Collider& collider) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    const int32_t id = collider.GetInstanceID();
    // Forgetting its pairs lets a collider that is enabled again while still overlapping begin a
    // new contact.
    for (auto it = touching_.begin(); it != touching_.end();) {
        it = (it->first == id || it->second == id) ? touching_.erase(it) : std::next(it);
    }
}

void Overlap3D::Step() {
    struct Began {
        Ref<Collider> a, b;
        bool trigger;
    };
    std::vector<Began> began;
    std::set<std::pair<int32_t, int32_t>> now;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider& a = *colliders_[i];
            Collider& b = *colliders_[j];
            if (&a.gameObject() == &b.gameObject() || (!Moves(a) && !Moves(b)) || !Overlap(Place(a), Place(b))) {
                continue;
            }
            // Ordered ids make the key independent of list order: 7 and 3 give (3, 7). Keep the
            // explicit type, since std::minmax returns a pair of references.
            const std::pair<int32_t, int32_t> key = std::minmax(a.GetInstanceID(), b.GetInstanceID());
            now.insert(key);
            if (!touching_.count(key)) {
                began.push_back({Ref<Collider>(&a), Ref<Collider>(&b), a.isTrigger || b.isTrigger});
            }
        }
    }
    // Stored before the handlers run, so that a Remove from inside one edits the new set and is
    // not overwritten. Pairs that ended simply drop out here.
    touching_ = std::move(now);
    for (const Began& e : began) {
        if (e.a && e.b) {
            Tell(*e.a, *e.b, e.trigger);
        }
        // Tested again, because the first side's handlers may have destroyed either collider.
        if (e.a && e.b) {
            Tell(*e.b, *e.a, e.trigger);
        }
    }
}

}  // namespace host
