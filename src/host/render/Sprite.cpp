/*
 * Checks a sprite's texture and scale once, on construction, and turns its pixel rectangles into
 * texture coordinates by dividing by the texture's size.
 */
#include "host/render/Sprite.h"

#include "host/core/Error.h"

namespace host {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, glm::vec4 border, glm::vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), border_(border), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    if (!texture_) {
        Fail("a sprite needs a texture");
    }
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!(pixelsPerUnit_ > 0.0f)) {
        Fail("sprite pixels per unit must be positive, not {}", pixelsPerUnit_);
    }
}

Rect Sprite::uvRect() const {
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Rect Sprite::innerUvRect() const {
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    const float x0 = rect_.x + border_.x;
    const float y0 = rect_.y + border_.y;
    // On a 200 pixel wide texture, x 50, width 100 and side borders of 10 give 60 to 140, so u
    // runs from 0.3 to 0.7.
    const float x1 = rect_.xMax() - border_.z;
    const float y1 = rect_.yMax() - border_.w;
    return {x0 / w, y0 / h, (x1 - x0) / w, (y1 - y0) / h};
}

}  // namespace host
