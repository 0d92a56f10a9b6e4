#pragma once

#include "host/core/Clamp.h"
#include "host/core/Math.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace host {

// A fraction as a byte, rounded; a fraction outside [0, 1], or not a number (a script's 0/0), holds at the range's
// ends, so that the cast is defined.
inline uint8_t UnitToByte(float v) {
    return static_cast<uint8_t>(Clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A colour as four bytes, the form vertices carry.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(const Color& c) { return {UnitToByte(c.r), UnitToByte(c.g), UnitToByte(c.b), UnitToByte(c.a)}; }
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
