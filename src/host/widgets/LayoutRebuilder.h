#pragma once

#include "host/graph/Object.h"

#include <vector>

namespace host {

class Transform;
class RectTransform;

// Deferred layout. A change marks the layout root above it (the top of an unbroken chain of layout groups, or
// the object itself when it sizes itself); once a frame, before graphics rebuild, each marked tree is laid out:
// widths bottom-up then top-down, then heights the same way. Trees nobody marked cost nothing.
class LayoutRebuilder {
public:
    static LayoutRebuilder& Instance();

    void MarkForRebuild(Transform& transform);
    // Lays out the marked trees now (the rebuild phase does; scroll rects do before they measure).
    void RunPending();
    size_t pending() const { return pending_.size(); }
    // Trees laid out since start-up, for tests.
    uint64_t rebuilds() const { return rebuilds_; }

private:
    LayoutRebuilder();
    void Rebuild(RectTransform& root);

    std::vector<Ref<RectTransform>> pending_;
    bool running_ = false;
    uint64_t rebuilds_ = 0;
};

}  // namespace host
