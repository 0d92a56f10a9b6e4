#pragma once

#include "host/core/Math.h"
#include "host/render/Material.h"
#include "host/render/RecentPeak.h"
#include "host/render/Texture.h"
#include "host/render/UIVertex.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace host {

// A run of consecutive triangles drawn with one texture, one material and one clip: one draw call.
struct DrawBatch {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    std::optional<Rect> clip;  // in target pixels
    float unitPixels = 1.0f;   // target pixels a unit of the meshes, for shaders that ask (else 1)
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

// Vertex channels a mesh passes on; the others reach the shader as their neutral values.
enum VertexChannels : uint32_t {
    kChannelUv1 = 1,
    kChannelUv2 = 2,
    kChannelUv3 = 4,
    kChannelNormal = 8,
    kChannelTangent = 16,
    kAllChannels = 31,
};

// What a frame draws, in order: vertices in target pixels (origin at the lower-left corner, y up), grouped into
// batches. A mesh with the texture, material and clip of a batch joins it when nothing drawn after that batch
// overlaps the mesh: the picture is the one the order of the calls draws, and meshes of one atlas interleaved with
// others that do not cover them (a path's nodes and their numbers) cost one draw call, not one each.
class DrawList {
public:
    struct Item {
        const UIVertexList* vertices = nullptr;
        glm::mat4 toTarget{1.0f};
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;
        float alpha = 1.0f;
        uint32_t channels = kAllChannels;
        std::optional<Rect> clip;
    };

    void Clear();
    void Add(const Item& item);

    const std::vector<UIVertex>& vertices() const {
        Seal();
        return vertices_;
    }
    const std::vector<DrawBatch>& batches() const {
        Seal();
        return batches_;
    }
    bool empty() const { return used_ == 0; }

private:
    // A batch while the list grows: its own vertices, and the bounds of each mesh in it.
    struct OpenBatch {
        DrawBatch batch;
        std::vector<UIVertex> vertices;
        std::vector<Rect> meshes;
        Rect all;
    };
    // What a mesh must share with a batch to join it.
    struct Key {
        const std::shared_ptr<Texture>& texture;
        const std::shared_ptr<Material>& material;
        const std::optional<Rect>& clip;
        float unitPixels;
    };
    size_t BatchFor(const Key& key, const Rect& bounds);
    // Moves each batch's vertices into its own storage, as a mesh joins an earlier batch.
    void SplitIntoBatches();
    // Lays the batches' vertices out one after the other.
    void Seal() const;
    // Vertices drawn this frame, and vertices the list's storage holds room for.
    size_t UsedVertices() const;
    size_t HeldVertices() const;

    std::vector<OpenBatch> open_;  // the first `used_` are this frame's
    RecentPeak recent_;            // gives back what a crowded frame grew, once frames draw much less
    size_t used_ = 0;
    bool inOrder_ = true;          // every mesh so far joined the last batch
    mutable bool sealed_ = false;  // out of order: the list's vertices are the batches' laid out
    mutable std::vector<UIVertex> vertices_;
    mutable std::vector<DrawBatch> batches_;
};

}  // namespace host
