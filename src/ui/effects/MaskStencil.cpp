/*
 * Prepares stencil materials for a picture, its cover and its tiles, then lays out a grid whose
 * cells are opened in order. Awake builds the materials, and Init computes the scale and the cell
 * positions and may be called again for a new grid. A click goes through OnClick and
 * NextSpriteIndex to AddMask, which puts a tile on the next stored position. The counter
 * mask_count links these steps: it is both the number of tiles placed and the index of the next
 * cell. SetStencil later moves the same materials to another id.
 */
#include "ui/effects/MaskStencil.h"

#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RawImage.h"
#include "host/widgets/RectTransform.h"
#include "ui/effects/StencilCodes.h"
#include "ui/effects/UIEffectMask.h"

#include <fmt/format.h>
#include <algorithm>

namespace ui {

namespace {

// The rectangle of a transform, or an empty one: scripts may put the component on an object without one.
host::Rect RectOf(const host::Transform& t) {
    const auto* rect = dynamic_cast<const host::RectTransform*>(&t);
    return rect ? rect->rect() : host::Rect{};
}

constexpr float kMinLineScale = 0.4f;
constexpr glm::vec2 kCentre{0.5f, 0.5f};

}  // namespace

MaskStencil::MaskStencil() {
    UseHooks(host::kUpdate);
}

void MaskStencil::Awake() {
    using namespace stencil;
    if (baseImage) {
        // The comparison never passes, so this image draws no colour; its fail operation writes
        // the id into the stencil instead.
        auto material = host::Material::Create(kMaskBottomShader);
        material->SetFloat(kStencil, stencilID);
        material->SetFloat(kStencilComp, kNever);
        material->SetFloat(kStencilOpFail, kReplace);
        material->SetFloat(kStencilWriteMask, writeMask);
        baseImage->setMaterial(material);
    }
    if (targetImage) {
        // The image gets its own copy of the material, so the stencil settings do not reach other
        // users of the original.
        auto material = std::make_shared<host::Material>(*targetImage->material());
        material->SetFloat(kStencil, stencilID);
        material->SetFloat(kStencilComp, kEqual);
        material->SetFloat(kStencilOp, kKeep);
        targetImage->setMaterial(material);
    }
    // This image acts where the stencil differs from the id: the test fails there and the id is
    // written back. The id also serves as the write mask, so with id 1 just the lowest bit
    // changes.
    if (staticReMask) {
        auto material = host::Material::Create(kMaskBottomShader);
        material->SetFloat(kStencil, stencilID);
        material->SetFloat(kStencilComp, kEqual);
        material->SetFloat(kStencilOpFail, kReplace);
        material->SetFloat(kStencilWriteMask, stencilID);
        staticReMask->setMaterial(material);
        updateStatic = true;
    }
    maskMaterial = host::Material::Create(kMaskTileShader);
}

// Looks upwards for the nearest ancestor with a UIEffectMask. Awake must have run first, since it
// raises updateStatic when there is a staticReMask; without such an ancestor the flag is lowered
// again and Update has nothing to follow.
void MaskStencil::Start() {
    if (!updateStatic) {
        return;
    }
    staticParent = nullptr;
    for (host::Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<UIEffectMask>()) {
            staticParent = t;
            break;
        }
    }
    updateStatic = static_cast<bool>(staticParent);
}

void MaskStencil::Update() {
    if (updateStatic && staticParent && staticReMask) {
        // Copied each frame, so the image stays on the mask's position while this object moves on
        // its own.
        staticReMask->transform().setPosition(staticParent->position());
    }
}

// Centres the child's anchors and pivot before placing it, because an anchored position is
// measured from them. This is why Init stores cell positions relative to the middle of the
// content.
void MaskStencil::shrinkToParent(host::RectTransform& child, glm::vec2 anchoredPos, float scale) const {
    child.setAnchorMin(kCentre);
    child.setAnchorMax(kCentre);
    child.setPivot(kCentre);
    child.setLocalPosition(glm::vec3(0.0f));
    child.setAnchoredPosition(anchoredPos);
    child.setLocalScale(glm::vec3(scale));
}

