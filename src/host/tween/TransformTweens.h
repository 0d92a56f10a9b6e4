#pragma once

#include "host/core/Math.h"
#include "host/tween/Tween.h"

namespace host {
class Transform;
}

namespace host::tween {

// How a rotation tween goes round: the short way, or through every degree between start and end, so that
// -360 turns once clockwise.
enum class RotateMode : uint8_t { Fast = 0, FastBeyond360 = 1 };

// Tweens of a transform, which is their target. Positions in world units (`Move`) or in the parent's space
// (`LocalMove`); rotations as Euler angles in degrees.
Tween Move(Transform& transform, Vector3 to, float duration);
Tween MoveX(Transform& transform, float to, float duration);
Tween MoveY(Transform& transform, float to, float duration);
Tween MoveZ(Transform& transform, float to, float duration);
Tween LocalMove(Transform& transform, Vector3 to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween LocalMoveZ(Transform& transform, float to, float duration);
Tween Scale(Transform& transform, Vector3 to, float duration);
Tween Scale(Transform& transform, float to, float duration);
Tween Rotate(Transform& transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

}  // namespace host::tween
