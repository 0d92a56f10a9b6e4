#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"

namespace host::script {
template <typename T>
class Class;
}

namespace ui {

// Mirrors its rect's world, anchored and local positions each frame, for inspection.
class AnchorPos : public host::Component {
public:
    AnchorPos() { UseHooks(host::kUpdate); }

    host::Vector3 anchor{0.0f}, local{0.0f}, pos{0.0f};

    void Update() override;

    static void Describe(host::script::Class<AnchorPos>& c);
};

}  // namespace ui
