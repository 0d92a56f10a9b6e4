#pragma once

#include "host/core/Math.h"
#include "host/widgets/BaseMeshEffect.h"
#include "ui/effects/GlyphGrowth.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace host {
class Material;
}

namespace ui {

// Grows every glyph quad of the graphic by the outline and outer shadow widths and packs what the "UI/DualLine"
// shader needs (widths, the glyph's atlas box, outline, inner fill and inner shadow offset) into the extra vertex
// channels. All instances draw with one shared material.
class UITextureLine : public host::BaseMeshEffect, public GlyphExtremes {
public:
    UITextureLine();

    host::Color OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    host::Color InlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    float OutlineWidth = 1.0f;
    float OutShadowWidth = 0.0f;
    float InShadowWidthX = 0.0f;
    float InShadowWidthY = 0.0f;
    glm::vec4 vOutlineColor{0.0f};
    glm::vec4 vInlineColor{1.0f};
    int32_t forceUpdated = 0;

    // The scratch stream of every rebuild, and the material all lines draw with.
    static inline std::vector<host::UIVertex> s_VertexList;
    static inline std::shared_ptr<host::Material> s_sharedMat;

    void SetDirty() { _Refresh(); }
    void _Refresh() { RefreshGraphic(); }
    bool checkMat();
    void syncColor();
    // Grows each whole triangle of `s_VertexList` in place.
    void _ProcessVertices();
    // One vertex of a triangle grown by `pOutLineWidth`, with the channels the shader reads; `pUVO` is the
    // triangle's uv box, `reverse` whether its glyph lies turned in the atlas.
    host::UIVertex _SetNewPosAndUV(host::UIVertex pVertex, float pOutLineWidth, glm::vec2 pPosCenter,
                                   glm::vec2 pTriangleX, glm::vec2 pTriangleY, glm::vec2 pUVX, glm::vec2 pUVY,
                                   glm::vec4 pUVO, bool reverse) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ModifyMesh(host::VertexHelper& vh) override;
    static void Describe(host::script::Class<UITextureLine>& c);
};

}  // namespace ui
