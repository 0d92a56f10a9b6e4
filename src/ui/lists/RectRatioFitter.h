#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"

namespace host {
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Sizes its rect to the design size and scales it so that it covers its parent.
class RectRatioFitter : public host::Component {
public:
    host::Vector2 BaseSize{750.0f, 1334.0f};
    host::Vector2 RawSize{750.0f, 1334.0f};
    bool FixedPivot = true;

    void Start() override;
    static void Describe(host::script::Class<RectRatioFitter>& c);
};

}  // namespace ui
