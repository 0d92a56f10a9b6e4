/*
 * Snaps a ScrollRect to evenly spaced pages. The active children of the content give the page
 * positions, from 0 to 1, and FixedUpdate eases the view towards a shared target position whenever
 * no drag is on. Ending a swipe, stepping and locating all work by choosing the current page and
 * moving that target. Locating also jumps there at the end of the frame instead of gliding.
 */
#include "ui/lists/ScrollPage.h"

#include "host/core/Clamp.h"
#include "host/core/Error.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Routine.h"
#include "host/script/Class.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The parameters are taken by value because the routine outlives the call that starts it. The page
// may be gone by the time the frame ends, hence the test after the wait.
host::Routine SetPositionAtEndOfFrame(host::Ref<ScrollPage> page, std::function<void()> apply) {
    co_await host::EndOfFrame();
    if (page) {
        apply();
    }
}

}  // namespace

void ScrollPage::Awake() {
    scrollRect = gameObject().GetComponent<host::ScrollRect>();
}

// Positions are rebuilt only when the number of active children changes; five of them give 0,
// 0.25, 0.5, 0.75 and 1. With none active the former positions stay.
void ScrollPage::UpdatePages() {
    if (!scrollRect || !scrollRect->content) {
        return;
    }
    int32_t count = 0;
    for (host::Transform* child : scrollRect->content->children()) {
        count += child->gameObject().activeSelf() ? 1 : 0;
    }
    if (count == 0 || static_cast<size_t>(count) == pages.size()) {
        return;
    }
    pages.clear();
    for (int32_t i = 0; i < count; ++i) {
        // A single page sits at 0, as the general formula would divide by zero.
        pages.push_back(count == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1));
    }
}

float ScrollPage::AxisPosition() const {
    return moveMent == Movement::Vertical ? scrollRect->verticalNormalizedPosition()
                                          : scrollRect->horizontalNormalizedPosition();
}

void ScrollPage::SetAxisPosition(float value) {
    if (moveMent == Movement::Vertical) {
        scrollRect->setVerticalNormalizedPosition(value);
    } else {
        scrollRect->setHorizontalNormalizedPosition(value);
    }
}

float ScrollPage::PageAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= pages.size()) {
        host::Fail("ScrollPage: page {} is out of range ({} pages)", index, pages.size());
    }
    return pages[static_cast<size_t>(index)];
}

void ScrollPage::FixedUpdate() {
    if (!scrollRect) {
        return;
    }
    UpdatePages();
    if (isDrag || pages.size() < 2) {
        return;
    }
    const float position = AxisPosition();
    // The cap at 1 makes a long step land on the target instead of overshooting it. With a step of
    // 0.02 and a smooting of 4 the rate is 0.08, so from 0 towards 0.5 the first move is 0.04.
    const float rate = host::Clamp(host::Time::fixedDeltaTime() * smooting, 0.0f, 1.0f);
    SetAxisPosition(position + (targetNormalizedPosition - position) * rate);
}

void ScrollPage::OnBeginDrag(host::PointerEventData& /*eventData*/) {
    isDrag = true;
}

void ScrollPage::OnEndDrag(host::PointerEventData& eventData) {
    isDrag = false;
    // A tap on a page (on its buttons, say) is no swipe: it must not undo a page chosen by code.
    if (!eventData.dragging || !scrollRect || pages.empty() || !scrollRect->content) {
        return;
    }
    // The number indexes the velocity vector: 0 for x, 1 for y.
    const int32_t axis = moveMent == Movement::Vertical ? 1 : 0;
    const float velocity = scrollRect->velocity()[axis];
    const host::Rect& rect = scrollRect->content->rect();
    const float size = axis == 1 ? rect.height : rect.width;
    const float position = AxisPosition();
    const float p = std::pow(scrollRect->decelerationRate, host::Time::unscaledDeltaTime());
    const float travel = velocity == 0.0f || p == 0.0f ? 0.0f : velocity / (2.0f * p);

    const auto count = static_cast<int32_t>(pages.size());
    // The strict comparison keeps the lower page on a tie: at 0.25, between pages at 0 and 0.5,
    // page 0 wins.
    int32_t nearest = 0;
    for (int32_t i = 1; i < count; ++i) {
        if (std::fabs(pages[static_cast<size_t>(i)] - position) <
            std::fabs(pages[static_cast<size_t>(nearest)] - position)) {
            nearest = i;
        }
    }
    int32_t index = nearest;
    // Dividing by the content's length turns the travel in pixels into a share of the normalised
    // range. It is subtracted because a negative velocity raises the position, towards later
    // pages.
    const float predicted = size == 0.0f ? position : position - travel / size;
    // A quick flick may end while the current page is still the nearest; it turns one page if the
    // predicted position lies over half a page away. With five pages pages[1] is 0.25, so the
    // threshold is 0.125: released at 0.3 with 0.4 predicted, page 1 is 0.15 away and page 2 is
    // chosen. The count is tested before pages[1] is read, and the clamp holds the first and last
    // page.
    if (nearest == currentPageIndex && count >= 2 && velocity != 0.0f &&
        std::fabs(predicted - pages[static_cast<size_t>(nearest)]) > pages[1] * 0.5f) {
        index = std::clamp(velocity < 0.0f ? nearest + 1 : nearest - 1, 0, count - 1);
    }
    if (index != currentPageIndex) {
        currentPageIndex = index;
        if (OnPageChanged) {
            OnPageChanged(count, index);
        }
    }
    targetNormalizedPosition = pages[static_cast<size_t>(index)];
    // Leftover inertia would otherwise work against the easing in FixedUpdate.
    scrollRect->StopMovement();
}

