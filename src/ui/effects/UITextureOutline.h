#pragma once

#include "host/core/Math.h"
#include "host/widgets/BaseMeshEffect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace ui {

// Grows every glyph quad of the graphic by `OutlineWidth` and packs the glyph's atlas box and the outline colour
// for the "UI/ui_text_outline" shader. The colour is packed when the component starts (and on `_Refresh`).
class UITextureOutline : public host::BaseMeshEffect {
public:
    host::Color OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float OutlineWidth = 0.0f;
    glm::vec2 OutlineColorRG{0.0f};
    glm::vec4 OutlineColorBA{0.0f};

    void _Refresh();
    void Awake() override;
    void Start() override;
    void ModifyMesh(host::VertexHelper& vh) override;
    static void Describe(host::script::Class<UITextureOutline>& c);
};

}  // namespace ui
