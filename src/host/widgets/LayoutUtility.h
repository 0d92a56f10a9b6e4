#pragma once

#include <cstdint>

namespace host {

class RectTransform;

// The sizes a rectangle asks for, from its layout sources and its graphics (their preferred size). Axis 0 is the
// width, 1 the height. The preferred size is never below the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int32_t axis);
    static float GetPreferredSize(const RectTransform& rect, int32_t axis);
    static float GetFlexibleSize(const RectTransform& rect, int32_t axis);
    // Whether the rectangle takes part in its parent's layout (not switched off by a layout element).
    static bool TakesPart(const RectTransform& rect);
};

}  // namespace host
