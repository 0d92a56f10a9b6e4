/*
 * Keeps an object's local position, rotation and scale and its place in the hierarchy, and derives
 * world values from them. World setters convert to local values and go through the local setters,
 * which end in MarkChanged. That marks the cached world matrices of the transform and its
 * descendants as out of date and tells their components; localToWorldMatrix rebuilds a matrix when
 * it is next read. Sibling order lives in the parent's child list, or in a list held by World for
 * objects without a parent.
 */
#include "host/graph/Transform.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>

namespace host {

namespace {

// Brings negative angles into the range from 0 to 360, so -30 degrees reads as 330. Angles set
// through the Euler setters may therefore read back as different numbers for the same rotation.
glm::vec3 QuatToEulerDegrees(const glm::quat& q) {
    glm::vec3 degrees = glm::degrees(glm::eulerAngles(q));
    for (int i = 0; i < 3; ++i) {
        if (degrees[i] < 0.0f) {
            degrees[i] += 360.0f;
        }
    }
    return degrees;
}

glm::quat EulerDegreesToQuat(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}

}  // namespace

Transform::Transform() {
    SetBehaviour(false);
}

Transform* Transform::GetChild(int32_t index) const {
    // With three children the valid indices are 0 to 2. The negative check must come before the
    // cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= childCount()) {
        Fail("child index {} out of range (0..{}) on {}", index, childCount() - 1, gameObject().name());
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return t;
}

int32_t Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : World::Instance().RootsOf(gameObject());
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // Answers 0 both for the first sibling and for a transform that is not in the list.
    return it == siblings.end() ? 0 : static_cast<int32_t>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
    auto& siblings = parent_ ? parent_->children_ : World::Instance().RootsOf(gameObject());
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) {
        return;
    }
    siblings.erase(it);
    // The index counts positions in the list without this transform. Moving A to 2 in A, B, C, D
    // first leaves B, C, D and then gives B, C, A, D. Clamping to the shortened size is also what
    // lets SetAsLastSibling pass INT32_MAX.
    index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    if (parent_) {
        parent_->gameObject().transform().NotifyChildrenChanged();
    }
    MarkChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(INT32_MAX);
}

void Transform::NotifyChildrenChanged() {
    for (const auto& c : gameObject().components()) {
        Guarded("OnTransformChildrenChanged", [&] { c->OnTransformChildrenChanged(); });
    }
}

void Transform::DetachChildren() {
    // SetParent takes the child out of children_ through DetachFromParent, which is what ends this
    // loop.
    while (!children_.empty()) {
        children_.back()->SetParent(nullptr, true);
    }
}

// A transform counts as a child of itself, and SetParent relies on this to refuse a transform as
// its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// Follows the first live child of each name and does not go back: if two children are called "Row"
// and only the second has an "Icon", "Row/Icon" finds nothing. An empty path gives this transform,
// and a trailing slash changes nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == part && !child->gameObject().destroyPending()) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

// Searches depth first, so a match deep below the first child wins over a direct child further on.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject().name() == name) {
            return child;
        }
        if (Transform* found = child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent && parent->IsChildOf(*this)) {
        Fail("cannot put {} under its own descendant {}", gameObject().name(), parent->gameObject().name());
    }
    // Copied by value before the links change, since the cached matrix is rebuilt for the new
    // parent further down.
    const glm::mat4 world = localToWorldMatrix();
    Transform* oldParent = parent_;
    DetachFromParent();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    }
    World::Instance().Reparented(gameObject(), oldParent, parent);
    if (worldPositionStays) {
        // With a parent at x = 4, neither turned nor scaled, a transform at world x = 10 gets
        // local x = 6.
        const glm::mat4 local = parent ? glm::inverse(parent->localToWorldMatrix()) * world : world;
        glm::vec3 scale, translation, skew;
        glm::vec4 perspective;
        glm::quat rotation;
        // If the matrix cannot be taken apart, as with a scale of zero, the local values stay as
        // they were. Skew and perspective are dropped because the local fields cannot hold them.
        if (glm::decompose(local, scale, rotation, translation, skew, perspective)) {
            localPosition_ = translation;
            localRotation_ = rotation;
            localScale_ = scale;
            // A rectangle's place is also offset by its anchor in the new parent, which the position leaves out.
            localPosition_ = translation - (glm::vec3(LocalMatrix()[3]) - localPosition_);
        }
    }
    // The matrices are marked before the callbacks below, so that handlers reading world values
    // get those under the new parent.
    MarkChanged();
    for (const auto& c : gameObject().components()) {
        Guarded("OnTransformParentChanged", [&] { c->OnTransformParentChanged(); });
    }
    if (oldParent) {
        oldParent->NotifyChildrenChanged();
    }
    if (parent) {
        parent->NotifyChildrenChanged();
    }
    gameObject().UpdateActiveInHierarchy(!parent || parent->gameObject().activeInHierarchy());
}

// Only unlinks the two transforms. Telling World, marking matrices and notifying components is
// left to the caller, as SetParent does.
void Transform::DetachFromParent() {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::setLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkChanged();
}

void Transform::setLocalRotation(const glm::quat& rotation) {
    localRotation_ = rotation;
    MarkChanged();
}

void Transform::setLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkChanged();
}

glm::vec3 Transform::localEulerAngles() const {
    return QuatToEulerDegrees(localRotation_);
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(EulerDegreesToQuat(degrees));
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::setPosition(const glm::vec3& position) {
    // The point is first brought into the parent's space. Then whatever LocalMatrix adds beyond
    // localPosition_ is taken off, so that position() gives back the requested point.
    setLocalPosition(parent_ ? parent_->InverseTransformPoint(position) - (glm::vec3(LocalMatrix()[3]) - localPosition_)
                             : position - (glm::vec3(LocalMatrix()[3]) - localPosition_));
}

// Multiplies the rotations up the chain instead of reading them from the world matrix, where scale
// is mixed in.
glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const glm::quat& rotation) {
    // Undoes the parent's rotation first: under a parent turned 90 degrees about y, a requested
    // 120 about y is stored as 30.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEulerDegrees(rotation());
}

void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(EulerDegreesToQuat(degrees));
}

// Multiplies scales axis by axis and ignores rotations, so under a turned parent with unequal
// scales the result is only an approximation.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

// Each call multiplies on the right, so a point is scaled first, then rotated, then moved.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

const glm::mat4& Transform::localToWorldMatrix() const {
    // A clean flag can be relied on only because MarkChanged also marks all descendants. Code that
    // changes a local field or parent_ must therefore call it, or this returns an old matrix.
    if (worldDirty_) {
        world_ = parent_ ? parent_->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
        worldDirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

// Applies rotation alone, so the length of the direction is kept and neither position nor scale
// plays a part.
glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return rotation() * direction;
}

void Transform::Translate(const glm::vec3& delta, bool relativeToSelf) {
    setPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& degrees) {
    // The new turn is multiplied on the right, so it goes about the transform's own axes as they
    // stand now, not the parent's.
    setLocalRotation(localRotation_ * EulerDegreesToQuat(degrees));
}

void Transform::MarkChanged() {
    ++version_;
    // Set before NotifyChanged, so a component that reads this transform's world matrix in its
    // handler gets a rebuilt one.
    worldDirty_ = true;
    NotifyChanged();
    for (Transform* child : children_) {
        child->MarkChanged();
    }
}

void Transform::NotifyChanged() {
    // A transform can change before it belongs to an object, and then there are no components to
    // tell.
    if (!attached()) {
        return;
    }
    for (const auto& c : gameObject().components()) {
        c->OnTransformChanged();
    }
}

}  // namespace host
