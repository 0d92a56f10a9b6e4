/*
 * Moves two rects sideways and calls a script to fill the one coming in. ScrollPage, an animated
 * ScrollToPage and a long enough drag lead to Turn, whose completion swaps the rects and updates
 * the index. enableDrag is the lock: it is off until InitPageScroll succeeds and again during each
 * slide, and paging and dragging wait for it. slideDir holds the side the back page was filled for
 * in a drag: 1 for the next page, -1 for the previous, 0 for none.
 */
#include "ui/lists/RecurPageScroll.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Button.h"
#include "host/widgets/RectTransform.h"

#include <cmath>
#include <utility>

namespace ui {

namespace {
constexpr float kTurnSeconds = 0.3f;
constexpr float kDragSpeed = 2560.0f;     // pixels per second of a released page
constexpr float kThresholdShare = 0.25f;  // share of the width a drag must cover to turn
constexpr float kLongestDrag = 1.5f;      // widths beyond which a drag is ignored
}  // namespace

void RecurPageScroll::Awake() {
    scrollRect = dynamic_cast<host::RectTransform*>(&transform());
    if (scrollRect) {
        // Measured once at waking; slides and thresholds use this width, whatever size the rect
        // takes later.
        width = scrollRect->rect().width;
        dragThreshold = width * kThresholdShare;
    }
    if (btnPrev) {
        btnPrev->onClick.AddListener(this, [](RecurPageScroll& self) {
            if (self.enableDrag) {
                self.ScrollPage(-1);
            }
        });
    }
    if (btnNext) {
        btnNext->onClick.AddListener(this, [](RecurPageScroll& self) {
            if (self.enableDrag) {
                self.ScrollPage(1);
            }
        });
    }
}

void RecurPageScroll::SetX(host::RectTransform& page, float x) {
    const host::Vector3 at = page.localPosition();
    page.setLocalPosition({x, at.y, at.z});
}

void RecurPageScroll::Fill(host::RectTransform* page, int32_t number) const {
    if (pageHandler && page) {
        // A failing handler leaves the page as it was; the turn goes on.
        host::Guarded("RecurPageScroll page handler", [&] { pageHandler.Call(&page->gameObject(), number); });
    }
}

void RecurPageScroll::InitPageScroll(host::script::Function handler, int32_t totalPage,
                                     host::script::Function syncFunc) {
    // A single page has nothing to turn to, so nothing is set up and a fresh pager stays locked.
    if (totalPage <= 1 || !handler || !frontPage || !backPage) {
        return;
    }
    pageHandler = std::move(handler);
    UISyncFunc = std::move(syncFunc);
    pageCount = totalPage;
    frontPage->setLocalPosition({0.0f, 0.0f, 0.0f});
    backPage->setLocalPosition(frontPage->localPosition() + host::Vector3(width, 0.0f, 0.0f));
    pageIndex = 1;
    Fill(frontPage.get(), 1);
    Fill(backPage.get(), 2);
    enableDrag = true;
}

// The caller must have locked the pager and filled and placed the back page. Both tweens take the
// same time, so the swap comes when the back page has reached 0. With dir 1 the front page leaves
// to the left.
void RecurPageScroll::Turn(int32_t dir, int32_t newIndex, float seconds) {
    host::tween::LocalMoveX(*backPage, 0.0f, seconds).SetEase(host::tween::Ease::Linear);
    host::tween::LocalMoveX(*frontPage, -width * static_cast<float>(dir), seconds)
        .SetEase(host::tween::Ease::Linear)
        .OnComplete(host::Bind(this, [newIndex](RecurPageScroll& self) {
            std::swap(self.frontPage, self.backPage);
            self.enableDrag = true;
            self.pageIndex = newIndex;
            // The back page now holds the page just left, so the next drag must fill it again.
            self.slideDir = 0;
            self.SyncState();
        }));
}

void RecurPageScroll::ScrollPage(int32_t dir) {
    // A turn already under way ignores another.
    if (dir == 0 || !enableDrag || pageIndex + dir < 1 || pageIndex + dir > pageCount) {
        return;
    }
    enableDrag = false;
    Fill(backPage.get(), pageIndex + dir);
    backPage->setLocalPosition({width * static_cast<float>(dir), 0.0f, 0.0f});
    Turn(dir, pageIndex + dir, kTurnSeconds);
}

void RecurPageScroll::ScrollToPage(int32_t newIndex, bool anim) {
    if (newIndex <= 0 || newIndex > pageCount || !enableDrag) {
        return;
    }
    if (anim) {
        // The direction only chooses the side: going from page 2 to 7 slides a single width, with
        // page 7 coming in from the right.
        const int32_t dir = pageIndex < newIndex ? 1 : -1;
        enableDrag = false;
        Fill(backPage.get(), newIndex);
        backPage->setLocalPosition({width * static_cast<float>(dir), 0.0f, 0.0f});
        Turn(dir, newIndex, kTurnSeconds);
        return;
    }
    if (newIndex < 2) {
        backPage->setLocalPosition(frontPage->localPosition() + host::Vector3(width, 0.0f, 0.0f));
    } else if (newIndex >= pageCount) {
        backPage->setLocalPosition(frontPage->localPosition() - host::Vector3(width, 0.0f, 0.0f));
    }
    // Without a slide the front page is refilled where it stands and the two do not swap.
    Fill(frontPage.get(), newIndex);
    pageIndex = newIndex;
    SyncState();
}

void RecurPageScroll::SyncState() {
    if (btnPrev) {
        btnPrev->gameObject().SetActive(pageIndex > 1);
    }
    if (btnNext) {
        btnNext->gameObject().SetActive(pageIndex < pageCount);
    }
    if (UISyncFunc) {
        host::Guarded("RecurPageScroll sync", [&] { UISyncFunc.Call(pageIndex); });
    }
}

// Both points are turned into the rect's local units, so the result can be compared with width
// however the canvas is scaled. Without a rect it is 0.
float RecurPageScroll::DragDistance(const host::PointerEventData& eventData) const {
    host::Vector2 now(0.0f);
    host::Vector2 pressed(0.0f);
    if (scrollRect) {
        host::RectTransform::ScreenPointToLocalPointInRectangle(*scrollRect, eventData.position,
                                                                eventData.enterEventCamera(), now);
        host::RectTransform::ScreenPointToLocalPointInRectangle(*scrollRect, eventData.pressPosition,
                                                                eventData.pressEventCamera(), pressed);
    }
    return now.x - pressed.x;
}

void RecurPageScroll::OnDrag(host::PointerEventData& eventData) {
    if (!enableDrag || !frontPage || !backPage) {
        return;
    }
    const float d = DragDistance(eventData);
    if (std::fabs(d) > width * kLongestDrag) {
        return;
    }
    // Dragging right brings the previous page. With width 800 and d -200 the side is 1, the front
    // page stands at -200 and the back page at 600.
    const int32_t dir = d > 0.0f ? -1 : 1;
    // The handler runs only when the side changes, not for each drag event.
    if (dir != slideDir) {
        slideDir = dir;
        Fill(backPage.get(), pageIndex + slideDir);  // 0 or pageCount + 1 past either end
    }
    SetX(*frontPage, d);
    // Past an end just the front page follows the finger.
    if ((slideDir < 0 && pageIndex > 1) || (slideDir > 0 && pageIndex < pageCount)) {
        SetX(*backPage, d + width * static_cast<float>(slideDir));
    }
}

void RecurPageScroll::OnEndDrag(host::PointerEventData& eventData) {
    // A release that follows no slide (a tap, or a drag made during a turn) has nothing to finish.
    if (!enableDrag || slideDir == 0 || !frontPage || !backPage) {
        return;
    }
    const float a = std::fabs(DragDistance(eventData));
    // The time follows from the distance already dragged: 640 pixels give 0.25 seconds.
    const float seconds = a / kDragSpeed;
    enableDrag = false;
    const bool pastEnd = (slideDir < 0 && pageIndex < 2) || (slideDir > 0 && pageIndex >= pageCount);
    // With width 800 a drag under 200 slides back, as does one past an end or over 1200.
    if (pastEnd || a < dragThreshold || a > width * kLongestDrag) {
        host::tween::LocalMoveX(*frontPage, 0.0f, seconds)
            .SetEase(host::tween::Ease::Linear)
            .OnComplete(host::Bind(this, [](RecurPageScroll& self) {
                self.slideDir = 0;
                self.enableDrag = true;
            }));
        // The drag did not move the back page past an end, so there it needs no slide back.
        const bool noBack = (pageIndex <= 1 && slideDir <= 0) || (pageIndex >= pageCount && slideDir >= 0);
        if (!noBack) {
            host::tween::LocalMoveX(*backPage, width * static_cast<float>(slideDir), seconds)
                .SetEase(host::tween::Ease::Linear);
        }
        return;
    }
    Turn(slideDir, pageIndex + slideDir, seconds);
}

void RecurPageScroll::Describe(host::script::Class<RecurPageScroll>& c) {
    using R = RecurPageScroll;
    c.Extends<host::Component>();
    c.Field("frontPage", &R::frontPage);
    c.Field("backPage", &R::backPage);
    c.Field("btnPrev", &R::btnPrev);
    c.Field("btnNext", &R::btnNext);
    c.Property("pageHandler", &R::pageHandler);
    c.Property("UISyncFunc", &R::UISyncFunc);
    c.Property("PageIndex", &R::PageIndex);
    c.Method("InitPageScroll", &R::InitPageScroll);
    c.Method("ScrollToPage", &R::ScrollToPage, host::script::Defaults(false));
    c.Method("ScrollPage", &R::ScrollPage);
    c.Method("OnBeginDrag", &R::OnBeginDrag);
    c.Method("OnDrag", &R::OnDrag);
    c.Method("OnEndDrag", &R::OnEndDrag);
}

}  // namespace ui
