/*
 * Reports physics contacts to a single script function by the name of the other object. The 2D
 * callbacks add 1 for a beginning and 2 for an end, while the others report entry only and pass
 * the name alone. All calls go through Tell, which does nothing while no function is set.
 */
#include "ui/lists/ColliderHandler.h"

#include "host/graph/GameObject.h"
#include "host/physics/Collider.h"
#include "host/physics/Collider2D.h"
#include "host/script/Class.h"

namespace ui {

namespace {
constexpr int32_t kBegan = 1;
constexpr int32_t kEnded = 2;
}  // namespace

void ColliderHandler::SetLuaFunction(host::script::Function lua) {
    // The previous function is released before the new one takes its place, so one listener is
    // held at a time.
    luaFunction.Release();
    luaFunction = std::move(lua);
}

template <typename... Args>
void ColliderHandler::Tell(Args&&... args) const {
    if (luaFunction) {
        luaFunction.Call(std::forward<Args>(args)...);
    }
}

void ColliderHandler::OnCollisionEnter(const host::Collision& collision) {
    // A collision may carry no object; without a name to report it is dropped.
    if (collision.gameObject) {
        Tell(collision.gameObject->name());
    }
}

void ColliderHandler::OnTriggerEnter(host::Collider& other) {
    Tell(other.gameObject().name());
}

void ColliderHandler::OnCollisionEnter2D(const host::Collision2D& collision) {
    if (collision.gameObject) {
        Tell(collision.gameObject->name(), kBegan);
    }
}

void ColliderHandler::OnCollisionExit2D(const host::Collision2D& collision) {
    if (collision.gameObject) {
        Tell(collision.gameObject->name(), kEnded);
    }
}

void ColliderHandler::OnTriggerEnter2D(host::Collider2D& other) {
    Tell(other.gameObject().name(), kBegan);
}

void ColliderHandler::OnTriggerExit2D(host::Collider2D& other) {
    Tell(other.gameObject().name(), kEnded);
}

void ColliderHandler::OnDestroy() {
    luaFunction.Release();
}

void ColliderHandler::Describe(host::script::Class<ColliderHandler>& c) {
    c.Extends<host::Component>();
    c.Method("SetLuaFunction", &ColliderHandler::SetLuaFunction);
}

}  // namespace ui
