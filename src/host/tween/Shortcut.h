#pragma once

// Building blocks of the tween shortcuts: a property of a component read and written through its accessors
// (member functions or callables taking the component), held by a handle, so that a destroyed component
// ends the tween silently.

#include "host/graph/Object.h"
#include "host/tween/Tween.h"

#include <functional>

namespace host::tween {

template <typename T, typename C, typename Get, typename Set>
Tween PropertyTween(C& target, Property property, Get get, Set set, T end, float duration) {
    Ref<C> ref(target);
    return Tween::To<T>(
        target, property, [ref, get] { return static_cast<T>(std::invoke(get, *ref)); },
        [ref, set](const T& value) { std::invoke(set, *ref, value); }, end, duration);
}

// One axis of a vector property; the other axes stay as they are at every step.
template <typename C, typename Get, typename Set>
Tween AxisTween(C& target, Property property, Get get, Set set, int axis, float end, float duration) {
    return PropertyTween<float>(
        target, property, [get, axis](C& c) { return std::invoke(get, c)[axis]; },
        [get, set, axis](C& c, float value) {
            auto v = std::invoke(get, c);
            v[axis] = value;
            std::invoke(set, c, v);
        },
        end, duration);
}

}  // namespace host::tween
