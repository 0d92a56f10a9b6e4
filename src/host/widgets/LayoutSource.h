#pragma once

#include <cstdint>

namespace host {

// A component that tells the layout what size its rectangle wants. Negative values have no say. Inputs are
// computed bottom-up, width first, before they are read. Among the sources of one object the highest priority
// with a say wins, and among equals the largest value.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int32_t layoutPriority() const { return 0; }
};

// A component that places rectangles: its own (a size fitter) or its children's (a layout group). Widths are set
// top-down for a whole tree before heights.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Controllers of their own rectangle run before those of the children on the same object.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace host
