/*
 * Rebuilds the sprite's triangles on each call of mesh(): nine quads when sliced, an even grid
 * otherwise. Both ways fill the member mesh_, so the list behind the returned pointer is
 * overwritten by the next call. Positions are pixels divided by the sprite's pixels per unit,
 * shifted so that the pivot lies at the origin; texture coordinates come from the sprite's
 * rectangle on its texture.
 */
#include "host/render/SpriteRenderer.h"

#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <algorithm>

namespace host {

namespace {
constexpr int32_t kMostSubdivisions = 64;
}  // namespace

glm::vec2 SpriteRenderer::size() const {
    if (drawMode == DrawMode::Sliced) {
        return slicedSize_;
    }
    return sprite ? sprite->size() / sprite->pixelsPerUnit() : glm::vec2(0.0f);
}

// Three columns and three rows: the corners keep their size, the edges and the middle stretch.
void SpriteRenderer::SlicedMesh() {
    const float ppu = sprite->pixelsPerUnit();
    const glm::vec4 b = sprite->border();  // left, bottom, right, top in pixels
    const glm::vec2 lo = -sprite->pivot() * slicedSize_;
    const glm::vec2 hi = lo + slicedSize_;
    const Rect uv = sprite->uvRect();
    // Texture coordinates per pixel, to turn border widths into UV steps.
    const glm::vec2 texel(uv.width / sprite->rect().width, uv.height / sprite->rect().height);
    // With width 3, pivot 0.5, side borders of 20 pixels and 100 pixels per unit, the lines fall
    // at -1.5, -1.3, 1.3 and 1.5. The clamps keep the inner lines within the rectangle when a
    // border is wider than it.
    const float xs[4] = {lo.x, std::min(lo.x + b.x / ppu, hi.x), std::max(hi.x - b.z / ppu, lo.x), hi.x};
    const float ys[4] = {lo.y, std::min(lo.y + b.y / ppu, hi.y), std::max(hi.y - b.w / ppu, lo.y), hi.y};
    const float us[4] = {uv.xMin(), uv.xMin() + b.x * texel.x, uv.xMax() - b.z * texel.x, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + b.y * texel.y, uv.yMax() - b.w * texel.y, uv.yMax()};
    const Color32 tint = Color32::From(color);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const UIVertex ll = UIVertex::Make({xs[i], ys[j], 0.0f}, tint, {us[i], vs[j]});
            const UIVertex ul = UIVertex::Make({xs[i], ys[j + 1], 0.0f}, tint, {us[i], vs[j + 1]});
            const UIVertex ur = UIVertex::Make({xs[i + 1], ys[j + 1], 0.0f}, tint, {us[i + 1], vs[j + 1]});
            const UIVertex lr = UIVertex::Make({xs[i + 1], ys[j], 0.0f}, tint, {us[i + 1], vs[j]});
            mesh_.insert(mesh_.end(), {ll, ul, ur, ur, lr, ll});
        }
    }
}

std::shared_ptr<Texture> SpriteRenderer::mainTexture() const {
    return sprite ? sprite->texture() : Texture::White();
}

const UIVertexList* SpriteRenderer::mesh() {
    mesh_.clear();
    if (!sprite) {
        return nullptr;
    }
    if (drawMode == DrawMode::Sliced) {
        SlicedMesh();
        return &mesh_;
    }
    // The drawn rectangle leaves out the trimmed margins; the pivot is a share of the full size.
    const float ppu = sprite->pixelsPerUnit();
    const glm::vec2 full = sprite->size();
    const glm::vec4& pad = sprite->padding();
    // A rectangle 96 pixels wide with 4 trimmed on its left has a full width of 100. With pivot
    // 0.5 and 100 pixels per unit it starts at (4 - 50) / 100 = -0.46 and ends at 0.5.
    const glm::vec2 lo = (glm::vec2(pad.x, pad.y) - sprite->pivot() * full) / ppu;
    const glm::vec2 extent = glm::vec2(sprite->rect().width, sprite->rect().height) / ppu;
    const Rect uv = sprite->uvRect();
    const Color32 tint = Color32::From(color);
    // Zero and negatives give one quad; the upper bound holds the mesh to 64 * 64 * 6 = 24576
    // vertices.
    const int32_t n = std::clamp(subdivisions, 1, kMostSubdivisions);
    // Corners are worked out from grid indices, so neighbouring quads get exactly the same
    // position at a shared corner and no gap opens between them.
    auto vertex = [&](int32_t i, int32_t j) {
        const glm::vec2 share(static_cast<float>(i) / static_cast<float>(n),
                              static_cast<float>(j) / static_cast<float>(n));
        const glm::vec2 at = lo + extent * share;
        return UIVertex::Make({at.x, at.y, 0.0f}, tint, {uv.x + uv.width * share.x, uv.y + uv.height * share.y});
    };
    mesh_.reserve(static_cast<size_t>(n * n * 6));
    for (int32_t j = 0; j < n; ++j) {
        for (int32_t i = 0; i < n; ++i) {
            const UIVertex ll = vertex(i, j), ul = vertex(i, j + 1), ur = vertex(i + 1, j + 1), lr = vertex(i + 1, j);
            mesh_.insert(mesh_.end(), {ll, ul, ur, ur, lr, ll});
        }
    }
    return &mesh_;
}

void SpriteRenderer::Describe(script::Class<SpriteRenderer>& c) {
    c.Extends<Renderer>();
    c.Field("sprite", &SpriteRenderer::sprite);
    c.Field("color", &SpriteRenderer::color);
    c.Saved("subdivisions", &SpriteRenderer::subdivisions);
    c.Field("drawMode", &SpriteRenderer::drawMode);
    // Registers the raw field, because the property's getter gives the sprite's own size while the
    // mode is Simple.
    c.Saved("size", &SpriteRenderer::slicedSize_);
    c.Property("size", &SpriteRenderer::size, &SpriteRenderer::setSize);
}

}  // namespace host
