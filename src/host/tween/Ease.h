#pragma once

#include <cstdint>

namespace host::tween {

// Easing curves. `Unset` takes the default of the kind of tween: out-quad for a tweener, linear for a sequence.
enum class Ease : uint8_t { Unset = 0, Linear = 1, InQuad = 2, OutQuad = 3, InOutQuad = 4 };

// The eased progress for a progress t in 0..1.
float Evaluate(Ease ease, float t);

}  // namespace host::tween
