#pragma once

#include "host/core/Math.h"
#include "host/tween/Tween.h"

namespace host {
class RectTransform;
}

namespace host::tween {

// Tweens of a rect transform, which is their target: its anchored position, one axis of it, and its size delta.
Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
Tween AnchorPosX(RectTransform& rect, float to, float duration);
Tween AnchorPosY(RectTransform& rect, float to, float duration);
Tween SizeDelta(RectTransform& rect, Vector2 to, float duration);

}  // namespace host::tween
