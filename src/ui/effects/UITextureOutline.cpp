/*
 * Enlarges the glyph triangles of a graphic and stores the outline settings in their spare vertex
 * channels. Start enables those channels and calls _Refresh, which packs the colour and requests a
 * rebuild; ModifyMesh then rewrites the triangles through the static list shared by all instances.
 * The width is read afresh at each rebuild, while a changed colour shows only after _Refresh.
 */
#include "ui/effects/UITextureOutline.h"

#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/VertexHelper.h"

namespace ui {

namespace {

constexpr const char* kShaderName = "UI/ui_text_outline";

}  // namespace

void UITextureOutline::_Refresh() {
    // The colour is split over two channels: (0.2, 0.4, 0.6, 0.8) gives RG (0.2, 0.4) and BA (0,
    // 0, 0.6, 0.8), with blue and alpha in z and w.
    OutlineColorRG = {OutlineColor.r, OutlineColor.g};
    OutlineColorBA = {0.0f, 0.0f, OutlineColor.b, OutlineColor.a};
    RefreshGraphic();
}

void UITextureOutline::Awake() {
    host::Graphic* g = graphic();
    const std::shared_ptr<host::Material> material = g ? g->material() : nullptr;
    // Needs the exact shader name; a material with another shader is left alone.
    if (material && material->shader() && material->shader()->name() == kShaderName) {
        material->setShader(host::Shader::Find(kShaderName));
    }
}

void UITextureOutline::Start() {
    if (host::Graphic* g = graphic(); g && g->canvas()) {
        g->canvas()->additionalShaderChannels |= host::Canvas::kTexCoord1 | host::Canvas::kTexCoord2 |
                                                 host::Canvas::kTexCoord3 | host::Canvas::kTangent |
                                                 host::Canvas::kNormal;
    }
    _Refresh();
}

void UITextureOutline::ModifyMesh(host::VertexHelper& vh) {
    vh.GetUIVertexStream(s_VertexList);
    _ProcessVerticles();
    // Without clearing, the original triangles would remain beside the enlarged ones.
    vh.Clear();
    vh.AddUIVertexTriangleStream(s_VertexList);
}

void UITextureOutline::_ProcessVerticles() {
    ForEachTriangle(s_VertexList, [&](host::UIVertex& a, host::UIVertex& b, host::UIVertex& c) {
        // One measurement serves all three corners, so it must come before the first is
        // overwritten.
        const GlyphTriangle t = GlyphTriangle::Of(a, b, c);
        const glm::vec2 uvMin(t.uvBox.x, t.uvBox.y), uvMax(t.uvBox.z, t.uvBox.w);
        for (host::UIVertex* v : {&a, &b, &c}) {
            *v = _SetNewPosAndUV(*v, OutlineWidth, t.center, t.edgeX, t.edgeY, t.uvX, t.uvY, uvMin, uvMax);
        }
    });
}

host::UIVertex UITextureOutline::_SetNewPosAndUV(host::UIVertex pVertex, float pOutLineWidth, glm::vec2 pPosCenter,
                                                 glm::vec2 pTriangleX, glm::vec2 pTriangleY, glm::vec2 pUVX,
                                                 glm::vec2 pUVY, glm::vec2 pUVMin, glm::vec2 pUVMax) const {
    // The braces follow the member order of GlyphTriangle, which pairs each edge with its uv
    // vector, unlike the parameter list.
    GlyphTriangle{pPosCenter, pTriangleX, pUVX, pTriangleY, pUVY, glm::vec4(pUVMin, pUVMax)}.Grow(pVertex,
                                                                                                  pOutLineWidth);
    pVertex.normal = glm::vec3(0.0f, 0.0f, OutlineWidth);
    pVertex.tangent = OutlineColorBA;
    pVertex.uv1 = glm::vec4(pUVMin, 0.0f, 0.0f);
    pVertex.uv2 = glm::vec4(pUVMax, 0.0f, 0.0f);
    pVertex.uv3 = glm::vec4(OutlineColorRG, 0.0f, 0.0f);
    return pVertex;
}

void UITextureOutline::Describe(host::script::Class<UITextureOutline>& c) {
    c.Extends<host::BaseMeshEffect>();
    c.Saved("OutlineColor", &UITextureOutline::OutlineColor);
    c.Saved("OutlineWidth", &UITextureOutline::OutlineWidth);
}

}  // namespace ui
