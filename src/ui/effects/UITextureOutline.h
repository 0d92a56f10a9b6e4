#pragma once

#include "host/core/Math.h"
#include "host/widgets/BaseMeshEffect.h"
#include "ui/effects/GlyphGrowth.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace ui {

// Grows every glyph quad of the graphic by `OutlineWidth` and packs the glyph's atlas box and the outline colour
// for the "UI/ui_text_outline" shader. The colour is packed when the component starts (and on `_Refresh`).
class UITextureOutline : public host::BaseMeshEffect, public GlyphExtremes {
public:
    host::Color OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float OutlineWidth = 0.0f;
    glm::vec2 OutlineColorRG{0.0f};
    glm::vec4 OutlineColorBA{0.0f};

    // The scratch stream of every rebuild.
    static inline std::vector<host::UIVertex> s_VertexList;

    void _Refresh();
    // Grows each whole triangle of `s_VertexList` in place.
    void _ProcessVerticles();
    // One vertex of a triangle grown by `pOutLineWidth`, with the channels the shader reads.
    host::UIVertex _SetNewPosAndUV(host::UIVertex pVertex, float pOutLineWidth, glm::vec2 pPosCenter,
                                   glm::vec2 pTriangleX, glm::vec2 pTriangleY, glm::vec2 pUVX, glm::vec2 pUVY,
                                   glm::vec2 pUVMin, glm::vec2 pUVMax) const;
    void Awake() override;
    void Start() override;
    void ModifyMesh(host::VertexHelper& vh) override;
    static void Describe(host::script::Class<UITextureOutline>& c);
};

}  // namespace ui
