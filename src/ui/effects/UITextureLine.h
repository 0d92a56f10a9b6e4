#pragma once

#include "host/core/Math.h"
#include "host/widgets/BaseMeshEffect.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>

namespace host {
class Material;
}

namespace ui {

// Grows every glyph quad of the graphic by the outline and outer shadow widths and packs what the "UI/DualLine"
// shader needs (widths, the glyph's atlas box, outline, inner fill and inner shadow offset) into the extra vertex
// channels. All instances draw with one shared material.
class UITextureLine : public host::BaseMeshEffect {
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

    static inline std::shared_ptr<host::Material> s_sharedMat;

    void SetDirty() { _Refresh(); }
    void _Refresh() { RefreshGraphic(); }
    bool checkMat();
    void syncColor();

    void Awake() override;
    void Start() override;
    void Update() override;
    void ModifyMesh(host::VertexHelper& vh) override;
    static void Describe(host::script::Class<UITextureLine>& c);
};

}  // namespace ui
