/*
 * Works out the size a rectangle asks for by polling its enabled components on every call. Nothing
 * is cached, so the sources' inputs for an axis must be computed before that axis is read here. It
 * also decides which children a layout group sees at all.
 */
#include "host/widgets/LayoutUtility.h"

#include "host/graph/GameObject.h"

#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutElement.h"
#include "host/widgets/LayoutSource.h"
#include "host/widgets/RectTransform.h"

namespace host {

namespace {

enum class Kind { Min, Preferred, Flexible };

float Read(const LayoutSource& s, Kind kind, int32_t axis) {
    switch (kind) {
        case Kind::Min:
            return axis == 0 ? s.minWidth() : s.minHeight();
        case Kind::Preferred:
            return axis == 0 ? s.preferredWidth() : s.preferredHeight();
        case Kind::Flexible:
            return axis == 0 ? s.flexibleWidth() : s.flexibleHeight();
    }
    return -1.0f;
}

// Component order does not matter: 40 at priority 1 beats 100 at priority 0 either way round,
// while 40 and 100 at equal priority give 100. If no component has a say, the result is 0.
float Property(const RectTransform& rect, Kind kind, int32_t axis) {
    float value = 0.0f;
    int32_t best = INT32_MIN;
    auto consider = [&](float v, int32_t priority) {
        // A negative value leaves before `best` is raised, so a high-priority source without a say
        // does not hide lower ones.
        if (v < 0.0f || priority < best) {
            return;
        }
        if (priority > best || v > value) {
            value = v;
        }
        best = priority;
    };
    for (const auto& c : rect.gameObject().components()) {
        if (c->destroyPending() || !c->isActiveAndEnabled()) {
            continue;
        }
        if (auto* source = dynamic_cast<const LayoutSource*>(c.get())) {
            consider(Read(*source, kind, axis), source->layoutPriority());
        } else if (kind == Kind::Preferred) {
            // A graphic that is not itself a layout source joins in at priority 0, and for the
            // preferred size alone.
            if (auto* graphic = dynamic_cast<const Graphic*>(c.get())) {
                consider(axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight(), 0);
            }
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int32_t axis) {
    return Property(rect, Kind::Min, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int32_t axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred = Property(rect, Kind::Preferred, axis);
    // The two values can come from different components: a minimum of 50 and a preferred size of
    // 30 give 50.
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int32_t axis) {
    return Property(rect, Kind::Flexible, axis);
}

bool LayoutUtility::TakesPart(const RectTransform& rect) {
    if (!rect.gameObject().activeInHierarchy()) {
        return false;
    }
    for (LayoutElement* e : rect.gameObject().GetComponents<LayoutElement>()) {
        // A disabled element has no effect, so its rectangle returns to the layout.
        if (e->enabled() && e->ignoreLayout()) {
            return false;
        }
    }
    return true;
}

}  // namespace host
