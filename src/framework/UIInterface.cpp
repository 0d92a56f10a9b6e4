#include "framework/UIInterface.h"

#include "host/core/Log.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"

host::GameObject* UIInterface::FindChild(host::Transform* parent, int32_t index) {
    return ResolveNode(parent, NodeResolveMode::IndexBased, index, {});
}

host::GameObject* UIInterface::FindChild(host::Transform* parent, const std::string& name) {
    return ResolveNode(parent, NodeResolveMode::NameBased, 0, name);
}

host::GameObject* UIInterface::FindChild(host::Transform* parent, const std::string& name,
                                         const host::GameObject* templateObject) {
    host::Transform* found = parent ? parent->Find(name) : nullptr;
    return found ? &found->gameObject() : AddChild(parent, templateObject, name);
}

host::GameObject* UIInterface::ResolveNode(host::Transform* root, NodeResolveMode mode, int32_t index,
                                           const std::string& name) {
    host::Transform* found = nullptr;
    if (root && mode == NodeResolveMode::NameBased) {
        found = root->Find(name);
    } else if (root && index >= 0 && index < root->childCount()) {
        found = root->GetChild(index);
    }
    if (!found) {
        if (mode == NodeResolveMode::NameBased) {
            host::LogError("Can't find child by name: {}", name);
        } else {
            host::LogError("Can't find child by index :{}", index);
        }
        return nullptr;
    }
    return &found->gameObject();
}

host::GameObject* UIInterface::AddChild(host::Transform* parent, const host::GameObject* templateObject,
                                        const std::string& name) {
    if (!templateObject) {
        return nullptr;
    }
    host::GameObject* instance = host::World::Instance().Instantiate(*templateObject);
    instance->transform().setPosition(glm::vec3(0.0f));
    instance->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!name.empty()) {
        instance->setName(name);
    }
    if (parent) {
        instance->SetActive(true);
        instance->setLayer(parent->gameObject().layer());
        instance->transform().SetParent(parent, false);
    }
    return instance;
}

host::GameObject* UIInterface::AddChildMtp(host::Transform* parent, int32_t index,
                                           const host::GameObject* templateObject, const std::string& name) {
    host::GameObject* child = nullptr;
    if (parent && index >= 0 && index < parent->childCount()) {
        child = &parent->GetChild(index)->gameObject();
    } else {
        child = AddChild(parent, templateObject, name);
    }
    if (child && !child->activeSelf()) {
        child->SetActive(true);
    }
    return child;
}

void UIInterface::HideSpareChild(host::Transform* parent, int32_t startIndex) {
    if (!parent) {
        return;
    }
    for (int32_t i = std::max(startIndex, 0); i < parent->childCount(); ++i) {
        parent->GetChild(i)->gameObject().SetActive(false);
    }
}

void UIInterface::LogMissingComponent(const std::string& name) {
    host::LogError("Can't get correct Component by name: {}", name);
}
