/*
 * Rebuilds the graphic's mesh with larger glyph triangles whose vertices carry the outline and
 * shadow settings, so lines with different looks can share one material. Awake settles that
 * material, Start opens the canvas channels and requests a rebuild, and ModifyMesh then does the
 * work through _ProcessVertices and _SetNewPosAndUV. The vertex list and the material are static,
 * so one rebuild must finish with the list before another begins.
 */
#include "ui/effects/UITextureLine.h"

#include "host/graph/GameObject.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/VertexHelper.h"

#include <cmath>
#include <limits>

namespace ui {

namespace {

constexpr const char* kShaderName = "UI/DualLine";
constexpr const char* kNameFragment = "DualLine";
constexpr int32_t kReactivateFrame = 3;

glm::vec4 Vec(const host::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

bool Contains(const std::string& name) {
    return name.find(kNameFragment) != std::string::npos;
}

}  // namespace

UITextureLine::UITextureLine() {
    UseHooks(host::kUpdate);
}

bool UITextureLine::checkMat() {
    host::Graphic* g = graphic();
    if (!g) {
        return false;
    }
    bool replaced = false;
    if (s_sharedMat && s_sharedMat != g->material()) {
        g->setMaterial(s_sharedMat);
        replaced = true;
    }
    const std::shared_ptr<host::Material> material = g->material();
    // The shader is looked up again even when the material was not replaced; the result reports
    // only a replacement.
    if (material && material->shader() && Contains(material->shader()->name())) {
        material->setShader(host::Shader::Find(kShaderName));
    }
    return replaced;
}

void UITextureLine::syncColor() {
    vOutlineColor = Vec(OutlineColor);
    vInlineColor = Vec(InlineColor);
}

void UITextureLine::Awake() {
    host::Graphic* g = graphic();
    // The first line whose material name contains the fragment provides the shared material;
    // checkMat switches later ones to it.
    if (g && !s_sharedMat && g->material() && Contains(g->material()->name())) {
        s_sharedMat = g->material();
    }
    checkMat();
}

void UITextureLine::Start() {
    if (host::Graphic* g = graphic(); g && g->canvas()) {
        // The canvas drops extra channels that are not enabled, and the packed values with them.
        // Or-ing keeps channels enabled by others.
        g->canvas()->additionalShaderChannels |=
            host::Canvas::kTexCoord1 | host::Canvas::kTexCoord2 | host::Canvas::kTexCoord3 | host::Canvas::kNormal;
    }
    RefreshGraphic();
}

void UITextureLine::Update() {
    if (forceUpdated > 2) {
        return;
    }
    // Runs 1, 2, 3 and toggles the object on the third update only; after that the check above
    // returns early.
    if (++forceUpdated == kReactivateFrame) {
        gameObject().SetActive(false);
        gameObject().SetActive(true);
    }
}

void UITextureLine::ModifyMesh(host::VertexHelper& vh) {
    syncColor();
    vh.GetUIVertexStream(s_VertexList);
    _ProcessVertices();
    vh.Clear();
    vh.AddUIVertexTriangleStream(s_VertexList);
}

void UITextureLine::_ProcessVertices() {
    const float width = OutlineWidth + OutShadowWidth;
    ForEachTriangle(s_VertexList, [&](host::UIVertex& a, host::UIVertex& b, host::UIVertex& c) {
        // Measured before the loop below overwrites the corners it is taken from.
        const GlyphTriangle t = GlyphTriangle::Of(a, b, c);
        // The first edge of an upright glyph stays on one atlas row, so differing v values mean
        // the glyph lies turned.
        const bool reversed = std::fabs(a.uv0.y - b.uv0.y) > std::numeric_limits<float>::denorm_min();
        for (host::UIVertex* v : {&a, &b, &c}) {
            *v = _SetNewPosAndUV(*v, width, t.center, t.edgeX, t.edgeY, t.uvX, t.uvY, t.uvBox, reversed);
        }
    });
}

host::UIVertex UITextureLine::_SetNewPosAndUV(host::UIVertex pVertex, float pOutLineWidth, glm::vec2 pPosCenter,
                                              glm::vec2 pTriangleX, glm::vec2 pTriangleY, glm::vec2 pUVX,
                                              glm::vec2 pUVY, glm::vec4 pUVO, bool reverse) const {
    GlyphTriangle{pPosCenter, pTriangleX, pUVX, pTriangleY, pUVY, pUVO}.Grow(pVertex, pOutLineWidth);
    // A turned glyph has its atlas axes swapped, so the offset follows: (2, 1) becomes (-1, -2).
    pVertex.normal =
        reverse ? glm::vec3(-InShadowWidthY, -InShadowWidthX, 0.0f) : glm::vec3(InShadowWidthX, InShadowWidthY, 0.0f);
    pVertex.uv0.z = OutlineWidth;
    pVertex.uv0.w = OutShadowWidth;
    pVertex.uv1 = pUVO;
    pVertex.uv2 = vOutlineColor;
    // The w component carries the turned flag as a sign, so the inline alpha is not passed on.
    pVertex.uv3 = glm::vec4(vInlineColor.r, vInlineColor.g, vInlineColor.b, reverse ? -1.0f : 1.0f);
    return pVertex;
}

void UITextureLine::Describe(host::script::Class<UITextureLine>& c) {
    c.Extends<host::BaseMeshEffect>();
    c.Saved("OutlineColor", &UITextureLine::OutlineColor);
    c.Saved("InlineColor", &UITextureLine::InlineColor);
    c.Saved("OutlineWidth", &UITextureLine::OutlineWidth);
    c.Saved("OutShadowWidth", &UITextureLine::OutShadowWidth);
    c.Saved("InShadowWidthX", &UITextureLine::InShadowWidthX);
    c.Saved("InShadowWidthY", &UITextureLine::InShadowWidthY);
}

}  // namespace ui
