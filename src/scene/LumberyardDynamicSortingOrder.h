#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"

#include <cstdint>

namespace host {
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

// Gives a sprite a draw order from its height: higher objects draw first.
class LumberyardDynamicSortingOrder : public host::Component {
public:
    LumberyardDynamicSortingOrder() { UseHooks(host::kLateUpdate); }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void UpdateSortingOrder(bool forceUpdate);
    static void Describe(host::script::Class<LumberyardDynamicSortingOrder>& c);

    float yOffset = 0.0f;
    int32_t precision = 100;
    float updateThreshold = 0.01f;

private:
    host::Ref<host::Component> _renderer;
    int32_t _lastSortOrder = 0;
    float _lastYPosition = 0.0f;
};

}  // namespace scene
