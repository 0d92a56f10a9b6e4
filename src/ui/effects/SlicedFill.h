#pragma once

#include "host/widgets/BaseMeshEffect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace host {
class Image;
struct UIVertex;
}  // namespace host

namespace ui {

// Fills a nine-sliced image from one edge by cutting its mesh at the fill edge: the band of quads holding the
// edge ends there, texture and all, and the bands beyond it go, so the caps keep their size. An image that is
// not sliced gets the amount as its own fill.
class SlicedFill : public host::BaseMeshEffect {
public:
    enum class FillMethod : int32_t { HorizontalLeft = 0, HorizontalRight = 1, VerticalTop = 2, VerticalBottom = 3 };

    FillMethod fillMethod = FillMethod::HorizontalLeft;
    float _fillAmount = 1.0f;
    glm::vec2 rectSize{1.0f};
    glm::vec2 pivot{0.0f};
    host::Ref<host::Image> img;
    glm::vec2 spRect{0.0f};
    glm::vec4 spBorderRect{0.0f};

    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount);
    void updateFill();

    void Awake() override;
    void ModifyMesh(host::VertexHelper& vh) override;
    static void Describe(host::script::Class<SlicedFill>& c);

    // Vertices of the full nine-sliced mesh, centre included.
    static constexpr size_t kSlicedVertices = 54;

private:
    void _ProcessVertices(std::vector<host::UIVertex>& stream) const;
};

}  // namespace ui
