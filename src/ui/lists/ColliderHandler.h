#pragma once

#include "host/graph/Component.h"
#include "host/physics/ContactHandlers.h"
#include "host/script/Function.h"

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// Tells a script function of its object's contacts, with the other object's name: 3D collisions and triggers by
// name alone, 2D ones with 1 when they begin and 2 when they end.
class ColliderHandler : public host::Component, public host::ContactHandler, public host::ContactHandler2D {
public:
    void SetLuaFunction(host::script::Function lua);

    void OnCollisionEnter(const host::Collision& collision) override;
    void OnTriggerEnter(host::Collider& other) override;
    void OnCollisionEnter2D(const host::Collision2D& collision) override;
    void OnCollisionExit2D(const host::Collision2D& collision) override;
    void OnTriggerEnter2D(host::Collider2D& other) override;
    void OnTriggerExit2D(host::Collider2D& other) override;
    void OnDestroy() override;

    static void Describe(host::script::Class<ColliderHandler>& c);

private:
    template <typename... Args>
    void Tell(Args&&... args) const;

    host::script::Function luaFunction;
};

}  // namespace ui