void MaskStencil::clearContent(host::RectTransform& rtContent, glm::vec2 anchoredPos) {
    listMaskImage.clear();
    rtContent.setAnchorMin(kCentre);
    rtContent.setAnchorMax(kCentre);
    const host::Rect own = RectOf(transform());
    rtContent.setSizeDelta({own.width, own.height});
    rtContent.setAnchoredPosition(anchoredPos);
    // The child list is copied first, because detaching a child changes the list of the parent
    // being walked.
    const std::vector<host::Transform*> children = rtContent.children();
    for (host::Transform* child : children) {
        child->SetParent(nullptr, false);
        host::World::Instance().Destroy(&child->gameObject());
    }
}

// Lays out a new grid and forgets the old tiles. Example: an own width of 300, mask_width 100 and
// 3 columns give a scale of 1 and a spacing of 100. With a maskSize of 100 by 100 and no mask_sx
// or mask_sy, cell 0 lies at (-100, 100) and cell 5 at (100, 0). With no columns the scale and
// spacing are 0 and no cell is made.
void MaskStencil::Init(glm::vec2 maskSize, int32_t totalRow, int32_t totalColumn) {
    if (maskContent) {
        clearContent(*maskContent, glm::vec2(0.0f));
    }
    mask_row = totalRow;
    mask_column = totalColumn;
    const float width = RectOf(transform()).width;
    mask_scale = mask_column > 0 ? width / mask_width / static_cast<float>(mask_column) : 0.0f;
    mask_count = 0;
    mask_spacing = mask_column > 0 ? width / static_cast<float>(mask_column) : 0.0f;
    if (lineContent) {
        // The offset shrinks with the grid, but not below 0.4 of its size: a scale of 0.25 still
        // moves the lines by 0.4 of line_offset.
        clearContent(*lineContent, line_offset * std::max(mask_scale, kMinLineScale));
    }
    listMaskPos.clear();
    // Read after clearContent, which has just sized the content to this object's rectangle.
    // Without a content node the positions are measured from zero.
    const glm::vec2 content = maskContent ? glm::vec2(maskContent->sizeDelta()) : glm::vec2(0.0f);
    for (int32_t i = 0; i < mask_row * mask_column; ++i) {
        // Here c is the row and r the column. Rows count down from the top while y grows upwards,
        // hence mask_row - 1 - c below.
        const int32_t c = i / mask_column;
        const int32_t r = i % mask_column;
        const float x = mask_scale * (maskSize.x * 0.5f - static_cast<float>(mask_sx)) - content.x * 0.5f +
                        mask_spacing * static_cast<float>(r);
        const float y = mask_scale * (maskSize.y * 0.5f - static_cast<float>(mask_sy)) - content.y * 0.5f +
                        mask_spacing * static_cast<float>(mask_row - 1 - c);
        if (lineContent) {
            host::Ref<host::GameObject> line =
                host::GameObject::Create(fmt::format("line{}", i + 1), lineContent.get(), true);
            auto* image = line->AddComponent<host::RawImage>();
            image->setTexture(lineTex);
            image->raycastTarget = false;
            image->SetNativeSize();
            shrinkToParent(static_cast<host::RectTransform&>(line->transform()), {x, y}, mask_scale);
        }
        listMaskPos.emplace_back(x, y);
    }
    // Init can run many times, but a second listener would place two tiles for one click.
    if (!std::exchange(clickRegistered_, true)) {
        if (auto* button = gameObject().GetComponent<host::Button>()) {
            button->onClick.AddListener(this, &MaskStencil::OnClick);
        }
    }
}

// Derives the shape from the next cell's place in the grid. For 3 by 3, counts 0 and 3 give
// kLeftEdge, 1, 2, 4 and 5 give kInner, 6 gives kCorner, and 7 and 8 give kBottomEdge.
int32_t MaskStencil::NextSpriteIndex() const {
    const int32_t q = mask_column > 0 ? mask_count / mask_column : 0;
    const bool first = mask_column > 0 && mask_count % mask_column == 0;
    const bool last = mask_row == q + 1;
    if (first) {
        return last ? kCorner : kLeftEdge;
    }
    return last ? kBottomEdge : kInner;
}

