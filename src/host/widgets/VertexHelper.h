#pragma once

#include "host/render/UIVertex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

// Builds a graphic's mesh: vertices and triangles by index. Mesh effects read it as a triangle list
// (`GetUIVertexStream`), change that list, clear the helper and add the list back.
class VertexHelper {
public:
    void Clear();
    int32_t currentVertCount() const { return static_cast<int32_t>(vertices_.size()); }
    int32_t currentIndexCount() const { return static_cast<int32_t>(indices_.size()); }

    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(const glm::vec3& position, Color32 color, const glm::vec2& uv0);
    void AddTriangle(int32_t a, int32_t b, int32_t c);
    // Four corners in drawing order; triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // A quad from its lower-left and upper-right corners: vertices lower-left, upper-left, upper-right,
    // lower-right.
    void AddRect(const glm::vec2& min, const glm::vec2& max, Color32 color, const glm::vec2& uvMin,
                 const glm::vec2& uvMax);
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int32_t>& indices);
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& triangles);

    // The mesh as a triangle list, into `out` (replacing what it held).
    void GetUIVertexStream(std::vector<UIVertex>& out) const;
    void PopulateUIVertex(UIVertex& vertex, int32_t index) const;
    void SetUIVertex(const UIVertex& vertex, int32_t index);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int32_t>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int32_t> indices_;
};

// A mesh being built as scripts hold it: copies of the handle share one helper, so a script that hands it to a
// mesh effect sees the effect's changes.
struct VertexHelperRef {
    std::shared_ptr<VertexHelper> mesh = std::make_shared<VertexHelper>();
};

}  // namespace host
