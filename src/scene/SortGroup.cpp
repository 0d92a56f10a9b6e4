/*
 * Gives all sprites of a subtree one base draw order while each keeps its own offset. Start
 * decides whether the group watches itself; if so, LateUpdate rebuilds the list and sorts when
 * more direct children are active than in the frame before. RefreshChildList and Sort share two
 * parallel lists, sprites and offsets, plus the base last applied.
 */
#include "scene/SortGroup.h"

#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/render/Renderer.h"
#include "host/script/Class.h"

#include <algorithm>

namespace scene {

void SortGroup::Start() {
    _autoRefresh = BaseOrder >= kSelfSortingFloor;
}

int32_t SortGroup::ActiveChildren() const {
    int32_t count = 0;
    for (int32_t i = 0; i < transform().childCount(); ++i) {
        count += transform().GetChild(i)->gameObject().activeSelf() ? 1 : 0;
    }
    return count;
}

void SortGroup::LateUpdate() {
    if (!_autoRefresh) {
        return;
    }
    const int32_t count = ActiveChildren();
    // The count starts at zero, so the first active child already triggers a sort. A drop only
    // lowers the stored count, which makes switching that child back on a rise again.
    if (count > _lastChildCount) {
        RefreshChildList();
        Sort(BaseOrder);
    }
    _lastChildCount = count;
}

void SortGroup::RefreshChildList() {
    const std::vector<host::Ref<host::Renderer>> previous =
        _rendererList.value_or(std::vector<host::Ref<host::Renderer>>{});
    std::vector<host::Ref<host::Renderer>> sprites;
    _orderOffsets.clear();
    for (host::Renderer* sprite : gameObject().GetComponentsInChildren<host::Renderer>()) {
        // A sprite sorted before carries the base it got: its offset is what lies beyond that base.
        const bool listed =
            std::find(previous.begin(), previous.end(), host::Ref<host::Renderer>(sprite)) != previous.end();
        // With offset 2 and base 100 a sprite stands at 102; taking 100 off gives 2 again, where
        // keeping 102 would add the base twice.
        _orderOffsets.push_back(sprite->sortingOrder - (listed && lastBase_ ? *lastBase_ : 0));
        sprites.emplace_back(sprite);
    }
    _rendererList = std::move(sprites);
}

void SortGroup::Sort(int32_t baseOrder) {
    if (!_rendererList) {
        RefreshChildList();
    }
    for (size_t k = 0; k < _rendererList->size(); ++k) {
        if (const auto& sprite = (*_rendererList)[k]) {
            sprite->sortingOrder = baseOrder + _orderOffsets[k];
        }
    }
    lastBase_ = baseOrder;
}

void SortGroup::Describe(host::script::Class<SortGroup>& c) {
    c.Extends<host::Component>();
    c.Saved("BaseOrder", &SortGroup::BaseOrder);
}

}  // namespace scene
