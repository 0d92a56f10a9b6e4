/*
 * Turns the painted cells into one triangle list, a quad per entry, all showing the same sprite.
 * Mesh and texture are fetched separately, but both depend on `tile`: without it there is no mesh
 * and the texture is plain white. The list is rebuilt on each call, so changed fields need no
 * dirty flag.
 */
#include "host/render/Tilemap.h"

#include "host/graph/Transform.h"
#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <algorithm>

namespace host {

bool Tilemap::HasTile(glm::ivec2 cell) const {
    return std::find(tiles.begin(), tiles.end(), cell) != tiles.end();
}

std::pair<glm::ivec2, glm::ivec2> Tilemap::cellBounds() const {
    if (tiles.empty()) {
        return {glm::ivec2(0), glm::ivec2(0)};
    }
    glm::ivec2 lo = tiles.front(), hi = tiles.front();
    for (const glm::ivec2& t : tiles) {
        lo = glm::min(lo, t);
        hi = glm::max(hi, t);
    }
    // The end is exclusive: cells (0, 0) and (2, 1) give (0, 0) and (3, 2), a size of 3 x 2.
    return {lo, hi + glm::ivec2(1)};
}

glm::vec3 Tilemap::CellToWorld(glm::ivec2 cell) const {
    return transform().TransformPoint(
        {static_cast<float>(cell.x) * cellSize.x, static_cast<float>(cell.y) * cellSize.y, 0.0f});
}

std::shared_ptr<Texture> Tilemap::mainTexture() const {
    return tile ? tile->texture() : Texture::White();
}

// The pointer returned is to the member list, which the next call refills.
const UIVertexList* Tilemap::mesh() {
    mesh_.clear();
    if (!tile) {
        return nullptr;
    }
    const glm::vec2 size = tile->size() / tile->pixelsPerUnit();
    // The quad's lower left corner seen from the anchor: 2 x 2 units with pivot (0.5, 0.5) give
    // (-1, -1).
    const glm::vec2 lo = -tile->pivot() * size;
    const Rect uv = tile->uvRect();
    const Color32 tint = Color32::From(color);
    for (const glm::ivec2& t : tiles) {
        // With unit cells, anchor (0.5, 0.5) and that `lo`, cell (2, 1) starts its quad at (1.5,
        // 0.5).
        const glm::vec2 at = glm::vec2(t) * glm::vec2(cellSize) + glm::vec2(tileAnchor) * glm::vec2(cellSize) + lo;
        const UIVertex ll = UIVertex::Make({at, 0.0f}, tint, {uv.xMin(), uv.yMin()});
        const UIVertex ul = UIVertex::Make({at.x, at.y + size.y, 0.0f}, tint, {uv.xMin(), uv.yMax()});
        const UIVertex ur = UIVertex::Make({at + size, 0.0f}, tint, {uv.xMax(), uv.yMax()});
        const UIVertex lr = UIVertex::Make({at.x + size.x, at.y, 0.0f}, tint, {uv.xMax(), uv.yMin()});
        mesh_.insert(mesh_.end(), {ll, ul, ur, ur, lr, ll});
    }
    return &mesh_;
}

void Tilemap::Describe(script::Class<Tilemap>& c) {
    c.Extends<Renderer>();
    c.Field("cellSize", &Tilemap::cellSize);
    c.Field("tileAnchor", &Tilemap::tileAnchor);
    c.Saved("tiles", &Tilemap::tiles);
    c.Field("tile", &Tilemap::tile);
    c.Field("color", &Tilemap::color);
}

}  // namespace host
