/*
 * Declares a component that the layout drives through one callback per axis and that asks for a
 * new layout whenever it is enabled, disabled or its rectangle changes size.
 */
#pragma once

#include "host/graph/Component.h"
#include "host/widgets/LayoutSource.h"
#include "host/widgets/RectTransform.h"

namespace host {

namespace script {
template <typename T>
class Class;
}

// Sizes its own rectangle to what its content asks for (its minimum or preferred size), per axis.
class ContentSizeFitter : public Component, public LayoutController, public RectTransformListener {
public:
    // Describe registers these same numbers for scripts, so the two must change together.
    enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void setHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return verticalFit_; }
    void setVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    // The rectangle it resizes is its own, not that of its children.
    bool controlsSelf() const override { return true; }

    void OnEnable() override { SetDirty(); }
    // Marked on disabling too, so that the layout is worked out again without this fitter.
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    static void Describe(script::Class<ContentSizeFitter>& c);

private:
    void Fit(int32_t axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace host
