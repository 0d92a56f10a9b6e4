/*
 * Turns the object's height into its renderer's sortingOrder, with Awake and OnEnable forcing a
 * write through UpdateSortingOrder and LateUpdate calling it again once the height has moved by
 * more than updateThreshold.
 */
#include "scene/LumberyardDynamicSortingOrder.h"

#include "host/core/Log.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/render/Renderer.h"
#include "host/script/Class.h"

#include <cmath>

namespace scene {

namespace {
constexpr int32_t kSortTop = 10000;
}  // namespace

void LumberyardDynamicSortingOrder::Awake() {
    _renderer = gameObject().GetComponent<host::Renderer>();
    if (!_renderer) {
        host::LogError("Missing Renderer on {}", gameObject().name());
        setEnabled(false);
        return;
    }
    UpdateSortingOrder(true);
}

void LumberyardDynamicSortingOrder::OnEnable() {
    if (_renderer) {
        UpdateSortingOrder(true);
    }
}

void LumberyardDynamicSortingOrder::LateUpdate() {
    // _lastYPosition changes only inside UpdateSortingOrder, so slow drift adds up: at a threshold
    // of 0.01, steps of 0.004 get through on the third.
    if (std::fabs(transform().position().y - _lastYPosition) > updateThreshold) {
        UpdateSortingOrder(false);
    }
}

void LumberyardDynamicSortingOrder::UpdateSortingOrder(bool forceUpdate) {
    auto* renderer = dynamic_cast<host::Renderer*>(_renderer.get());
    if (!renderer) {
        return;
    }
    _lastYPosition = transform().position().y;
    // With precision 100 and no offset, y = 2.5 gives 10000 - 250 = 9750. Truncation goes toward
    // zero, so 0.005 and -0.005 both give 10000.
    const int32_t order =
        kSortTop - static_cast<int32_t>(std::trunc((_lastYPosition + yOffset) * static_cast<float>(precision)));
    if (forceUpdate || order != _lastSortOrder) {
        renderer->sortingOrder = order;
        _lastSortOrder = order;
    }
}

void LumberyardDynamicSortingOrder::Describe(host::script::Class<LumberyardDynamicSortingOrder>& c) {
    c.Extends<host::Component>();
    c.Saved("yOffset", &LumberyardDynamicSortingOrder::yOffset);
    c.Saved("precision", &LumberyardDynamicSortingOrder::precision);
    c.Saved("updateThreshold", &LumberyardDynamicSortingOrder::updateThreshold);
}

}  // namespace scene
