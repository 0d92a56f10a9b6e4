#pragma once

#include "host/graph/Component.h"

#include <glm/vec2.hpp>

namespace host {

namespace script {
template <typename T>
class Class;
}

// Gives the canvas on its object a scale factor so that a reference-sized layout fits the screen.
class CanvasScaler : public Component {
public:
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    // Expand fits the whole reference area inside the screen; Shrink fills the screen with it; MatchWidthOrHeight
    // blends between matching the width (0) and the height (1), on a logarithmic scale.
    enum class MatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    MatchMode screenMatchMode = MatchMode::Expand;
    glm::vec2 referenceResolution{750.0f, 1334.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // for ConstantPixelSize
    float referencePixelsPerUnit = 100.0f;

    float ScaleFor(const glm::vec2& screen) const;
    static void Describe(script::Class<CanvasScaler>& c);
};

}  // namespace host
