/*
 * Turns a pointer position into a sorted list of the 2D boxes beneath it. For each enabled box the
 * pointer is projected to the depth of the box's object and tested with OverlapPoint; the hits are
 * then ordered front to back and appended to the caller's results.
 */
#include "host/physics/Physics2DRaycaster.h"

#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/input/PointerEventData.h"
#include "host/physics/Collider2D.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "host/script/Class.h"

#include <algorithm>

namespace host {

// Null without a camera on the same object, and then Raycast adds nothing.
Camera* Physics2DRaycaster::eventCamera() const {
    return gameObject().GetComponent<Camera>();
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* camera = eventCamera();
    if (!camera) {
        return;
    }
    std::vector<RaycastResult> hits;
    for (BoxCollider2D* box : BoxCollider2D::all()) {
        if (!box->isActiveAndEnabled()) {
            continue;
        }
        // The pointer's point in the collider's plane.
        const float distance = camera->WorldToScreenPoint(box->transform().position()).z;
        // The depth is that of the object's position, so the collider's offset does not affect it.
        const glm::vec3 world = camera->ScreenToWorldPoint({eventData.position, distance});
        if (!box->OverlapPoint(world)) {
            continue;
        }
        RaycastResult r;
        r.gameObject = &box->gameObject();
        r.module = this;
        r.distance = distance;
        const auto* sprite = box->gameObject().GetComponent<Renderer>();
        // Without a renderer the box sorts as order 0.
        r.sortingOrder = sprite ? sprite->sortingOrder : 0;
        r.screenPosition = eventData.position;
        r.worldPosition = world;
        hits.push_back(r);
    }
    // Higher sorting order first, then nearer; full ties stay in the order the boxes were enabled.
    // Orders 2, 0, 2 at distances 10, 5, 8 come out as distances 8, 10, 5.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.distance < b.distance;
    });
    // The index counts from 0 among this call's hits, whatever results already holds.
    for (size_t i = 0; i < hits.size(); ++i) {
        hits[i].index = static_cast<int32_t>(i);
        results.push_back(hits[i]);
    }
}

void Physics2DRaycaster::Describe(script::Class<Physics2DRaycaster>& c) {
    c.Extends<Raycaster>();
}

}  // namespace host
