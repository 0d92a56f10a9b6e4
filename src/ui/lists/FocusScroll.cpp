/*
 * Adds a focus effect to the base scroll view. After initialisation it records the content's
 * children and their resting positions, and after each late update it scales and shifts every
 * recorded child by its distance from the viewport's middle. `listElts` and `posElts` belong
 * together by index, so they must grow in step.
 */
#include "ui/lists/FocusScroll.h"

#include "host/script/Class.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr float kScaleDistance = 100.0f;  // pixels over which `ScaleRatio` is lost
}

void FocusScroll::afterInit() {
    LiteScroll::afterInit();
    focusOffset = {viewportSize.x * FocusRatio, viewportSize.y * FocusRatio, 0.0f};
    if (!content) {
        return;
    }
    // A repeated initialisation records each child once, keeping the position it had when first seen.
    for (host::Transform* child : content->children()) {
        auto* rect = dynamic_cast<host::RectTransform*>(child);
        const bool known = std::any_of(listElts.begin(), listElts.end(),
                                       [rect](const host::Ref<host::RectTransform>& e) { return e.get() == rect; });
        if (rect && !known) {
            listElts.emplace_back(rect);
            posElts.push_back(rect->placedLocalPosition());
        }
    }
}

void FocusScroll::afterLateUpdate() {
    if (!content) {
        return;
    }
    const host::Vector2 anchored = content->anchoredPosition();
    const host::Vector3 side = vertical ? host::Vector3(-1.0f, 0.0f, 0.0f) : host::Vector3(0.0f, 1.0f, 0.0f);
    for (size_t i = 0; i < listElts.size(); ++i) {
        host::RectTransform* item = listElts[i].get();
        if (!item) {
            continue;
        }
        const host::Vector3 local = item->placedLocalPosition();
        // Zero when the item lies on the middle line: in a vertical view 600 high, content at y
        // 100 and an item at -400 give 100 - 400 + 300 = 0.
        const float distance =
            vertical ? anchored.y + local.y + viewportSize.y * 0.5f : anchored.x + local.x - viewportSize.x * 0.5f;
        // With `ScaleRatio` 0.1, an item 200 pixels away gets a scale of 0.8.
        const float s = 1.0f - ScaleRatio * std::fabs(distance) / kScaleDistance;
        item->setLocalScale(host::Vector3(s));
        // Starts from the recorded position, as adding to the current one would pile up frame by
        // frame. The shift runs across the scroll axis and so leaves the distance alone.
        item->setPlacedLocalPosition(posElts[i] + (1.0f - s) * (side * focusOffset));
    }
}

void FocusScroll::Describe(host::script::Class<FocusScroll>& c) {
    c.Extends<LiteScroll>();
    c.Saved("ScaleRatio", &FocusScroll::ScaleRatio);
    c.Saved("FocusRatio", &FocusScroll::FocusRatio);
}

}  // namespace ui
