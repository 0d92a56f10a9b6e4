#pragma once

#include "host/widgets/Graphic.h"

#include <memory>

namespace host {

class Sprite;

// A sprite in a rectangle: stretched (simple), nine-sliced with fixed-size borders, tiled, or filled to an
// amount along a direction or around a corner or centre.
class Image : public Graphic {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins: horizontal Left 0, Right 1; vertical Bottom 0, Top 1; radial 90 corners BottomLeft 0,
    // TopLeft 1, TopRight 2, BottomRight 3; radial 180 and 360 edges Bottom 0, Left 1, Top 2, Right 3.

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void setOverrideSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void setType(Type type);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method);
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    int32_t fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int32_t origin);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise);
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool fill);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void setPixelsPerUnitMultiplier(float multiplier);

    // Hits count only where the sprite's alpha reaches this (0 takes the whole rectangle).
    float alphaHitTestMinimumThreshold = 0.0f;

    bool hasBorder() const;
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;

    std::shared_ptr<Texture> mainTexture() const override;
    void SetNativeSize() override;
    bool IsRaycastLocationValid(const glm::vec2& screenPoint, const Camera* camera) const override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    static void Describe(script::Class<Image>& c);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    void BuildSimple(VertexHelper& vh) const;
    void BuildSliced(VertexHelper& vh) const;
    void BuildTiled(VertexHelper& vh) const;
    void BuildFilled(VertexHelper& vh) const;
    void BuildRadial(VertexHelper& vh, const Rect& r, const Rect& uv) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int32_t fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace host
