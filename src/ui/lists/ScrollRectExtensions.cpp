/*
 * Animates a scroll rect to one of its items and reads the layout of its content. ScrollToItem
 * starts a coroutine on the scroll rect; that coroutine turns the index into a share of the range,
 * passes it through the helper for the scroll axis, and moves the normalized position there over
 * the frames. The layout getters share one lookup of the group that matches the scroll direction
 * and fall back to defaults when there is none.
 */
#include "ui/lists/ScrollRectExtensions.h"

#include "host/core/Error.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Routine.h"
#include "host/widgets/HorizontalOrVerticalLayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/ScrollRect.h"

#include <algorithm>

namespace ui {

namespace {

// Holds a Ref because the coroutine outlives the call that started it; the Ref is tested again
// after each wait.
host::Routine RunScrollToItemAsync(host::Ref<host::ScrollRect> scroll, int32_t itemIndex, float duration) {
    co_await host::FixedStep();
    if (!scroll || !scroll->content) {
        co_return;
    }
    const int32_t count = scroll->content->childCount();
    // The share below divides by count - 1, so a single child would divide by zero.
    if (count < 2) {
        host::Fail("ScrollRectExtensions: scrolling to an item needs two children or more ({})", count);
    }
    const glm::vec2 start = scroll->normalizedPosition();
    glm::vec2 target = start;
    // With 5 children, item 2 gives 2 / 4 = 0.5, and the last item, 4, gives 1.
    const float share = static_cast<float>(itemIndex) / static_cast<float>(count - 1);
    // Just one axis moves: horizontal wins when both are enabled, and the other keeps its starting
    // value.
    if (scroll->horizontal) {
        target.x = ScrollRectExtensions::GetHorizontalNormPos(*scroll, share);
    } else if (scroll->vertical) {
        target.y = ScrollRectExtensions::GetVerticalNormPos(*scroll, share);
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        scroll->setNormalizedPosition(start + (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        elapsed += host::Time::fixedDeltaTime();
        co_await host::NextFrame();
        if (!scroll) {
            co_return;
        }
    }
    // The loop stops before it writes the end position, so it is set here; a duration of 0 skips
    // the loop and jumps straight to the target.
    scroll->setNormalizedPosition(target);
}

// Whether the content is longer than the viewport along `axis`; a shorter one has only one position.
bool Scrolls(host::ScrollRect& scrollRect, int axis) {
    if (!scrollRect.content) {
        return false;
    }
    const host::Rect& content = scrollRect.content->rect();
    const host::Rect& view = scrollRect.viewRect().rect();
    return axis == 0 ? content.width > view.width : content.height > view.height;
}

template <typename Group>
Group* LayoutOf(host::ScrollRect& scrollRect) {
    return scrollRect.content ? scrollRect.content->gameObject().GetComponent<Group>() : nullptr;
}

// Horizontal is tested first, as in the animation above; a rect that scrolls neither way has no
// group.
host::HorizontalOrVerticalLayoutGroup* LayoutGroupOf(host::ScrollRect& scrollRect) {
    if (scrollRect.horizontal) {
        return LayoutOf<host::HorizontalLayoutGroup>(scrollRect);
    }
    if (scrollRect.vertical) {
        return LayoutOf<host::VerticalLayoutGroup>(scrollRect);
    }
    return nullptr;
}

}  // namespace

void ScrollRectExtensions::ScrollToItem(host::ScrollRect& scrollRect, int32_t itemIndex, float duration) {
    scrollRect.StartRoutine(RunScrollToItemAsync(host::Ref<host::ScrollRect>(&scrollRect), itemIndex, duration));
}

float ScrollRectExtensions::GetHorizontalNormPos(host::ScrollRect& scrollRect, float normalizedPosition) {
    return Scrolls(scrollRect, 0) ? normalizedPosition : 0.0f;
}

float ScrollRectExtensions::GetVerticalNormPos(host::ScrollRect& scrollRect, float normalizedPosition) {
    return Scrolls(scrollRect, 1) ? normalizedPosition : 0.0f;
}

host::RectOffset ScrollRectExtensions::padding(host::ScrollRect& scrollRect) {
    auto* group = LayoutGroupOf(scrollRect);
    return group ? group->padding() : host::RectOffset{};
}

float ScrollRectExtensions::spacing(host::ScrollRect& scrollRect) {
    auto* group = LayoutGroupOf(scrollRect);
    return group ? group->spacing() : 0.0f;
}

}  // namespace ui
