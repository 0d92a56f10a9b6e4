#pragma once

// The host's value types as scripts see them: copied in and out of script userdata. Every file that describes
// members taking or returning them includes this.

#include "host/core/Math.h"
#include "host/script/Stack.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace host::script {
template <>
struct IsValueClass<glm::vec2> : std::true_type {};
template <>
struct IsValueClass<glm::vec3> : std::true_type {};
template <>
struct IsValueClass<glm::vec4> : std::true_type {};
template <>
struct IsValueClass<glm::quat> : std::true_type {};
template <>
struct IsValueClass<Color> : std::true_type {};
template <>
struct IsValueClass<Rect> : std::true_type {};
}  // namespace host::script
