#pragma once

#include "host/core/Math.h"
#include "host/render/Renderer.h"

#include <cstdint>
#include <memory>

namespace host {

class Sprite;

// Draws a sprite in the world, one world unit per `pixelsPerUnit` of its pixels, placed by its pivot and tinted.
// A sprite seen in steep perspective may be cut into a grid of `subdivisions` squared quads, so that its
// picture bends with the view instead of breaking along the quad's diagonal.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int32_t subdivisions = 1;

    const UIVertexList* mesh() override;
    std::shared_ptr<Texture> mainTexture() const override;
    // The sprite's size in world units (zero without a sprite).
    glm::vec2 size() const;
    static void Describe(script::Class<SpriteRenderer>& c);

private:
    UIVertexList mesh_;
};

}  // namespace host
