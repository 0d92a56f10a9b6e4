/*
 * Builds rect transform tweens: whole vectors through PropertyTween, single axes through
 * AxisTween.
 */
#include "host/tween/RectTweens.h"

#include "host/tween/Shortcut.h"
#include "host/widgets/RectTransform.h"

namespace host::tween {

Tween AnchorPos(RectTransform& r, Vector2 to, float duration) {
    return PropertyTween<Vector2>(r, Property::AnchoredPosition, &RectTransform::anchoredPosition,
                                  &RectTransform::setAnchoredPosition, to, duration);
}
// Axis 0 is x. The setter reads the whole vector again at each step and replaces one component, so
// a tween of x and one of y can run together without undoing each other. Each has its own Property
// value, hence its own key in PropertyClaims.
Tween AnchorPosX(RectTransform& r, float to, float duration) {
    return AxisTween(r, Property::AnchoredPositionX, &RectTransform::anchoredPosition,
                     &RectTransform::setAnchoredPosition, 0, to, duration);
}
Tween AnchorPosY(RectTransform& r, float to, float duration) {
    return AxisTween(r, Property::AnchoredPositionY, &RectTransform::anchoredPosition,
                     &RectTransform::setAnchoredPosition, 1, to, duration);
}
Tween SizeDelta(RectTransform& r, Vector2 to, float duration) {
    return PropertyTween<Vector2>(r, Property::SizeDelta, &RectTransform::sizeDelta, &RectTransform::setSizeDelta, to,
                                  duration);
}

}  // namespace host::tween
