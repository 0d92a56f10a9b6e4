#pragma once

#include "host/core/Math.h"
#include "host/graph/Asset.h"
#include "host/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace host {

// A region of a texture (an atlas holds many): its rectangle in pixels from the lower-left corner, the border
// widths kept unscaled when the sprite is nine-sliced (left, bottom, right, top, in pixels), a pivot in 0..1
// of the full sprite, and the transparent margins trimmed away when it was packed (left, bottom, right, top).
class Sprite : public Asset {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, glm::vec4 border = glm::vec4(0.0f),
           glm::vec2 pivot = glm::vec2(0.5f), float pixelsPerUnit = kDefaultPixelsPerUnit);

    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const glm::vec4& border() const { return border_; }
    const glm::vec2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    bool hasBorder() const { return border_ != glm::vec4(0.0f); }
    const glm::vec4& padding() const { return padding_; }
    void setPadding(const glm::vec4& padding) { padding_ = padding; }
    // The full size in pixels, trimmed margins included.
    glm::vec2 size() const { return {rect_.width + padding_.x + padding_.z, rect_.height + padding_.y + padding_.w}; }

    // The rectangle in texture coordinates (0..1).
    Rect uvRect() const;
    // The inner rectangle (inside the borders) in texture coordinates.
    Rect innerUvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    glm::vec4 border_;
    glm::vec2 pivot_;
    float pixelsPerUnit_;
    glm::vec4 padding_{0.0f};
};

}  // namespace host
