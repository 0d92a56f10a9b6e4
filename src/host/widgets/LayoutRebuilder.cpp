/*
 * Queues layout roots as changes come in and lays them out when the canvas update runs its layout
 * pass. Each rebuild gathers sizes from the leaves up and then places rectangles from the root
 * down, first for widths and then for heights, so a height may depend on a width that is already
 * final.
 */
#include "host/widgets/LayoutRebuilder.h"

#include "host/graph/GameObject.h"

#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutSource.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>

namespace host {

namespace {

template <typename T>
std::vector<T*> Enabled(const GameObject& object) {
    std::vector<T*> found;
    for (const auto& c : object.components()) {
        if (!c->destroyPending() && c->isActiveAndEnabled()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
    }
    return found;
}

// A controller that only sizes its own rectangle does not count, as it places no children.
bool HasGroup(const RectTransform& rect) {
    for (LayoutController* c : Enabled<LayoutController>(rect.gameObject())) {
        if (!c->controlsSelf()) {
            return true;
        }
    }
    return false;
}

template <typename Fn>
void ForEachChild(RectTransform& rect, Fn fn) {
    // Works on a copy, so a callback that changes the hierarchy does not disturb the loop.
    const auto children = rect.children();
    for (Transform* child : children) {
        if (auto* r = dynamic_cast<RectTransform*>(child); r && r->gameObject().activeInHierarchy()) {
            fn(*r);
        }
    }
}

void Calculate(RectTransform& rect, int32_t axis) {
    // Children go first because a group's own input is built from theirs.
    ForEachChild(rect, [axis](RectTransform& child) { Calculate(child, axis); });
    for (LayoutSource* s : Enabled<LayoutSource>(rect.gameObject())) {
        if (axis == 0) {
            s->CalculateLayoutInputHorizontal();
        } else {
            s->CalculateLayoutInputVertical();
        }
    }
}

void Control(RectTransform& rect, int32_t axis) {
    auto controllers = Enabled<LayoutController>(rect.gameObject());
    // An object must have its own size before its group divides that size among the children. The
    // stable partition keeps component order within both halves.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](LayoutController* c) { return c->controlsSelf(); });
    for (LayoutController* c : controllers) {
        if (axis == 0) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    }
    ForEachChild(rect, [axis](RectTransform& child) { Control(child, axis); });
}

}  // namespace

LayoutRebuilder& LayoutRebuilder::Instance() {
    static LayoutRebuilder rebuilder;
    return rebuilder;
}

LayoutRebuilder::LayoutRebuilder() {
    CanvasUpdates::Instance().AddLayoutPass([] { Instance().RunPending(); });
    CanvasUpdates::Instance().SetLayoutDirtyHandler(
        [](Graphic& graphic) { Instance().MarkForRebuild(graphic.transform()); });
}

void LayoutRebuilder::MarkForRebuild(Transform& transform) {
    auto* rect = dynamic_cast<RectTransform*>(&transform);
    if (running_ || !rect) {
        return;
    }
    RectTransform* root = rect;
    // Stops at the first parent without a group: if only B in A > B > C has one, a change in C
    // marks B.
    for (RectTransform* p = rect->parentRect(); p && HasGroup(*p); p = p->parentRect()) {
        root = p;
    }
    // With no group above and no controller here, a layout run would have nothing to place.
    if (root == rect && Enabled<LayoutController>(rect->gameObject()).empty()) {
        return;
    }
    if (std::none_of(pending_.begin(), pending_.end(),
                     [root](const Ref<RectTransform>& r) { return r.get() == root; })) {
        pending_.emplace_back(root);
    }
}

void LayoutRebuilder::RunPending() {
    if (running_) {
        return;
    }
    auto roots = std::move(pending_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    pending_.clear();
    for (const auto& root : roots) {
        // A root may have gone or been switched off since it was marked. An inactive one is
        // dropped, not kept for later.
        if (root && root->gameObject().activeInHierarchy()) {
            Rebuild(*root);
        }
    }
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    // Sizes set by the layout itself mark nothing.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        // Resetting in the destructor also covers an exception from a layout call; a flag left set
        // would block later marks and runs.
        ~Running() { flag = false; }
    } running(running_);
    ++rebuilds_;
    for (int32_t axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Control(root, axis);
    }
}

}  // namespace host
