/*
 * Finds the graphics under a pointer by walking the object tree below its canvas, then appends
 * them to the results with the frontmost first. `Collect` gathers the hits and numbers graphics in
 * draw order; `Raycast` sorts them and fills in the result records.
 */
#include "host/widgets/GraphicRaycaster.h"

#include "host/input/PointerEventData.h"
#include "host/script/Class.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>

namespace host {

namespace {

struct Hit {
    Graphic* graphic;
    int32_t order;  // sorting order of the canvas it draws with
    int32_t depth;  // draw position within the walk
};

// Walks parent before children and siblings in order. `depth` is shared by the whole recursion, so
// a graphic visited later gets a higher number; missed graphics use up a number too.
void Collect(Transform& t, const GraphicRaycaster& owner, glm::vec2 point, const Camera* camera, int32_t& depth,
             std::vector<Hit>& hits) {
    GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    // The owner is exempt because the walk starts on its own object. Below a disabled raycaster
    // the walk goes on, so its graphics are reported here.
    if (auto* nested = object.GetComponent<GraphicRaycaster>(); nested && nested != &owner && nested->enabled()) {
        return;
    }
    // What a mask clips away cannot be hit.
    for (RectMask2D* mask : object.GetComponents<RectMask2D>()) {
        auto* rect = dynamic_cast<const RectTransform*>(&t);
        if (mask->enabled() && rect && !RectTransform::RectangleContainsScreenPoint(*rect, point, camera)) {
            return;
        }
    }
    for (Graphic* g : object.GetComponents<Graphic>()) {
        const int32_t at = depth++;
        if (g->Raycast(point, camera)) {
            Canvas* c = g->canvas();
            hits.push_back({g, c ? c->renderOrder() : 0, at});
        }
    }
    for (Transform* child : t.children()) {
        Collect(*child, owner, point, camera, depth, hits);
    }
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return gameObject().GetComponent<Canvas>();
}

int32_t GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    return c ? c->renderOrder() : 0;
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    if (!canvas()) {
        return;
    }
    std::vector<Hit> hits;
    int32_t depth = 0;
    Collect(transform(), *this, eventData.position, eventCamera(), depth, hits);
    // Higher canvas order wins, then later drawing. Hits with (order, depth) of (0, 2), (3, 1) and
    // (0, 5) come out as (3, 1), (0, 5), (0, 2).
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.order != b.order ? a.order > b.order : a.depth > b.depth;
    });
    int32_t index = 0;
    for (const Hit& h : hits) {
        RaycastResult r;
        r.gameObject = &h.graphic->gameObject();
        r.module = this;
        // Counts within this call, starting at 0 even if `results` already holds entries from
        // elsewhere.
        r.index = index++;
        r.depth = h.depth;
        r.sortingOrder = h.order;
        r.screenPosition = eventData.position;
        // The position of the graphic's transform, wherever on the graphic the pointer falls.
        r.worldPosition = h.graphic->transform().position();
        results.push_back(r);
    }
}

void GraphicRaycaster::Describe(script::Class<GraphicRaycaster>& c) {
    c.Extends<Raycaster>();
}

}  // namespace host
