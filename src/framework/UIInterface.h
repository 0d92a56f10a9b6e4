#pragma once

#include <string>

namespace host {
class GameObject;
class Transform;
}  // namespace host

// Finding, creating, reusing and hiding child scene objects. Lookups that find nothing log an error and answer
// null.
class UIInterface {
public:
    enum class NodeResolveMode { IndexBased = 0, NameBased = 1 };

    static host::GameObject* FindChild(host::Transform* parent, int32_t index);
    static host::GameObject* FindChild(host::Transform* parent, const std::string& name);
    static host::GameObject* FindChild(host::Transform* parent, const std::string& name,
                                       const host::GameObject* templateObject);
    static host::GameObject* ResolveNode(host::Transform* root, NodeResolveMode mode, int32_t index,
                                         const std::string& name);
    // An instance of the template, at the parent's origin as its last child.
    static host::GameObject* AddChild(host::Transform* parent, const host::GameObject* templateObject,
                                      const std::string& name);
    // The child at the index, or a new one appended; active either way.
    static host::GameObject* AddChildMtp(host::Transform* parent, int32_t index, const host::GameObject* templateObject,
                                         const std::string& name);
    static void HideSpareChild(host::Transform* parent, int32_t startIndex);
    template <typename T>
    static T* GetChild(host::Transform* parent, const std::string& name);

private:
    static void LogMissingComponent(const std::string& name);
};

#include "host/graph/GameObject.h"

template <typename T>
T* UIInterface::GetChild(host::Transform* parent, const std::string& name) {
    host::Transform* found = parent ? parent->Find(name) : nullptr;
    T* component = found ? found->gameObject().GetComponent<T>() : nullptr;
    if (!component) {
        LogMissingComponent(name);
    }
    return component;
}
