#pragma once

#include "host/graph/Component.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace host {
class Image;
class Material;
class RectTransform;
class Sprite;
class Texture;
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// Uncovers a picture one grid cell a click by stencil: the base image writes the grid's id over its area, the
// target image draws only where the id is, and each click adds a tile that zeroes the id over its sprite's shape.
// Cells run row by row from the top left; a second content node gets one line image a cell.
class MaskStencil : public host::Component {
public:
    MaskStencil();

    host::Ref<host::Image> baseImage;
    host::Ref<host::Image> targetImage;
    std::vector<std::shared_ptr<host::Sprite>> maskSprites;
    std::shared_ptr<host::Texture> lineTex;
    host::Ref<host::RectTransform> maskContent;
    host::Ref<host::RectTransform> lineContent;
    host::Ref<host::Image> staticReMask;
    int32_t mask_sx = 0;
    int32_t mask_sy = 0;
    float mask_width = 1.0f;
    float mask_height = 1.0f;
    glm::vec2 line_offset{0.0f};
    float stencilID = 1.0f;
    float writeMask = 1.0f;
    int32_t mask_row = 3;
    int32_t mask_column = 3;
    float mask_scale = 0.0f;
    float mask_spacing = 0.0f;
    int32_t mask_count = 0;
    std::shared_ptr<host::Material> maskMaterial;
    std::vector<glm::vec2> listMaskPos;
    std::vector<host::Ref<host::Image>> listMaskImage;
    bool updateStatic = false;
    host::Ref<host::Transform> staticParent;

    // Sprite indexes of the tiles: first column above the bottom row, bottom row after the first column, the
    // rest, the bottom-left corner.
    enum TileSprite : int32_t { kLeftEdge = 0, kBottomEdge = 1, kInner = 2, kCorner = 3 };

    void Init(glm::vec2 maskSize, int32_t totalRow, int32_t totalColumn);
    void AddMask(int32_t spIndex, int32_t row, int32_t column);
    void SetStencil(float _stencilID, float _writeMask);
    float Mask_Scale() const { return mask_scale; }
    // The sprite index the next click asks for.
    int32_t NextSpriteIndex() const;
    void OnClick();

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(host::script::Class<MaskStencil>& c);

private:
    void shrinkToParent(host::RectTransform& child, glm::vec2 anchoredPos, float scale) const;
    void clearContent(host::RectTransform& rtContent, glm::vec2 anchoredPos);
    bool clickRegistered_ = false;
};

}  // namespace ui
