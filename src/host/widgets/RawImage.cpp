/*
 * Draws one quad over the pixel-adjusted rectangle, textured with the part of the texture that the
 * uv rectangle selects; the setters mark the vertices dirty only when the value differs.
 */
#include "host/widgets/RawImage.h"

#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/VertexHelper.h"

namespace host {

void RawImage::setTexture(std::shared_ptr<Texture> texture) {
    if (texture_ != texture) {
        texture_ = std::move(texture);
        SetVerticesDirty();
    }
}

void RawImage::setUvRect(const Rect& uv) {
    if (uvRect_ != uv) {
        uvRect_ = uv;
        SetVerticesDirty();
    }
}

std::shared_ptr<Texture> RawImage::mainTexture() const {
    return texture_ ? texture_ : Texture::White();
}

void RawImage::SetNativeSize() {
    if (!texture_) {
        return;
    }
    RectTransform& rect = rectTransform();
    // Bringing the anchors together makes the size delta the whole size. A 200x100 texture with a
    // uv width of 0.5 and height of 1 gives 100x100.
    rect.setAnchorMax(rect.anchorMin());
    rect.setSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    AddRectQuad(vh, GetPixelAdjustedRect(), uvRect_);
}

void RawImage::Describe(script::Class<RawImage>& c) {
    c.Extends<Graphic>();
    c.Saved("texture", &RawImage::texture_);
    c.Saved("uvRect", &RawImage::uvRect_);
    c.Property("texture", &RawImage::texture, &RawImage::setTexture);
    c.Property("uvRect", &RawImage::uvRect, &RawImage::setUvRect);
}

}  // namespace host
