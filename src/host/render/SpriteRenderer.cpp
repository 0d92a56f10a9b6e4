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
    return sprite ? sprite->size() / sprite->pixelsPerUnit() : glm::vec2(0.0f);
}

std::shared_ptr<Texture> SpriteRenderer::mainTexture() const {
    return sprite ? sprite->texture() : Texture::White();
}

const UIVertexList* SpriteRenderer::mesh() {
    mesh_.clear();
    if (!sprite) {
        return nullptr;
    }
    // The drawn rectangle leaves out the trimmed margins; the pivot is a share of the full size.
    const float ppu = sprite->pixelsPerUnit();
    const glm::vec2 full = sprite->size();
    const glm::vec4& pad = sprite->padding();
    const glm::vec2 lo = (glm::vec2(pad.x, pad.y) - sprite->pivot() * full) / ppu;
    const glm::vec2 extent = glm::vec2(sprite->rect().width, sprite->rect().height) / ppu;
    const Rect uv = sprite->uvRect();
    const Color32 tint = Color32::From(color);
    const int32_t n = std::clamp(subdivisions, 1, kMostSubdivisions);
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
    c.Property("size", &SpriteRenderer::size);
}

}  // namespace host
