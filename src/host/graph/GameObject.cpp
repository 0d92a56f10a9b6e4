/*
 * Builds scene objects, holds their components and spreads active state down the hierarchy.
 * SetActive works out the parent's state and hands it to UpdateActiveInHierarchy, which tells the
 * world about the components and then recurses into the children. Attach follows the same rule for
 * a component added later: the world hears of it at once only when the object is already active.
 */
#include "host/graph/GameObject.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/graph/ClassInfo.h"
#include "host/graph/World.h"

namespace host {

Ref<GameObject> GameObject::Create(std::string name, Transform* parent, bool rect) {
    return World::Instance().CreateObject(std::move(name), parent, rect);
}

GameObject::GameObject(std::string name, bool rect) {
    setName(std::move(name));
    std::unique_ptr<Component> transform;
    if (rect) {
        if (const ClassInfo* rectClass = ClassRegistry::Instance().Find("RectTransform")) {
            transform = rectClass->Create();
        }
    }
    // Reached for plain objects, and also when no RectTransform could be made, so an object is not
    // left without a transform.
    if (!transform) {
        transform = std::make_unique<Transform>();
    }
    transform_ = static_cast<Transform*>(transform.get());
    transform->gameObject_ = this;
    // The transform does not go through Attach, so it is marked awake by hand; being pushed first,
    // it takes index 0.
    transform->awoken_ = true;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    // A root object counts as having an active parent only while it belongs to a scene. Under an
    // inactive parent, SetActive(true) changes activeSelf_ alone.
    UpdateActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : scene_ != nullptr);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && activeSelf_ && !destroyPending_;
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    World& world = World::Instance();
    // Hooks may add components or children, so walk by index and re-read the sizes.
    if (active) {
        for (size_t i = 0; i < components_.size(); ++i) {
            // A hook of an earlier component may have switched this object off again; the rest
            // must then not be activated.
            if (activeInHierarchy_) {
                world.Activated(*components_[i]);
            }
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            world.Deactivated(*components_[i]);
            // Stopped after the deactivation, so that routines started during it end too.
            world.routines().StopAll(components_[i].get());
        }
    }
    const auto& children = transform_->children();
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->gameObject().UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        World::Instance().Activated(*raw);
    }
    return raw;
}

Component* GameObject::AddComponent(const ClassInfo& type) {
    auto component = type.Create();
    if (!component) {
        // Fail does not return, so Attach, which dereferences its argument, gets no null from
        // here.
        Fail("{} is not a component class that can be added", type.name());
    }
    return Attach(std::move(component));
}

Component* GameObject::GetComponent(const ClassInfo& type) const {
    for (const auto& c : components_) {
        if (!c->destroyPending() && c->GetClass().IsA(type)) {
            return c.get();
        }
    }
    return nullptr;
}

void GameObject::RemoveComponent(Component* component) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == component) {
            components_.erase(it);
            return;
        }
    }
}

bool GameObject::SendMessage(std::string_view method, const std::string& argument) {
    bool handled = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (const auto* handler = c->GetClass().FindMessage(method)) {
            // Set before the call, so a handler that throws still counts as a receiver.
            handled = true;
            Guarded(fmt::format("{}.{}", c->GetClass().name(), method), [&] { (*handler)(*c, argument); });
        }
    }
    if (!handled) {
        LogWarning("SendMessage {} has no receiver on {}", method, name());
    }
    return handled;
}

}  // namespace host
