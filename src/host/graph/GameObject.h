/*
 * Defines the scene object, which owns its components through unique pointers and finds them by
 * type. Construction is private, so objects come from Create, which goes through the world.
 * Lookups by C++ type use dynamic_cast and those by ClassInfo use the class description; both pass
 * over components waiting for destruction. The searches through children and parents build on the
 * single-object lookups and sit below the class, where Transform is fully defined.
 */
#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Scene;
class Transform;

// A scene object: a transform, components in order, a tag and a layer, and an active switch.
class GameObject final : public Object {
public:
    // New objects go to the active scene, or under `parent`. `rect` gives the object a rect transform.
    static Ref<GameObject> Create(std::string name = "GameObject", Transform* parent = nullptr, bool rect = false);

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int32_t layer() const { return layer_; }
    void setLayer(int32_t layer) { layer_ = layer; }

    const ClassInfo& GetClass() const override;

    // Components, in the order they were added (the transform first).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Makes the component straight from its C++ type, without a ClassInfo. On an active object the
    // world is told of it before the pointer is returned.
    template <typename T>
    T* AddComponent() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    Component* AddComponent(const ClassInfo& type);
    Component* Attach(std::unique_ptr<Component> component);

    Component* GetComponent(const ClassInfo& type) const;
    // T may also be an interface that some component implements, since the test is a dynamic_cast.
    // The first match in adding order wins.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyPending()) {
                return match;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyPending()) {
                found.push_back(match);
            }
        }
        return found;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Calls a method of one text argument, by name, on every component that has it.
    bool SendMessage(std::string_view method, const std::string& argument = {});

private:
    friend class World;
    friend class Transform;

    GameObject(std::string name, bool rect);
    void UpdateActiveInHierarchy(bool parentActive);
    void RemoveComponent(Component* component);

    // Points at the transform that components_ owns.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    // Starts false while activeSelf_ starts true, so the first update with an active parent counts
    // as a change and activates the components.
    bool activeInHierarchy_ = false;
};

}  // namespace host

#include "host/graph/Transform.h"

namespace host {

// Depth first, this object before its children: a match below the first child is returned ahead of
// one on the second child. Unless inactive objects are included, an inactive one ends the search
// of its whole branch.
template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (int32_t i = 0; i < transform_->childCount(); ++i) {
        if (T* found = transform_->GetChild(i)->gameObject().template GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

// Same order and pruning as the single search, but one vector collects the matches of the whole
// walk. The std::function gives the lambda a name by which it can call itself.
template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    std::function<void(const GameObject&)> walk = [&](const GameObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) {
            return;
        }
        for (T* c : object.GetComponents<T>()) {
            found.push_back(c);
        }
        for (int32_t i = 0; i < object.transform().childCount(); ++i) {
            walk(object.transform().GetChild(i)->gameObject());
        }
    };
    walk(*this);
    return found;
}

// Begins with this object itself and returns the nearest match on the way up. Active state is not
// tested.
template <typename T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent()) {
        if (T* found = t->gameObject().template GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace host
