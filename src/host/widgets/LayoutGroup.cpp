/*
 * Gathers the children a layout group places, keeps the sizes the group reports to its own parent,
 * and turns padding and alignment into positions. The child list is refilled only by the
 * horizontal input pass, so that pass must run before anything reads the list, for either axis.
 */
#include "host/widgets/LayoutGroup.h"

#include "host/script/Class.h"
#include "host/widgets/LayoutRebuilder.h"
#include "host/widgets/LayoutUtility.h"
#include "host/widgets/WidgetValues.h"

namespace host {

void RectOffset::Fields(script::RecordFields<RectOffset>& f) {
    f("left", &RectOffset::left)("right", &RectOffset::right)("top", &RectOffset::top)("bottom", &RectOffset::bottom);
}

// Keeps plain pointers in sibling order. They hold good only until the children change, and the
// next pass collects them again.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect && LayoutUtility::TakesPart(*rect)) {
            rectChildren_.push_back(rect);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int32_t axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// Reads the anchor as a grid of three to a row: value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3
// = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int32_t axis) const {
    const int32_t a = static_cast<int32_t>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With 100 available, content of 60 and padding of 10 on each side, the surplus is 20, so centred
// content starts at 10 + 20 * 0.5 = 20. Content that is too large makes the surplus negative and
// moves a centred start back past the padding.
float LayoutGroup::GetStartOffset(int32_t axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingOnAxis(axis);
    const float available = axis == 0 ? rectTransform().rect().width : rectTransform().rect().height;
    const float surplus = available - required;
    const float leading = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    return leading + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int32_t axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int32_t axis, float position) {
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis]);
}

void LayoutGroup::SetDirty() {
    if (attached()) {
        LayoutRebuilder::Instance().MarkForRebuild(transform());
    }
}

void LayoutGroup::Describe(script::Class<LayoutGroup>& c) {
    c.Extends<Component>();
    c.Saved("padding", &LayoutGroup::padding_);
    c.Saved("childAlignment", &LayoutGroup::childAlignment_);
    c.Property("padding", &LayoutGroup::padding, &LayoutGroup::setPadding);
    c.Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::setChildAlignment);
    // The sizes have getters only, as they are results of the layout passes.
    c.Property("minWidth", &LayoutGroup::minWidth);
    c.Property("preferredWidth", &LayoutGroup::preferredWidth);
    c.Property("flexibleWidth", &LayoutGroup::flexibleWidth);
    c.Property("minHeight", &LayoutGroup::minHeight);
    c.Property("preferredHeight", &LayoutGroup::preferredHeight);
    c.Property("flexibleHeight", &LayoutGroup::flexibleHeight);
}

}  // namespace host
