#include "host/tween/TransformTweens.h"

#include "host/graph/Transform.h"

#include <cmath>

namespace host::tween {

namespace {

using V3 = Vector3;

Tween Vector(Transform& t, Property property, V3 (*get)(const Transform&), void (*set)(Transform&, const V3&), V3 to,
             float duration) {
    Ref<Transform> ref(t);
    return Tween::To<V3>(
        t, property, [ref, get] { return get(*ref); }, [ref, set](const V3& v) { set(*ref, v); }, to, duration);
}

// One axis of a vector property: the other axes stay as they are at every step.
Tween Axis(Transform& t, Property property, V3 (*get)(const Transform&), void (*set)(Transform&, const V3&), int axis,
           float to, float duration) {
    Ref<Transform> ref(t);
    return Tween::To<float>(
        t, property, [ref, get, axis] { return get(*ref)[axis]; },
        [ref, get, set, axis](const float& value) {
            V3 v = get(*ref);
            v[axis] = value;
            set(*ref, v);
        },
        to, duration);
}

V3 GetPosition(const Transform& t) {
    return t.position();
}
void SetPosition(Transform& t, const V3& v) {
    t.setPosition(v);
}
V3 GetLocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, const V3& v) {
    t.setLocalPosition(v);
}
V3 GetScale(const Transform& t) {
    return t.localScale();
}
void SetScale(Transform& t, const V3& v) {
    t.setLocalScale(v);
}
V3 GetEuler(const Transform& t) {
    return t.eulerAngles();
}
void SetEuler(Transform& t, const V3& v) {
    t.setEulerAngles(v);
}
V3 GetLocalEuler(const Transform& t) {
    return t.localEulerAngles();
}
void SetLocalEuler(Transform& t, const V3& v) {
    t.setLocalEulerAngles(v);
}

float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    } else if (d < -180.0f) {
        d += 360.0f;
    }
    return d;
}

Tween Rotation(Transform& t, Property property, V3 (*get)(const Transform&), void (*set)(Transform&, const V3&), V3 to,
               float duration, RotateMode mode) {
    Tween tween = Vector(t, property, get, set, to, duration);
    auto* tweener = static_cast<Tweener<V3>*>(tween.state().get());
    tweener->setPrepare([mode](V3& start, V3& end, bool relative) {
        // A relative turn goes through every degree of its offset.
        for (int axis = 0; axis < 3 && !relative; ++axis) {
            // The start angle as read back from the rotation may be any of its equivalents.
            if (mode == RotateMode::Fast) {
                end[axis] = start[axis] + WrapDegrees(end[axis] - start[axis]);
            } else {
                start[axis] = WrapDegrees(start[axis]);
            }
        }
    });
    return tween;
}

}  // namespace

Tween Move(Transform& t, V3 to, float duration) {
    return Vector(t, Property::Position, GetPosition, SetPosition, to, duration);
}
Tween MoveX(Transform& t, float to, float duration) {
    return Axis(t, Property::PositionX, GetPosition, SetPosition, 0, to, duration);
}
Tween MoveY(Transform& t, float to, float duration) {
    return Axis(t, Property::PositionY, GetPosition, SetPosition, 1, to, duration);
}
Tween MoveZ(Transform& t, float to, float duration) {
    return Axis(t, Property::PositionZ, GetPosition, SetPosition, 2, to, duration);
}
Tween LocalMove(Transform& t, V3 to, float duration) {
    return Vector(t, Property::LocalPosition, GetLocalPosition, SetLocalPosition, to, duration);
}
Tween LocalMoveX(Transform& t, float to, float duration) {
    return Axis(t, Property::LocalPositionX, GetLocalPosition, SetLocalPosition, 0, to, duration);
}
Tween LocalMoveY(Transform& t, float to, float duration) {
    return Axis(t, Property::LocalPositionY, GetLocalPosition, SetLocalPosition, 1, to, duration);
}
Tween LocalMoveZ(Transform& t, float to, float duration) {
    return Axis(t, Property::LocalPositionZ, GetLocalPosition, SetLocalPosition, 2, to, duration);
}
Tween Scale(Transform& t, V3 to, float duration) {
    return Vector(t, Property::Scale, GetScale, SetScale, to, duration);
}
Tween Scale(Transform& t, float to, float duration) {
    return Scale(t, V3(to), duration);
}
Tween Rotate(Transform& t, V3 to, float duration, RotateMode mode) {
    return Rotation(t, Property::Rotation, GetEuler, SetEuler, to, duration, mode);
}
Tween LocalRotate(Transform& t, V3 to, float duration, RotateMode mode) {
    return Rotation(t, Property::LocalRotation, GetLocalEuler, SetLocalEuler, to, duration, mode);
}

}  // namespace host::tween
