/*
 * Draws the player's pose as a mesh in world units. mesh() rebuilds the triangles only while
 * dirty_ is set, and that build also settles the texture mainTexture returns, so the texture is
 * current only once mesh() has run.
 */
#include "host/clips/ClipRenderer.h"

#include "host/clips/ClipMembers.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/script/ValueClasses.h"

namespace host::clips {

void ClipRenderer::setColor(const Color& color) {
    color_ = color;
    // The tint is written into the vertices, so a new colour needs a rebuild.
    dirty_ = true;
}

Rect ClipRenderer::bounds() {
    const Rect b = player_.Bounds();
    const float scale = 1.0f / Sprite::kDefaultPixelsPerUnit;
    return {b.x * scale, b.y * scale, b.width * scale, b.height * scale};
}

const UIVertexList* ClipRenderer::mesh() {
    if (dirty_) {
        dirty_ = false;
        player_.BuildTriangles(0.0f, color_, triangles_);
    }
    // A pose that shows nothing gives null rather than an empty list, so callers must check.
    return triangles_.empty() ? nullptr : &triangles_;
}

std::shared_ptr<Texture> ClipRenderer::mainTexture() const {
    return player_.texture() ? player_.texture() : Renderer::mainTexture();
}

void ClipRenderer::Describe(script::Class<ClipRenderer>& c) {
    c.Extends<Renderer>();
    DescribeClipMembers(c);
    c.Saved("color", &ClipRenderer::color_);
    c.Property("color", &ClipRenderer::color, [](ClipRenderer& r, Color color) { r.setColor(color); });
    c.Property("bounds", &ClipRenderer::bounds);
}

}  // namespace host::clips