// Only the target moves here; FixedUpdate does the gliding, and OnPageChanged is not called. On
// the last of three pages a step forward stays at 2 and returns 2.
int32_t ScrollPage::Step(int32_t by) {
    if (!scrollRect) {
        return -1;
    }
    currentPageIndex = std::clamp(currentPageIndex + by, 0, static_cast<int32_t>(pages.size()) - 1);
    targetNormalizedPosition = PageAt(currentPageIndex);
    return currentPageIndex;
}

int32_t ScrollPage::MoveNext() {
    return Step(1);
}

int32_t ScrollPage::MovePrevious() {
    return Step(-1);
}

// Pages are recounted first, so children added just before the call can be located. A page past
// the end becomes the last one: 9 among four pages gives 3.
int32_t ScrollPage::LocatePage(int32_t page) {
    UpdatePages();
    currentPageIndex = std::clamp(page, 0, std::max(static_cast<int32_t>(pages.size()) - 1, -1));
    if (pages.empty()) {
        currentPageIndex = -1;
    }
    targetNormalizedPosition = PageAt(currentPageIndex);
    host::Ref<ScrollPage> self(*this);
    StartRoutine(SetPositionAtEndOfFrame(self, [self] {
        if (self->scrollRect) {
            // The target is read when the routine runs, so a later page choice in the same frame
            // decides where the view lands.
            self->SetAxisPosition(self->targetNormalizedPosition);
        }
    }));
    return currentPageIndex;
}

void ScrollPage::SetScriptHandler(host::script::Function handler) {
    scriptHandler_ = std::move(handler);
    // OnPageChanged must itself be empty when there is no handler, since OnEndDrag tests it before
    // calling; a lambda around an empty function would pass that test.
    if (!scriptHandler_) {
        OnPageChanged = nullptr;
        return;
    }
    OnPageChanged = [fn = scriptHandler_](int32_t pageCount, int32_t pageIndex) { fn.Call(pageCount, pageIndex); };
}

void ScrollPage::Describe(host::script::Class<ScrollPage>& c) {
    using S = ScrollPage;
    c.Extends<host::Component>();
    c.Enum("Horizontal", 0).Enum("Vertical", 1);
    c.Field("moveMent", &S::moveMent);
    c.Field("smooting", &S::smooting);
    c.Field("currentPageIndex", &S::currentPageIndex);
    c.Field("scrollRect", &S::scrollRect);
    // Writing goes through SetScriptHandler so that the callback is rebuilt along with the stored
    // function, which is what reading returns.
    c.Property(
        "OnPageChanged", [](S& s) { return s.scriptHandler_; },
        [](S& s, host::script::Function fn) { s.SetScriptHandler(std::move(fn)); });
    c.Method("UpdatePages", &S::UpdatePages);
    c.Method("MoveNext", &S::MoveNext);
    c.Method("MovePrevious", &S::MovePrevious);
    c.Method("LocatePage", &S::LocatePage);
    c.Method("OnBeginDrag", &S::OnBeginDrag);
    c.Method("OnEndDrag", &S::OnEndDrag);
}

}  // namespace ui
