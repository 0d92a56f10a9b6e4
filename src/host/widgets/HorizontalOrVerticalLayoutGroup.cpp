/*
 * Arranges children in one row or one column. For each axis, `CalcAlongAxis` first adds up what
 * the children ask for and reports it, and `SetChildrenAlongAxis` later divides the size actually
 * granted, using those totals. Both take their per-child figures from `GetChildSizes`, so the
 * measuring and the placing agree. The axis the children follow shares out its space; on the other
 * one each child is fitted separately.
 */
#include "host/widgets/HorizontalOrVerticalLayoutGroup.h"

#include "host/script/Class.h"
#include "host/widgets/LayoutUtility.h"

#include <algorithm>

namespace host {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int32_t axis) const {
    ChildSizes s{};
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so it can't be squeezed.
    if (ControlSize(axis)) {
        s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
             LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        const float own = child.sizeDelta()[axis];
        s = {own, own, 0.0f};
    }
    // Raises the flexible share to at least 1: a child with 0 gets 1, one with 3 keeps 3. An
    // uncontrolled child gets a larger slot this way, not a larger size.
    if (ForceExpand(axis)) {
        s.flexible = std::max(s.flexible, 1.0f);
    }
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int32_t axis, bool isVertical) {
    const float padding = PaddingOnAxis(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // True when the axis is the one the children do not follow: axis 0 of a vertical group or axis
    // 1 of a horizontal one.
    const bool across = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        const ChildSizes s = GetChildSizes(*child, axis);
        // Across, the largest child decides; along, the children add up. With preferred sizes of
        // 50 and 70, padding 20 and spacing 10, the totals are 90 across and 150 along.
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a gap after every child, including the last.
    if (!across && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child's minimum may exceed its preferred size; the total preferred is kept from falling
    // below the total minimum.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int32_t axis, bool isVertical) {
    const Rect& own = rectTransform().rect();
    const float size = axis == 0 ? own.width : own.height;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);
    if (across) {
        const float inner = size - PaddingOnAxis(axis);
        for (RectTransform* child : rectChildren()) {
            const ChildSizes s = GetChildSizes(*child, axis);
            // With 200 inside the padding, a child with minimum 50 and preferred 120 gets 120, or
            // the full 200 if it is flexible. With 30 inside it still gets 50 and sticks out.
            const float required = std::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = GetStartOffset(axis, required);
            if (ControlSize(axis)) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // Keeps the child's size and places it within its slot: a child of 120 in a slot
                // of 200 moves by 40 at an alignment of 0.5.
                SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
            }
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Spare room goes one of two ways. If nothing is flexible, the whole block is shifted by the
    // alignment; otherwise the children grow: a surplus of 90 over a flexible total of 3 gives 30
    // per unit.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - PaddingOnAxis(axis));
        } else {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // How far each child gets from its minimum to its preferred size. With totals of 100 and 200
    // and a size of 150 it is 0.5, so a child of 20 to 60 gets 40. Below the total minimum it is
    // held at 0 and the children overflow. The comparison avoids dividing by zero.
    float minToPreferred = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minToPreferred = std::clamp(
            (size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : rectChildren()) {
        const ChildSizes s = GetChildSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleMultiplier;
        if (ControlSize(axis)) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            SetChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta()[axis]) * alignment);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        position += childSize + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::Describe(script::Class<HorizontalOrVerticalLayoutGroup>& c) {
    using H = HorizontalOrVerticalLayoutGroup;
    c.Extends<LayoutGroup>();
    c.Saved("spacing", &H::spacing_);
    c.Saved("childForceExpandWidth", &H::forceExpandWidth_);
    c.Saved("childForceExpandHeight", &H::forceExpandHeight_);
    c.Saved("childControlWidth", &H::controlWidth_);
    c.Saved("childControlHeight", &H::controlHeight_);
    c.Property("spacing", &H::spacing, &H::setSpacing);
    c.Property("childForceExpandWidth", &H::childForceExpandWidth, &H::setChildForceExpandWidth);
    c.Property("childForceExpandHeight", &H::childForceExpandHeight, &H::setChildForceExpandHeight);
    c.Property("childControlWidth", &H::childControlWidth, &H::setChildControlWidth);
    c.Property("childControlHeight", &H::childControlHeight, &H::setChildControlHeight);
}

}  // namespace host
