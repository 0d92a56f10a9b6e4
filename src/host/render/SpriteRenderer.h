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
    // Simple draws the sprite at its own size; Sliced stretches it to `size` keeping its borders unscaled.
    enum class DrawMode : int32_t { Simple = 0, Sliced = 1 };

    std::shared_ptr<Sprite> sprite;
    DrawMode drawMode = DrawMode::Simple;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int32_t subdivisions = 1;

    const UIVertexList* mesh() override;
    std::shared_ptr<Texture> mainTexture() const override;
    // The drawn size in world units: the sprite's own when simple (zero without a sprite), else as set.
    glm::vec2 size() const;
    void setSize(glm::vec2 size) { slicedSize_ = size; }
    static void Describe(script::Class<SpriteRenderer>& c);

private:
    void SlicedMesh();

    UIVertexList mesh_;
    glm::vec2 slicedSize_{1.0f, 1.0f};
};

}  // namespace host
