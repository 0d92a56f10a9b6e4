#pragma once

#include "host/core/Math.h"
#include "host/widgets/BaseMeshEffect.h"

#include <glm/vec2.hpp>

#include <initializer_list>
#include <vector>

namespace host {

struct UIVertex;

// Draws a copy of the graphic's mesh behind it, moved by `effectDistance` and tinted `effectColor` (times
// the graphic's own alpha unless told otherwise).
class Shadow : public BaseMeshEffect {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;

    void ModifyMesh(VertexHelper& vh) override;
    static void Describe(script::Class<Shadow>& c);

protected:
    // Appends a tinted, moved copy of vertices [start, end) of `stream`.
    void AppendCopy(std::vector<UIVertex>& stream, size_t start, size_t end, const glm::vec2& offset) const;
    // Puts one tinted copy of the mesh under it for each offset.
    void AddCopiesUnder(VertexHelper& vh, std::initializer_list<glm::vec2> offsets) const;
};

// Four shadows, one toward each diagonal, around the graphic.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
    static void Describe(script::Class<Outline>& c);
};

}  // namespace host
