#pragma once

#include "host/core/Math.h"
#include "host/widgets/Text.h"

namespace ui {

// A text whose rect takes its preferred width once, at start, keeping the point at `m_PlacementSetting.x` of its
// width in place (0 the left edge, 0.5 the centre, 1 the right edge).
class TextPlacementFitter : public host::Text {
public:
    host::Vector2 m_PlacementSetting{0.5f, 0.5f};

    void Awake() override;
    void Start() override;

    static void Describe(host::script::Class<TextPlacementFitter>& c);

private:
    host::Vector2 oriPos{0.0f};
    host::Vector2 oriSize{0.0f};
};

}  // namespace ui