void MaskStencil::OnClick() {
    AddMask(NextSpriteIndex(), 0, 0);
}

// The row and column arguments are ignored: mask_count alone decides the cell. A bad sprite index,
// a full grid, a missing content node or a call before Init leaves everything as it is.
void MaskStencil::AddMask(int32_t spIndex, int32_t, int32_t) {
    if (spIndex < 0 || static_cast<size_t>(spIndex) >= maskSprites.size() || mask_count >= mask_row * mask_column ||
        !maskContent || static_cast<size_t>(mask_count) >= listMaskPos.size()) {
        return;
    }
    host::Ref<host::GameObject> tile =
        host::GameObject::Create(fmt::format("mask{}", mask_count + 1), maskContent.get(), true);
    auto* image = tile->AddComponent<host::Image>();
    image->setSprite(maskSprites[static_cast<size_t>(spIndex)]);
    image->raycastTarget = false;
    image->SetNativeSize();
    shrinkToParent(static_cast<host::RectTransform&>(tile->transform()), listMaskPos[static_cast<size_t>(mask_count)],
                   mask_scale);
    image->setMaterial(maskMaterial);
    // Set again for each tile, because SetStencil reaches this material through placed tiles; an
    // id changed while there were none arrives here. The test passes everywhere, and the pass
    // operation zeroes the stencil under the tile.
    maskMaterial->SetFloat(stencil::kStencil, stencilID);
    maskMaterial->SetFloat(stencil::kStencilComp, stencil::kAlways);
    maskMaterial->SetFloat(stencil::kStencilOp, stencil::kZero);
    listMaskImage.emplace_back(image);
    ++mask_count;
}

// Stores the values as well as pushing them to the materials, since Awake and AddMask read the
// fields when they set up theirs.
void MaskStencil::SetStencil(float _stencilID, float _writeMask) {
    using namespace stencil;
    stencilID = _stencilID;
    writeMask = _writeMask;
    if (baseImage) {
        baseImage->material()->SetFloat(kStencil, stencilID);
        baseImage->material()->SetFloat(kStencilWriteMask, writeMask);
    }
    if (targetImage) {
        targetImage->material()->SetFloat(kStencil, stencilID);
    }
    if (staticReMask) {
        staticReMask->material()->SetFloat(kStencil, stencilID);
        staticReMask->material()->SetFloat(kStencilWriteMask, stencilID);
    }
    for (const host::Ref<host::Image>& tile : listMaskImage) {
        if (tile) {
            tile->material()->SetFloat(kStencil, stencilID);
        }
    }
}

void MaskStencil::Describe(host::script::Class<MaskStencil>& c) {
    c.Extends<host::Component>();
    c.Field("baseImage", &MaskStencil::baseImage);
    c.Field("targetImage", &MaskStencil::targetImage);
    c.Field("maskSprites", &MaskStencil::maskSprites);
    c.Field("lineTex", &MaskStencil::lineTex);
    c.Field("maskContent", &MaskStencil::maskContent);
    c.Field("lineContent", &MaskStencil::lineContent);
    c.Field("staticReMask", &MaskStencil::staticReMask);
    c.Field("mask_sx", &MaskStencil::mask_sx);
    c.Field("mask_sy", &MaskStencil::mask_sy);
    c.Field("mask_width", &MaskStencil::mask_width);
    c.Field("mask_height", &MaskStencil::mask_height);
    c.Field("line_offset", &MaskStencil::line_offset);
    c.Field("stencilID", &MaskStencil::stencilID);
    c.Field("writeMask", &MaskStencil::writeMask);
    // Registered with a getter and no setter, as Init derives the scale.
    c.Property("Mask_Scale", &MaskStencil::Mask_Scale);
    c.Method("Init", &MaskStencil::Init);
    c.Method("AddMask", &MaskStencil::AddMask);
    c.Method("SetStencil", &MaskStencil::SetStencil);
}

}  // namespace ui
