#pragma once

#include "host/core/Math.h"
#include "host/render/Renderer.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

class Sprite;

// A rectangular grid of cells `cellSize` apart in its object's plane; the painted cells (`tiles`) each draw
// `tile` at their anchor. Cell (i, j) starts at (i, j) times the cell size, and its anchor lies `tileAnchor`
// of a cell further.
class Tilemap : public Renderer {
public:
    glm::vec3 cellSize{1.0f, 1.0f, 0.0f};
    glm::vec3 tileAnchor{0.5f, 0.5f, 0.0f};
    std::vector<glm::ivec2> tiles;
    std::shared_ptr<Sprite> tile;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    bool HasTile(glm::ivec2 cell) const;
    // The smallest rectangle of cells holding every painted one: first cell and one past the last.
    std::pair<glm::ivec2, glm::ivec2> cellBounds() const;
    glm::vec3 CellToWorld(glm::ivec2 cell) const;
    const UIVertexList* mesh() override;
    std::shared_ptr<Texture> mainTexture() const override;
    static void Describe(script::Class<Tilemap>& c);

private:
    UIVertexList mesh_;
};

}  // namespace host
