#pragma once

#include "host/graph/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace host {

namespace script {
template <typename T>
class Class;
}

// Position, rotation and scale relative to the parent; children in sibling order, which is also draw and hit
// order. World values are computed on demand and cached until something above changes.
class Transform : public Component {
public:
    Transform();

    Transform* parent() const { return parent_; }
    // Moves the object under `parent` (or to the scene root). With `worldPositionStays` the object keeps its
    // world placement; otherwise it keeps its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
    Transform* GetChild(int32_t index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    bool IsChildOf(const Transform& ancestor) const;

    // Names separated by "/", each a direct child; inactive children count.
    Transform* Find(std::string_view path) const;
    // The first descendant of that name, depth first.
    Transform* FindDeep(std::string_view name) const;

    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& position);
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& rotation);
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& scale);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void setRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    void Translate(const glm::vec3& delta, bool relativeToSelf = true);
    void Rotate(const glm::vec3& degrees);

    const ClassInfo& GetClass() const override;
    static void Describe(script::Class<Transform>& c);

    // Bumped whenever the world matrix of this transform may have changed.
    uint32_t version() const { return version_; }
    // Saved fields loaded straight into the members (by a template) leave what was computed from them stale.
    void FieldsLoaded() { MarkChanged(); }

protected:
    // The local matrix; a rect transform adds its anchored offset.
    virtual glm::mat4 LocalMatrix() const;
    void MarkChanged();

private:
    friend class GameObject;
    friend class World;

    void DetachFromParent();
    void NotifyChanged();
    void NotifyChildrenChanged();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    uint32_t version_ = 0;
};

}  // namespace host
