#include "ui/effects/UITextureOutline.h"

#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/VertexHelper.h"
#include "ui/effects/GlyphGrowth.h"

namespace ui {

namespace {

constexpr const char* kShaderName = "UI/ui_text_outline";

std::vector<host::UIVertex>& Scratch() {
    static std::vector<host::UIVertex> stream;
    return stream;
}

}  // namespace

void UITextureOutline::_Refresh() {
    OutlineColorRG = {OutlineColor.r, OutlineColor.g};
    OutlineColorBA = {0.0f, 0.0f, OutlineColor.b, OutlineColor.a};
    RefreshGraphic();
}

void UITextureOutline::Awake() {
    host::Graphic* g = graphic();
    const std::shared_ptr<host::Material> material = g ? g->material() : nullptr;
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
    std::vector<host::UIVertex>& stream = Scratch();
    vh.GetUIVertexStream(stream);
    ForEachTriangle(stream, [&](host::UIVertex& a, host::UIVertex& b, host::UIVertex& c) {
        const GlyphTriangle t = GlyphTriangle::Of(a, b, c);
        for (host::UIVertex* v : {&a, &b, &c}) {
            t.Grow(*v, OutlineWidth);
            v->normal = glm::vec3(0.0f, 0.0f, OutlineWidth);
            v->tangent = OutlineColorBA;
            v->uv1 = glm::vec4(t.uvBox.x, t.uvBox.y, 0.0f, 0.0f);
            v->uv2 = glm::vec4(t.uvBox.z, t.uvBox.w, 0.0f, 0.0f);
            v->uv3 = glm::vec4(OutlineColorRG, 0.0f, 0.0f);
        }
    });
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void UITextureOutline::Describe(host::script::Class<UITextureOutline>& c) {
    c.Extends<host::BaseMeshEffect>();
    c.Saved("OutlineColor", &UITextureOutline::OutlineColor);
    c.Saved("OutlineWidth", &UITextureOutline::OutlineWidth);
}

}  // namespace ui
