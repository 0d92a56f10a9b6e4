#pragma once

#include "host/render/UIVertex.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <vector>

namespace ui {

// The smallest and largest of three values, plain or componentwise; the outline effects share them.
struct GlyphExtremes {
    static float _Min(float a, float b, float c);
    static float _Max(float a, float b, float c);
    static glm::vec2 _Min(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c);
    static glm::vec2 _Max(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c);
};

// One triangle of a glyph quad as the outline effects see it: the centre of its box, the edge (and its uv step)
// that runs most along X and the other one, and the box of its texture coordinates.
struct GlyphTriangle {
    glm::vec2 center{0.0f};
    glm::vec2 edgeX{0.0f}, uvX{0.0f};
    glm::vec2 edgeY{0.0f}, uvY{0.0f};
    glm::vec4 uvBox{0.0f};  // u min, v min, u max, v max

    static GlyphTriangle Of(const host::UIVertex& a, const host::UIVertex& b, const host::UIVertex& c);
    // Moves `v` outward by `width` on each axis and extrapolates its uv0 so that the texture keeps its scale.
    void Grow(host::UIVertex& v, float width) const;
};

// Runs `each` over every whole triangle of `stream` (a trailing part triangle is left alone).
void ForEachTriangle(std::vector<host::UIVertex>& stream,
                     const std::function<void(host::UIVertex&, host::UIVertex&, host::UIVertex&)>& each);

}  // namespace ui
