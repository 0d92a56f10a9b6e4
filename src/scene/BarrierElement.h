#pragma once

#include "host/graph/Component.h"
#include "host/script/Function.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace host::script {
template <typename T>
class Class;
}

namespace scene {

enum class BarrierType : int32_t { Plane = 0, Sphere = 1 };
enum class PlaneType : int32_t { Normal = 0, Horizontal = 1, Vertical = 2 };

// The shape of one barrier of a ball drop, in its panel's coordinates: a circle, or a segment with its line
// a·x + b·y + c = 0. The derived values (`line`, `distFactor`, `sqrRadius`) are stored by whoever builds the
// board, not computed here.
class BarrierElement : public host::Component {
public:
    static void Describe(host::script::Class<BarrierElement>& c);

    BarrierType bType = BarrierType::Plane;
    PlaneType pType = PlaneType::Normal;
    glm::vec2 leftBottom{0.0f};
    glm::vec2 rightTop{1.0f};
    glm::vec3 line{1.0f};
    float distFactor = 1.0f;
    float radius = 1.0f;
    float sqrRadius = 1.0f;
    host::script::Function luaCallback;
};

}  // namespace scene
