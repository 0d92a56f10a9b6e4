#pragma once

// The input values that travel to scripts as copies (an event list's copies share its listeners). Include this
// in the .cpp files whose descriptions use them.

#include "host/input/Event.h"
#include "host/input/Raycaster.h"
#include "host/input/Touch.h"
#include "host/script/Stack.h"
#include "host/script/ValueClasses.h"

#include <type_traits>

namespace host::script {

template <>
struct IsValueClass<Touch> : std::true_type {};
template <>
struct IsValueClass<RaycastResult> : std::true_type {};
template <typename... Args>
struct IsValueClass<Event<Args...>> : std::true_type {};

}  // namespace host::script
