/*
 * Maps linear progress to eased progress; Unset, and a value the switch does not list, gets the
 * out-quad curve.
 */
#include "host/tween/Ease.h"

namespace host::tween {

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so they join without a jump.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::Unset:
        case Ease::OutQuad:
            break;
    }
    return t * (2 - t);
}

}  // namespace host::tween
