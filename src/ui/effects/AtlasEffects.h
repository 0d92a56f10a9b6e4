#pragma once

#include "host/widgets/BaseMeshEffect.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace host {
class Sprite;
struct UIVertex;
}  // namespace host

namespace ui {

// Writes where an image's sprite lies in its atlas into extra vertex channels: normal = its size against a
// reference size, uv2 = the trimmed area within the sprite, uv3 = its outer UV rectangle. Optionally replaces the
// quad by one stretched by the reference size with UVs at the outer corners.
class AtlasResolver : public host::BaseMeshEffect {
public:
    glm::vec2 effectSize{300.0f, 300.0f};
    bool strechVectex = false;

    void Start() override;
    void ModifyMesh(host::VertexHelper& vh) override;
    void ProcessVertices(std::vector<host::UIVertex>& list, const host::Sprite& sprite) const;
    static void Describe(host::script::Class<AtlasResolver>& c);
};

// The same atlas data plus the parameters of a tiled, animated pattern, for the tile shader.
class AtlasResolverTile : public host::BaseMeshEffect {
public:
    int32_t lean = 0;
    int32_t topIn = 0;
    int32_t bottomIn = 0;
    bool cross = false;
    bool singleClean = false;
    bool leanFilp = false;
    int32_t axisSeparateType = 0;
    glm::vec2 axisScale{1.0f, 1.0f};
    glm::vec2 timeScale{1.0f, 1.0f};

    // The shader's insets start 16 pixels in.
    static constexpr float kInsetBase = 16.0f;
    static constexpr float kFlippedLean = 0.001f;

    void Start() override;
    void ModifyMesh(host::VertexHelper& vh) override;
    void FillVetices(const host::Sprite& mainSp);
    static void Describe(host::script::Class<AtlasResolverTile>& c);
};

// Shears a graphic along x or y, or bends it into a parabola about its vertical centre line.
class UITextureSkew : public host::BaseMeshEffect {
public:
    enum class SkewType : int32_t { LinearX = 0, LinearY = 1, Center = 2 };
    SkewType skewType = SkewType::LinearX;
    float skewX = 0.25f;
    float skewY = 0.0f;
    float skewAccuracy = 1.0f;

    void ModifyMesh(host::VertexHelper& vh) override;
    void _ProcessVertices();
    static std::vector<host::UIVertex>& Scratch();
    static void Describe(host::script::Class<UITextureSkew>& c);
};

}  // namespace ui
