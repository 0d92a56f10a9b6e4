/*
 * Works out the scale factor that a root canvas reads when it is placed; nothing is stored or
 * pushed to the canvas from here.
 */
#include "host/widgets/CanvasScaler.h"

#include "host/core/Clamp.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <algorithm>
#include <cmath>

namespace host {

// Falls back to the fixed factor when a reference side is zero or negative, which would spoil the
// divisions below.
float CanvasScaler::ScaleFor(const glm::vec2& screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        return scaleFactor;
    }
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case MatchMode::Expand:
            return std::min(byWidth, byHeight);
        case MatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case MatchMode::MatchWidthOrHeight:
            break;
    }
    const float t = Clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms gives a geometric mean: ratios of 2 by width and 0.5 by height at t =
    // 0.5 give 1, where a plain average would give 1.25.
    return std::exp2(std::log2(byWidth) * (1.0f - t) + std::log2(byHeight) * t);
}

void CanvasScaler::Describe(script::Class<CanvasScaler>& c) {
    c.Extends<Component>();
    c.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    c.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    c.Field("referenceResolution", &CanvasScaler::referenceResolution);
    c.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    c.Field("scaleFactor", &CanvasScaler::scaleFactor);
    c.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace host
