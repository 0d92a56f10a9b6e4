#pragma once

#include "host/widgets/LayoutGroup.h"

namespace host {

// Lays children out in one row or one column with spacing between them. Along the line, sizes run from the
// children's minimum to their preferred size as space allows, and space beyond that goes to flexible children;
// across it, each child fills the line's thickness up to what it asks. Children keep their own size on an axis
// the group does not control; forced expansion makes every child flexible on that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { Set(spacing_, spacing); }
    bool childForceExpandWidth() const { return forceExpandWidth_; }
    void setChildForceExpandWidth(bool v) { Set(forceExpandWidth_, v); }
    bool childForceExpandHeight() const { return forceExpandHeight_; }
    void setChildForceExpandHeight(bool v) { Set(forceExpandHeight_, v); }
    bool childControlWidth() const { return controlWidth_; }
    void setChildControlWidth(bool v) { Set(controlWidth_, v); }
    bool childControlHeight() const { return controlHeight_; }
    void setChildControlHeight(bool v) { Set(controlHeight_, v); }

    static void Describe(script::Class<HorizontalOrVerticalLayoutGroup>& c);

protected:
    void CalcAlongAxis(int32_t axis, bool isVertical);
    void SetChildrenAlongAxis(int32_t axis, bool isVertical);

    bool ForceExpand(int32_t axis) const { return axis == 0 ? forceExpandWidth_ : forceExpandHeight_; }
    bool ControlSize(int32_t axis) const { return axis == 0 ? controlWidth_ : controlHeight_; }

    float spacing_ = 0.0f;
    bool forceExpandWidth_ = true;
    bool forceExpandHeight_ = true;
    bool controlWidth_ = false;
    bool controlHeight_ = false;

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int32_t axis) const;
};

// One row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

// One column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace host
