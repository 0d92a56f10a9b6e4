#pragma once

#include "host/core/Math.h"
#include "host/graph/Transform.h"

#include <glm/vec2.hpp>

#include <array>

namespace host {

class Camera;

// Told when the rectangle of a rect transform on the same object changes size (its own values, or its
// parent's size through its anchors).
class RectTransformListener {
public:
    virtual ~RectTransformListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// A transform with a rectangle placed inside the parent's rectangle: anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own rectangle), a size delta (its size beyond the anchors' span) and an
// anchored position (the pivot's offset from the anchor point). For a rect transform the transform's local
// position holds the anchored position (x, y) and its depth (z); the anchor point is added when the local
// matrix is built, so a rectangle follows its parent's size.
class RectTransform : public Transform {
public:
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Edge : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    const glm::vec2& anchorMin() const { return anchorMin_; }
    void setAnchorMin(const glm::vec2& value);
    const glm::vec2& anchorMax() const { return anchorMax_; }
    void setAnchorMax(const glm::vec2& value);
    const glm::vec2& pivot() const { return pivot_; }
    void setPivot(const glm::vec2& value);
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(const glm::vec2& value);
    glm::vec2 anchoredPosition() const { return glm::vec2(localPosition()); }
    void setAnchoredPosition(const glm::vec2& value);
    glm::vec3 anchoredPosition3D() const { return localPosition(); }
    void setAnchoredPosition3D(const glm::vec3& value) { setLocalPosition(value); }
    glm::vec2 offsetMin() const;
    void setOffsetMin(const glm::vec2& value);
    glm::vec2 offsetMax() const;
    void setOffsetMax(const glm::vec2& value);

    // The rectangle in local units, relative to the pivot.
    const Rect& rect() const;
    // Corners lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The position in the parent's space, anchor point included (what a plain transform's local position is).
    glm::vec3 placedLocalPosition() const;
    void setPlacedLocalPosition(const glm::vec3& position);

    RectTransform* parentRect() const;

    void OnTransformChanged() override;
    static void Describe(script::Class<RectTransform>& c);

    // Screen conversions. A null camera means an overlay canvas, whose world units are screen pixels with the
    // origin at the screen's centre. Screen points are pixels from the lower-left corner.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                   const Camera* camera, glm::vec2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                   const Camera* camera, glm::vec3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint,
                                             const Camera* camera);
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& worldPoint);

protected:
    glm::mat4 LocalMatrix() const override;

private:
    glm::vec2 AnchorPoint() const;
    void Changed();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    mutable Rect rect_;
    mutable uint32_t rectVersion_ = UINT32_MAX;
    glm::vec2 notifiedSize_{-1.0f};
};

}  // namespace host
