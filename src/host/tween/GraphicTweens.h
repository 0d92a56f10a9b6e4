#pragma once

#include "host/core/Math.h"
#include "host/tween/Tween.h"

namespace host {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace host

namespace host::tween {

// Tweens of what is drawn, each the tween's target: a graphic's colour or only its alpha (images and texts
// alike), an image's fill amount, a canvas group's alpha.
Tween Colour(Graphic& graphic, Color to, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween FillAmount(Image& image, float to, float duration);

}  // namespace host::tween
