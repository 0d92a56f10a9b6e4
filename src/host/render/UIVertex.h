#pragma once

#include "host/core/Math.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace host {

// A colour as four bytes, the form vertices carry.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(const Color& c) {
        auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

// One vertex of a UI mesh. Mesh effects pack shader data into normal, tangent and uv0..uv3; the extra channels
// reach a shader only when the drawing canvas switches them on.
struct UIVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color;
    glm::vec4 uv0{0.0f};
    glm::vec4 uv1{0.0f};
    glm::vec4 uv2{0.0f};
    glm::vec4 uv3{0.0f};

    static UIVertex Make(const glm::vec3& position, Color32 color, const glm::vec2& uv) {
        UIVertex v;
        v.position = position;
        v.color = color;
        v.uv0 = glm::vec4(uv, 0.0f, 0.0f);
        return v;
    }
};

// A triangle list: three vertices a triangle, two triangles a quad, as mesh effects read it.
using UIVertexList = std::vector<UIVertex>;

}  // namespace host
