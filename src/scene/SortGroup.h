#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace host {
class Renderer;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

// Lets a thing made of several world sprites take one draw order while keeping their orders relative to each
// other. A group with a base order of its own re-sorts itself when a child is switched on.
class SortGroup : public host::Component {
public:
    // Groups below this base order are sorted only from outside.
    static constexpr int32_t kSelfSortingFloor = -99998;

    SortGroup() { UseHooks(host::kLateUpdate); }

    void Start() override;
    void LateUpdate() override;
    // Gives every sprite `baseOrder` + its offset; builds the list first when it never was.
    void Sort(int32_t baseOrder);
    // Lists the active sprites of the subtree, depth first, and takes their orders as offsets.
    void RefreshChildList();
    static void Describe(host::script::Class<SortGroup>& c);

    int32_t BaseOrder = -9999999;

private:
    int32_t ActiveChildren() const;

    bool _autoRefresh = false;
    int32_t _lastChildCount = 0;
    std::optional<std::vector<host::Ref<host::Renderer>>> _rendererList;
    std::vector<int32_t> _orderOffsets;
    std::optional<int32_t> lastBase_;  // the base order last applied, if any
};

}  // namespace scene
