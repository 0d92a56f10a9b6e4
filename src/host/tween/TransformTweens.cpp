/*
 * Builds the movement, scale and rotation tweens of a transform. Movement and scale go straight to
 * PropertyTween or AxisTween; rotations pass through Rotation, which adds a step that adjusts the
 * start and end angles, because the same orientation can be read back as different angles.
 */
#include "host/tween/TransformTweens.h"

#include "host/graph/Transform.h"
#include "host/tween/Shortcut.h"

#include <cmath>

namespace host::tween {

namespace {

using V3 = Vector3;

// Brings an angle into -180..180 without changing the direction it stands for. std::fmod keeps the
// sign, hence the two branches: 270 gives -90, -270 gives 90, and 540 gives 180.
float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    } else if (d < -180.0f) {
        d += 360.0f;
    }
    return d;
}

template <typename Get, typename Set>
Tween Rotation(Transform& t, Property property, Get get, Set set, V3 to, float duration, RotateMode mode) {
    Tween tween = PropertyTween<V3>(t, property, get, set, to, duration);
    // The cast relies on PropertyTween<V3> creating a Tweener<V3>; the two type arguments have to
    // change together.
    auto* tweener = static_cast<Tweener<V3>*>(tween.state().get());
    tweener->setPrepare([mode](V3& start, V3& end, bool relative) {
        // A relative turn goes through every degree of its offset.
        for (int axis = 0; axis < 3 && !relative; ++axis) {
            // The start angle as read back from the rotation may be any of its equivalents.
            if (mode == RotateMode::Fast) {
                // Moves the end to within half a turn of the start: from 350 to 10 the difference
                // -340 wraps to 20, so the end becomes 370.
                end[axis] = start[axis] + WrapDegrees(end[axis] - start[axis]);
            } else {
                // Keeps the end as given and wraps only the start: from 350 to 360 it runs from
                // -10 and turns 370 degrees.
                start[axis] = WrapDegrees(start[axis]);
            }
        }
    });
    return tween;
}

}  // namespace

Tween Move(Transform& t, V3 to, float duration) {
    return PropertyTween<V3>(t, Property::Position, &Transform::position, &Transform::setPosition, to, duration);
}
// The other two axes are read again at each step, so they can move while this tween runs.
Tween MoveX(Transform& t, float to, float duration) {
    return AxisTween(t, Property::PositionX, &Transform::position, &Transform::setPosition, 0, to, duration);
}
Tween MoveY(Transform& t, float to, float duration) {
    return AxisTween(t, Property::PositionY, &Transform::position, &Transform::setPosition, 1, to, duration);
}
Tween MoveZ(Transform& t, float to, float duration) {
    return AxisTween(t, Property::PositionZ, &Transform::position, &Transform::setPosition, 2, to, duration);
}
Tween LocalMove(Transform& t, V3 to, float duration) {
    return PropertyTween<V3>(t, Property::LocalPosition, &Transform::localPosition, &Transform::setLocalPosition, to,
                             duration);
}
Tween LocalMoveX(Transform& t, float to, float duration) {
    return AxisTween(t, Property::LocalPositionX, &Transform::localPosition, &Transform::setLocalPosition, 0, to,
                     duration);
}
Tween LocalMoveY(Transform& t, float to, float duration) {
    return AxisTween(t, Property::LocalPositionY, &Transform::localPosition, &Transform::setLocalPosition, 1, to,
                     duration);
}
Tween LocalMoveZ(Transform& t, float to, float duration) {
    return AxisTween(t, Property::LocalPositionZ, &Transform::localPosition, &Transform::setLocalPosition, 2, to,
                     duration);
}
Tween Scale(Transform& t, V3 to, float duration) {
    return PropertyTween<V3>(t, Property::Scale, &Transform::localScale, &Transform::setLocalScale, to, duration);
}
// Uses the same Property::Scale as the vector form, so both share one key in PropertyClaims.
Tween Scale(Transform& t, float to, float duration) {
    return Scale(t, V3(to), duration);
}
Tween Rotate(Transform& t, V3 to, float duration, RotateMode mode) {
    return Rotation(t, Property::Rotation, &Transform::eulerAngles, &Transform::setEulerAngles, to, duration, mode);
}
// Same angle handling as Rotate, on the local angles and under a separate Property value.
Tween LocalRotate(Transform& t, V3 to, float duration, RotateMode mode) {
    return Rotation(t, Property::LocalRotation, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, to,
                    duration, mode);
}

}  // namespace host::tween
