/*
 * Mirrors enabled 2D colliders into a Box2D world, one body per object and one fixture per
 * collider, and carries movement and contacts back. Each step remakes fixtures whose inputs
 * changed, copies outside moves into the bodies, advances Box2D, writes dynamic bodies back to
 * their transforms, and then tells contacts. That order matters: the solver must see current
 * shapes and places, and handlers must run when Box2D is no longer stepping. All of it lives in
 * State, which is thrown away whole when the world's generation changes.
 */
#include "host/physics/Physics2D.h"

#include "host/core/Error.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"
#include "host/physics/Collider2D.h"
#include "host/physics/ContactHandlers.h"

#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <unordered_map>
#include <vector>

namespace host {

namespace {

// Solver passes per step: more make contacts stiffer and cost more time.
constexpr int32_t kVelocityIterations = 8;
constexpr int32_t kPositionIterations = 3;
constexpr float kGravity = -9.81f;

struct ContactEvent {
    Ref<Collider2D> a, b;
    bool begin = true;
    bool trigger = false;
};

// What a fixture was made from; a change remakes it at the next step.
struct ShapeKey {
    Vector2 offset{0.0f};
    Vector2 size{0.0f};
    Vector3 scale{1.0f};
    bool trigger = false;
    bool operator==(const ShapeKey&) const = default;
};

// Position and rotation are left out because they belong to the body. A circle's radius fills both
// parts of size, so one comparison serves both shapes.
ShapeKey KeyOf(const Collider2D& collider) {
    ShapeKey key{collider.offset, Vector2(0.0f), collider.gameObject().transform().lossyScale(), collider.isTrigger};
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        key.size = box->size;
    } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        key.size = Vector2(circle->radius);
    }
    return key;
}

// Reads back the pointer Add stored in the fixture; valid only while the collider lives.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Only records, because Box2D calls this while its world is locked and bodies and fixtures may not
// be created or destroyed. EndContact also comes outside a step, when Remove destroys a touching
// fixture; that event waits for the next telling.
class Listener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }
    std::vector<ContactEvent> events;

private:
    void Record(b2Contact* contact, bool begin) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        events.push_back(
            {Ref<Collider2D>(ColliderOf(a)), Ref<Collider2D>(ColliderOf(b)), begin, a->IsSensor() || b->IsSensor()});
    }
};

float ZAngle(const Transform& t) {
    return glm::radians(t.eulerAngles().z);
}

b2BodyType TypeOf(const GameObject& object) {
    const auto* rigidbody = object.GetComponent<Rigidbody2D>();
    if (!rigidbody || !rigidbody->enabled()) {
        return b2_staticBody;
    }
    switch (rigidbody->bodyType) {
        case Rigidbody2D::BodyType::Dynamic:
            return b2_dynamicBody;
        case Rigidbody2D::BodyType::Kinematic:
            return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static:
            break;
    }
    return b2_staticBody;
}

// Tells one side of a contact to every contact handler of its object.
void Tell(Collider2D& self, Collider2D& other, const ContactEvent& e) {
    for (auto* handler : self.gameObject().GetComponents<ContactHandler2D>()) {
        Guarded("physics contact", [&] {
            if (e.trigger) {
                e.begin ? handler->OnTriggerEnter2D(other) : handler->OnTriggerExit2D(other);
            } else {
                const Collision2D collision{Ref<Collider2D>(&other), Ref<GameObject>(&other.gameObject())};
                e.begin ? handler->OnCollisionEnter2D(collision) : handler->OnCollisionExit2D(collision);
            }
        });
    }
}

}  // namespace

struct Physics2D::State {
    struct Body {
        b2Body* body = nullptr;
        Ref<GameObject> owner;
        // Colliders on the body; it is destroyed when the last one goes.
        int32_t shapes = 0;
        Vector3 placed{0.0f};  // where the step last left the object
        float angle = 0.0f;
    };

    b2World world{b2Vec2(0.0f, kGravity)};
    Listener listener;
    std::unordered_map<int32_t, Body> bodies;  // by object id
    struct Fixture {
        b2Fixture* fixture = nullptr;
        ShapeKey key;
    };
    // Step reads through these keys, so a collider must be removed before it dies.
    std::unordered_map<Collider2D*, Fixture> fixtures;

    // Box2D keeps this address, so a State must stay where it was made; the unique_ptr sees to
    // that.
    State() { world.SetContactListener(&listener); }
};

Physics2D& Physics2D::Instance() {
    static Physics2D physics;
    physics.EnsureInstalled();
    return physics;
}

Physics2D::Physics2D() : state_(std::make_unique<State>()) {}
Physics2D::~Physics2D() = default;

void Physics2D::EnsureInstalled() {
    World& world = World::Instance();
    if (installedGeneration_ == world.generation()) {
        return;
    }
    installedGeneration_ = world.generation();
    state_ = std::make_unique<State>();  // bodies of the world before the reset
    world.AddPhaseHandler(Phase::Physics, [this] { Step(); });
}

