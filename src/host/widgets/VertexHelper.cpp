/*
 * Collects vertices and indices in two lists, where each index is an absolute position in the
 * vertex list. The adders that take several vertices note the vertex count before they append and
 * shift their indices by it, so parts can be added one after another. Indices from callers are
 * checked on the way in, and GetUIVertexStream relies on that when it reads without a check.
 */
#include "host/widgets/VertexHelper.h"

#include "host/core/Error.h"

namespace host {

// Both lists go together: indices left behind would point at vertices that no longer exist.
void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(const glm::vec3& position, Color32 color, const glm::vec2& uv0) {
    vertices_.push_back(UIVertex::Make(position, color, uv0));
}

void VertexHelper::AddTriangle(int32_t a, int32_t b, int32_t c) {
    const int32_t count = currentVertCount();
    // The three vertices must be added before the triangle that uses them.
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
        Fail("triangle ({}, {}, {}) outside a mesh of {} vertices", a, b, c, count);
    }
    indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Taken before the insert, as it is the index of the first new corner: with 8 vertices present
    // the indices are 8, 9, 10, 10, 11, 8.
    const int32_t start = currentVertCount();
    vertices_.insert(vertices_.end(), std::begin(quad), std::end(quad));
    indices_.insert(indices_.end(), {start, start + 1, start + 2, start + 2, start + 3, start});
}

void VertexHelper::AddRect(const glm::vec2& min, const glm::vec2& max, Color32 color, const glm::vec2& uvMin,
                           const glm::vec2& uvMax) {
    const UIVertex quad[4] = {
        UIVertex::Make({min.x, min.y, 0.0f}, color, {uvMin.x, uvMin.y}),
        UIVertex::Make({min.x, max.y, 0.0f}, color, {uvMin.x, uvMax.y}),
        UIVertex::Make({max.x, max.y, 0.0f}, color, {uvMax.x, uvMax.y}),
        UIVertex::Make({max.x, min.y, 0.0f}, color, {uvMax.x, uvMin.y}),
    };
    AddUIVertexQuad(quad);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int32_t>& indices) {
    // Incoming indices count from the start of their own stream: with 4 vertices already present,
    // index 2 is stored as 6.
    const int32_t start = currentVertCount();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int32_t index : indices) {
        if (index < 0 || index >= static_cast<int32_t>(vertices.size())) {
            Fail("index {} outside a stream of {} vertices", index, vertices.size());
        }
        indices_.push_back(start + index);
    }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& triangles) {
    // Only whole triangles are taken: of 7 vertices the first 6 are added and the last is dropped.
    const size_t whole = triangles.size() - triangles.size() % 3;
    const int32_t start = currentVertCount();
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.begin() + static_cast<std::ptrdiff_t>(whole));
    for (int32_t i = 0; i < static_cast<int32_t>(whole); ++i) {
        indices_.push_back(start + i);
    }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& out) const {
    out.clear();
    out.reserve(indices_.size());
    // Shared vertices are written once per use, so a quad with 4 vertices and 6 indices gives 6
    // entries.
    for (int32_t index : indices_) {
        out.push_back(vertices_[static_cast<size_t>(index)]);
    }
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int32_t index) const {
    if (index < 0 || index >= currentVertCount()) {
        Fail("vertex {} outside a mesh of {} vertices", index, currentVertCount());
    }
    vertex = vertices_[static_cast<size_t>(index)];
}

// Changes the vertex in place, so every triangle that shares this index changes with it.
void VertexHelper::SetUIVertex(const UIVertex& vertex, int32_t index) {
    if (index < 0 || index >= currentVertCount()) {
        Fail("vertex {} outside a mesh of {} vertices", index, currentVertCount());
    }
    vertices_[static_cast<size_t>(index)] = vertex;
}

}  // namespace host
