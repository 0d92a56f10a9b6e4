#pragma once

#include "host/graph/Component.h"
#include "host/text/TextGenerator.h"
#include "host/widgets/LayoutSource.h"
#include "host/widgets/RectOffset.h"
#include "host/widgets/RectTransform.h"

#include <glm/vec2.hpp>

#include <vector>

namespace host {

namespace script {
template <typename T>
class Class;
}

// Base of the components that place their children: padding, alignment, the children that take part (active
// ones not taken out by a layout element), and the sizes the group asks of its own parent.
class LayoutGroup : public Component, public LayoutSource, public LayoutController, public RectTransformListener {
public:
    const RectOffset& padding() const { return padding_; }
    void setPadding(const RectOffset& padding) { Set(padding_, padding); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor alignment) { Set(childAlignment_, alignment); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    static void Describe(script::Class<LayoutGroup>& c);

protected:
    RectTransform& rectTransform() const { return dynamic_cast<RectTransform&>(transform()); }
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int32_t axis);
    float GetTotalMinSize(int32_t axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int32_t axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int32_t axis) const { return totalFlexible_[axis]; }
    float PaddingOnAxis(int32_t axis) const {
        return static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    }
    // Where content of that size starts along the axis, from the leading edge (left, or top), by alignment.
    float GetStartOffset(int32_t axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int32_t axis) const;
    // Places a child from the leading edge (left, or top), with a size or keeping its own.
    static void SetChildAlongAxis(RectTransform& child, int32_t axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int32_t axis, float position);
    void SetDirty();

    template <typename V>
    void Set(V& field, const V& value) {
        if (!(field == value)) {
            field = value;
            SetDirty();
        }
    }

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> rectChildren_;
    glm::vec2 totalMin_{0.0f};
    glm::vec2 totalPreferred_{0.0f};
    glm::vec2 totalFlexible_{0.0f};
};

}  // namespace host
