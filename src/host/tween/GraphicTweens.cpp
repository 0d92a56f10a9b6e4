/*
 * Builds tweens of colour, alpha and fill amount on PropertyTween, which needs only a way to read
 * the value and a way to write it.
 */
#include "host/tween/GraphicTweens.h"

#include "host/tween/Shortcut.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Image.h"

namespace host::tween {

Tween Colour(Graphic& g, Color to, float duration) {
    return PropertyTween<Color>(g, Property::Color, &Graphic::color, &Graphic::setColor, to, duration);
}

Tween Fade(Graphic& g, float alpha, float duration) {
    return PropertyTween<float>(
        g, Property::Alpha, [](Graphic& graphic) { return graphic.color().a; },
        [](Graphic& graphic, float a) {
            // The colour is read again at each step, so that changes made to red, green or blue
            // while the fade runs are kept.
            Color c = graphic.color();
            c.a = a;
            graphic.setColor(c);
        },
        alpha, duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    // The group's alpha is a plain field, so two lambdas stand in for accessors.
    return PropertyTween<float>(
        group, Property::Alpha, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; },
        alpha, duration);
}

Tween FillAmount(Image& image, float to, float duration) {
    return PropertyTween<float>(image, Property::FillAmount, &Image::fillAmount, &Image::setFillAmount, to, duration);
}

}  // namespace host::tween
