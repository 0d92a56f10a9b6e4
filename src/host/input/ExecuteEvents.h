#pragma once

#include "host/core/Error.h"
#include "host/graph/ClassInfo.h"
#include "host/graph/GameObject.h"
#include "host/input/EventHandlers.h"

#include <string>
#include <vector>

namespace host::events {

// The enabled components of `object` that handle H, in component order.
template <typename H>
std::vector<std::pair<Ref<Component>, H*>> HandlersOf(const GameObject& object) {
    std::vector<std::pair<Ref<Component>, H*>> found;
    if (!object.activeInHierarchy()) {
        return found;
    }
    for (const auto& c : object.components()) {
        if (c->destroyPending() || !c->isActiveAndEnabled()) {
            continue;
        }
        if (H* handler = dynamic_cast<H*>(c.get())) {
            found.emplace_back(Ref<Component>(c.get()), handler);
        }
    }
    return found;
}

template <typename H>
bool HasHandler(const GameObject& object) {
    return !HandlersOf<H>(object).empty();
}

// Calls every handler of `object`, in component order, each inside a guard. A handler that destroys another
// one, or the object, stops the calls to what has gone. Answers whether there was a handler.
template <typename H>
bool Execute(GameObject* object, typename H::Data& data) {
    if (!object) {
        return false;
    }
    const Ref<GameObject> keep(object);
    const auto handlers = HandlersOf<H>(*object);
    for (const auto& [ref, handler] : handlers) {
        if (!ref || !keep) {
            continue;
        }
        data.used = false;
        Guarded(ref->GetClass().name() + "." + H::kEvent, [&data, target = handler] { H::Deliver(*target, data); });
    }
    return !handlers.empty();
}

// The nearest object from `object` up to the root that handles H, or null.
template <typename H>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        if (HasHandler<H>(t->gameObject())) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

// Delivers to the nearest handler at or above `object`; answers the object that handled it, or null.
template <typename H>
GameObject* ExecuteHierarchy(GameObject* object, typename H::Data& data) {
    GameObject* target = GetEventHandler<H>(object);
    Execute<H>(target, data);
    return target;
}

}  // namespace host::events
