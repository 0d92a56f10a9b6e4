#pragma once

// The widget values that travel to scripts as copies. Include this in the .cpp files whose descriptions use them.

#include "host/input/ScriptValues.h"
#include "host/script/Stack.h"
#include "host/widgets/ColorBlock.h"
#include "host/widgets/RectOffset.h"
#include "host/widgets/VertexHelper.h"

#include <type_traits>

namespace host::script {

template <>
struct IsValueClass<ColorBlock> : std::true_type {};
template <>
struct IsValueClass<RectOffset> : std::true_type {};
template <>
struct IsValueClass<UIVertex> : std::true_type {};
template <>
struct IsValueClass<VertexHelperRef> : std::true_type {};

}  // namespace host::script
