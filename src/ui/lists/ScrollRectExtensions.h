#pragma once

#include "host/widgets/RectOffset.h"

#include <cstdint>

namespace host {
class ScrollRect;
}

namespace ui {

// Helpers over a scroll rect: animating it to its N-th item, and the padding and spacing of its content's layout.
class ScrollRectExtensions {
public:
    // Moves the scroll rect to the item's share of the range over `duration` seconds, starting at the next fixed
    // step. The content needs at least two children.
    static void ScrollToItem(host::ScrollRect& scrollRect, int32_t itemIndex, float duration);
    static float GetHorizontalNormPos(host::ScrollRect& scrollRect, float normalizedPosition);
    static float GetVerticalNormPos(host::ScrollRect& scrollRect, float normalizedPosition);
    static host::RectOffset padding(host::ScrollRect& scrollRect);
    static float spacing(host::ScrollRect& scrollRect);
};

}  // namespace ui