// The object's first collider creates the body from the current transform and rigidbody; later
// ones join it. Adding a collider twice does nothing.
void Physics2D::Add(Collider2D& collider) {
    if (state_->fixtures.count(&collider)) {
        return;
    }
    GameObject& object = collider.gameObject();
    State::Body& entry = state_->bodies[object.GetInstanceID()];
    const Transform& t = object.transform();
    if (!entry.body) {
        b2BodyDef def;
        def.type = TypeOf(object);
        def.position.Set(t.position().x, t.position().y);
        def.angle = ZAngle(t);
        if (auto* rigidbody = object.GetComponent<Rigidbody2D>()) {
            def.gravityScale = rigidbody->gravityScale;
        }
        entry.body = state_->world.CreateBody(&def);
        entry.owner = &object;
        entry.placed = t.position();
        entry.angle = def.angle;
    }
    // Box2D bodies have no scale, so it is worked into the shape. Offsets keep its sign and sizes
    // do not: scale (-2, 1) turns offset (0.5, 0) into (-1, 0) and size (1, 2) into half extents 1
    // and 1.
    const Vector3 scale = t.lossyScale();
    const Vector2 offset = collider.offset * Vector2(scale);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (auto* b = dynamic_cast<BoxCollider2D*>(&collider)) {
        box.SetAsBox(std::fabs(b->size.x * scale.x) * 0.5f, std::fabs(b->size.y * scale.y) * 0.5f,
                     b2Vec2(offset.x, offset.y), 0.0f);
        def.shape = &box;
    } else if (auto* c = dynamic_cast<CircleCollider2D*>(&collider)) {
        circle.m_radius = c->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        circle.m_p.Set(offset.x, offset.y);
        def.shape = &circle;
    } else {
        return;
    }
    def.isSensor = collider.isTrigger;
    // Mass follows area: a 2 by 1 box weighs 2.
    def.density = 1.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    // CreateFixture copies the shape, so the locals above may go out of scope. The key is what
    // Step compares later.
    state_->fixtures[&collider] = {entry.body->CreateFixture(&def), KeyOf(collider)};
    ++entry.shapes;
}

void Physics2D::Remove(Collider2D& collider) {
    auto found = state_->fixtures.find(&collider);
    if (found == state_->fixtures.end()) {
        return;
    }
    b2Fixture* fixture = found->second.fixture;
    state_->fixtures.erase(found);
    // Read before the fixture is destroyed, since the pointer is dead afterwards.
    b2Body* body = fixture->GetBody();
    body->DestroyFixture(fixture);
    for (auto it = state_->bodies.begin(); it != state_->bodies.end(); ++it) {
        // The count drops only for the matching body: of two colliders, the first removal leaves 1
        // and keeps the body, the second destroys it.
        if (it->second.body == body && --it->second.shapes <= 0) {
            state_->world.DestroyBody(body);
            state_->bodies.erase(it);
            break;
        }
    }
}

void Physics2D::BodyChanged(GameObject& object) {
    auto found = state_->bodies.find(object.GetInstanceID());
    if (found != state_->bodies.end()) {
        found->second.body->SetType(TypeOf(object));
        if (auto* rigidbody = object.GetComponent<Rigidbody2D>()) {
            found->second.body->SetGravityScale(rigidbody->gravityScale);
        }
    }
}

void Physics2D::Step() {
    // Events can outlive the last body, when removing it ended a contact; they must still be told.
    if (state_->bodies.empty() && state_->listener.events.empty()) {
        return;
    }
    // Collected first, because Remove and Add change the map being walked. Remaking a shape that
    // is touching another ends that contact and, if they still touch, begins it again.
    std::vector<Collider2D*> changed;
    for (auto& [collider, fixture] : state_->fixtures) {
        if (!(KeyOf(*collider) == fixture.key)) {
            changed.push_back(collider);
        }
    }
    for (Collider2D* collider : changed) {
        Remove(*collider);
        Add(*collider);
    }
    for (auto& [id, entry] : state_->bodies) {
        if (!entry.owner) {
            continue;
        }
        const Transform& t = entry.owner->transform();
        // Objects moved by others (or that the physics does not move) take the physics along.
        if (entry.body->GetType() != b2_dynamicBody || t.position() != entry.placed || ZAngle(t) != entry.angle) {
            // The velocity is kept, so a dynamic body moved from outside goes on as before. It is
            // woken because a sleeping body would otherwise hang at its new place.
            entry.body->SetTransform(b2Vec2(t.position().x, t.position().y), ZAngle(t));
            entry.body->SetAwake(true);
        }
    }
    state_->world.Step(Time::fixedDeltaTime(), kVelocityIterations, kPositionIterations);
    for (auto& [id, entry] : state_->bodies) {
        if (!entry.owner || entry.body->GetType() != b2_dynamicBody) {
            continue;
        }
        Transform& t = entry.owner->transform();
        const b2Vec2 p = entry.body->GetPosition();
        const Vector3 euler = t.eulerAngles();
        // Box2D knows only x and y, so the object keeps its own depth and, below, its x and y
        // rotation.
        t.setPosition({p.x, p.y, t.position().z});
        t.setRotation(glm::quat(glm::radians(Vector3(euler.x, euler.y, glm::degrees(entry.body->GetAngle())))));
        // Read back from the transform, not from Box2D: the check before the step compares
        // exactly, and rounding on the way through the quaternion would otherwise look like an
        // outside move.
        entry.placed = t.position();
        entry.angle = ZAngle(t);
    }
    // Taken out before telling, since a handler that disables a collider can add events; those
    // wait for the next step. The clear is needed because a moved-from vector has no promised
    // contents.
    const std::vector<ContactEvent> events = std::move(state_->listener.events);
    state_->listener.events.clear();
    for (const ContactEvent& e : events) {
        if (e.a && e.b) {
            Tell(*e.a, *e.b, e);
        }
        // The first side's handlers may have destroyed either collider.
        if (e.a && e.b) {
            Tell(*e.b, *e.a, e);
        }
    }
}

}  // namespace host
