/*
 * Resizes the rectangle, one axis at a time, to the minimum or preferred size reported by
 * LayoutUtility. Changing a mode only marks the transform for rebuild; the resizing happens when
 * the layout calls back into Fit.
 */
#include "host/widgets/ContentSizeFitter.h"

#include "host/script/Class.h"
#include "host/widgets/LayoutRebuilder.h"
#include "host/widgets/LayoutUtility.h"

namespace host {

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
    if (horizontalFit_ != mode) {
        horizontalFit_ = mode;
        SetDirty();
    }
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    if (verticalFit_ != mode) {
        verticalFit_ = mode;
        SetDirty();
    }
}

// Axis 0 is horizontal, any other value vertical. An unconstrained axis keeps its size. The
// reference cast throws if the object has a plain transform.
void ContentSizeFitter::Fit(int32_t axis) {
    auto& rect = dynamic_cast<RectTransform&>(transform());
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained) {
        return;
    }
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    // A mode can be set before the component sits on an object, when there is no transform to
    // mark.
    if (attached()) {
        LayoutRebuilder::Instance().MarkForRebuild(transform());
    }
}

void ContentSizeFitter::Describe(script::Class<ContentSizeFitter>& c) {
    using F = ContentSizeFitter;
    c.Extends<Component>();
    c.Saved("horizontalFit", &F::horizontalFit_);
    c.Saved("verticalFit", &F::verticalFit_);
    c.Property("horizontalFit", &F::horizontalFit, &F::setHorizontalFit);
    c.Property("verticalFit", &F::verticalFit, &F::setVerticalFit);
    c.Enum("Unconstrained", 0).Enum("MinSize", 1).Enum("PreferredSize", 2);
}

}  // namespace host
