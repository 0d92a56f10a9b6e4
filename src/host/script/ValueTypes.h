#pragma once

// The host's value types travel to scripts as copies. Include this wherever a description uses them.

#include "host/core/Math.h"
#include "host/script/Stack.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <type_traits>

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
