/*
 * Moves one content rect and keeps its pages edge to edge along the scroll axis. Drag events shift
 * the content and gather samples; the release picks a page by speed or distance, and
 * _scrollToIndex starts the slide and calls the listener. With wrapping on, a drag past an end
 * rotates m_listElts, so shown and initial order part ways. m_nCurIndex counts in the shown order,
 * while ScrollToIndex and PageIndex count in the initial one. Awake must record the initial order
 * before Start lays the pages out.
 */
#include "ui/lists/PageView.h"

#include "host/core/Error.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/tween/RectTweens.h"
#include "host/widgets/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace ui {

namespace {
constexpr float kFlickSpeed = 1000.0f;  // pixels per second that turn a page
constexpr float kSampleSpan = 0.5f;     // seconds of drag samples beyond which a release has no speed
// Y grows upward, so this is the top left corner. Pages and content use it as pivot and anchor, so
// the offset that shows a page is its negated position.
const host::Vector2 kTopLeft{0.0f, 1.0f};
}  // namespace

void PageView::Awake() {
    m_oriItemOrder = m_listElts;
}

void PageView::Start() {
    isInit = true;
    UpdateBounds();
    ScrollToIndex(0, fAutoScrollTime);
}

void PageView::OnDestroy() {
    m_luaOnItemChanged.Release();
}

host::RectTransform* PageView::Page(int32_t index) const {
    if (index < 0 || index >= PageCount()) {
        return nullptr;
    }
    return m_listElts[static_cast<size_t>(index)].get();
}

// Finds the current page by identity in the initial order, so the answer stays the same however
// often wrapping has turned m_listElts. Gives 0 when there is no current page.
int32_t PageView::PageIndex() const {
    const host::RectTransform* current = Page(m_nCurIndex);
    for (size_t i = 0; current && i < m_oriItemOrder.size(); ++i) {
        if (m_oriItemOrder[i].get() == current) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

void PageView::ShapePage(host::RectTransform& page) {
    // The size is read before the anchors move and put back at the end, because a rect stretched
    // by its old anchors would otherwise lose it.
    const host::Vector2 size(page.rect().width, page.rect().height);
    page.SetParent(content.get(), false);
    page.setPivot(kTopLeft);
    page.setAnchorMin(kTopLeft);
    page.setAnchorMax(kTopLeft);
    page.setSizeDelta(size);
}

void PageView::UpdateBounds() {
    if (!viewport || !content) {
        return;
    }
    m_rectViewPort = {viewport->rect().width, viewport->rect().height};
    content->setPivot(kTopLeft);
    content->setAnchorMin(kTopLeft);
    content->setAnchorMax(kTopLeft);
    content->setAnchoredPosition({0.0f, 0.0f});
    // Only the cross axis of this size lasts: ArrageItems sets the scroll axis to the sum of the
    // pages.
    content->setSizeDelta(m_rectViewPort);
    for (const auto& page : m_listElts) {
        if (page) {
            ShapePage(*page);
            page->gameObject().SetActive(true);
        }
    }
    ArrageItems();
}

void PageView::ArrageItems() {
    if (!content) {
        return;
    }
    // Three pages 750 wide land at x 0, 750 and 1500 and the content becomes 2250 wide. Null
    // entries take no room.
    float sum = 0.0f;
    for (const auto& page : m_listElts) {
        if (!page) {
            continue;
        }
        page->setAnchoredPosition(Horizontal() ? host::Vector2(sum, 0.0f) : host::Vector2(0.0f, -sum));
        sum += Horizontal() ? page->rect().width : page->rect().height;
    }
    content->SetSizeWithCurrentAnchors(
        Horizontal() ? host::RectTransform::Axis::Horizontal : host::RectTransform::Axis::Vertical, sum);
}

void PageView::KillPageTween() {
    if (_scrollTween.IsActive() && !_scrollTween.IsComplete()) {
        _scrollTween.Kill();
    }
}

void PageView::_scrollToIndex(int32_t nIndex, double duration) {
    host::RectTransform* page = Page(nIndex);
    if (!page || !content) {
        return;
    }
    KillPageTween();
    isScrolling = true;
    const host::Vector2 at = content->anchoredPosition();
    const host::Vector2 target = Horizontal() ? host::Vector2(-page->anchoredPosition().x, at.y)
                                              : host::Vector2(at.x, -page->anchoredPosition().y);
    _scrollTween = host::tween::Tween::Sequence()
                       .Append(host::tween::AnchorPos(*content, target, static_cast<float>(duration)))
                       .AppendCallback(host::Bind(this, [](PageView& self) { self.isScrolling = false; }));
    // The index changes when the slide starts, not when it ends, so the listener already reads the
    // new page from PageIndex. It is called even when the page stays the same, as after a drag
    // that snaps back.
    m_nCurIndex = nIndex;
    if (m_luaOnItemChanged) {
        host::Guarded("PageView item changed", [&] { m_luaOnItemChanged.Call(&page->gameObject()); });
    }
}

void PageView::ScrollToIndex(int32_t index, double duration) {
    if (index < 0 || index >= static_cast<int32_t>(m_oriItemOrder.size())) {
        return;
    }
    // Must be read before the rotation is undone, since it is looked up through the shown order.
    const int32_t p = PageIndex();
    m_listElts = m_oriItemOrder;
    ArrageItems();
    m_nCurIndex = p;
    // Putting the list back moves the current page, so the content jumps with it. With pages of
    // 750 shown as C A B and A current, the content goes from -750 to 0 and A stays in view.
    if (host::RectTransform* page = Page(p); page && content) {
        const host::Vector2 at = content->anchoredPosition();
        content->setAnchoredPosition(Horizontal() ? host::Vector2(-page->anchoredPosition().x, at.y)
                                                  : host::Vector2(at.x, -page->anchoredPosition().y));
    }
    _scrollToIndex(index, duration);
}

void PageView::OnBeginDrag(host::PointerEventData& /*eventData*/) {
    if (!enableDrag) {
        return;
    }
    _prevTouchTimestamp = host::Time::time();
    _touchMoveDelta.clear();
    _touchTimeDelta.clear();
    // A slide still running would move the content against the finger.
    KillPageTween();
    isScrolling = true;
    if (content) {
        // Pages that were switched off must show once the drag brings them in.
        for (host::Transform* child : content->children()) {
            child->gameObject().SetActive(true);
        }
    }
}

void PageView::OnDrag(host::PointerEventData& eventData) {
    if (!enableDrag) {
        return;
    }
    OnScrollValueChanged(eventData.delta);
    getTouchDelta(eventData.delta);
}

void PageView::OnScrollValueChanged(host::Vector2 delta) {
    if (!content) {
        return;
    }
    host::Vector2 at = content->anchoredPosition();
    at += Horizontal() ? host::Vector2(delta.x, 0.0f) : host::Vector2(0.0f, delta.y);
    content->setAnchoredPosition(at);
    if (!enableWrap || m_listElts.empty()) {
        return;
    }
    if (Horizontal()) {
        // The page moved to the front pushes the others on by its width, so the offset drops by
        // the same amount and the picture stands still. With three pages of 750 and the content at
        // 20, the offset becomes -730 and the former first page, now at 750, still shows at 20.
        if (delta.x > 0.0f && at.x > 0.0f) {
            PopBottom();
            at.x -= m_listElts.front()->rect().width;
        } else if (delta.x < 0.0f && at.x < m_rectViewPort.x - content->rect().width) {
            PushCeil();
            at.x += m_listElts.back()->rect().width;
        }
    } else {
        if (delta.y < 0.0f && at.y < 0.0f) {
            PopBottom();
            at.y += m_listElts.front()->rect().height;
        } else if (delta.y > 0.0f && at.y > content->rect().height - m_rectViewPort.y) {
            PushCeil();
            at.y -= m_listElts.back()->rect().height;
        }
    }
    content->setAnchoredPosition(at);
}

// The current page's index after the list turned by `by` places: a page moved from one end to the other
// stays current at its new place.
int32_t PageView::Turned(int32_t by) const {
    const int32_t n = PageCount();
    // The added n keeps the result from being negative, as % takes the sign of its left side: with
    // n 3, index 0 and by -1 it gives 2. The list must not be empty.
    return ((m_nCurIndex + by) % n + n) % n;
}

void PageView::PopBottom() {
    std::rotate(m_listElts.rbegin(), m_listElts.rbegin() + 1, m_listElts.rend());
    ArrageItems();
    m_nCurIndex = Turned(1);
}

void PageView::PushCeil() {
    std::rotate(m_listElts.begin(), m_listElts.begin() + 1, m_listElts.end());
    ArrageItems();
    m_nCurIndex = Turned(-1);
}

void PageView::getTouchDelta(host::Vector2 delta) {
    // Room is made before the new sample goes in, so at most NUMBER_OF_TOUCH_DELTA remain and the
    // speed reflects just the end of the drag.
    while (_touchMoveDelta.size() > NUMBER_OF_TOUCH_DELTA - 1) {
        _touchMoveDelta.pop_front();
    }
    while (_touchTimeDelta.size() > NUMBER_OF_TOUCH_DELTA - 1) {
        _touchTimeDelta.pop_front();
    }
    const float now = host::Time::time();
    _touchMoveDelta.push_back(delta);
    _touchTimeDelta.push_back(now - _prevTouchTimestamp);
    _prevTouchTimestamp = now;
}

// Divides the distance of the kept samples by their time: 100 pixels in 0.08 seconds give 1250,
// enough to turn a page. No elapsed time gives 0 instead of a division by zero.
float PageView::calcMoveVeclocity() const {
    const float span = std::accumulate(_touchTimeDelta.begin(), _touchTimeDelta.end(), 0.0f);
    if (span == 0.0f || span >= kSampleSpan) {
        return 0.0f;
    }
    const host::Vector2 moved = std::accumulate(_touchMoveDelta.begin(), _touchMoveDelta.end(), host::Vector2(0.0f));
    return (Horizontal() ? moved.x : moved.y) / span;
}

void PageView::OnEndDrag(host::PointerEventData& eventData) {
    if (!enableDrag) {
        return;
    }
    // The release counts as a sample too, so holding still before letting go lengthens the span
    // and lowers the speed.
    getTouchDelta(eventData.delta);
    const float v = calcMoveVeclocity();
    if (std::fabs(v) >= kFlickSpeed) {
        const bool forward = Horizontal() ? v < 0.0f : v > 0.0f;
        const int32_t next = m_nCurIndex + (forward ? 1 : -1);
        // Past either end there is no neighbour, and the snap below brings the content back.
        if (Page(next)) {
            _scrollToIndex(next, fAutoScrollTime);
            return;
        }
    }
    startMagneticScroll();
}

void PageView::startMagneticScroll() {
    if (m_listElts.empty() || !content) {
        return;
    }
    const host::Vector2 c = content->anchoredPosition();
    // The sum is the page's distance from its place on show: with the content at -300, pages at 0
    // and 750 are 300 and 450 away, so the first wins. On a tie with the current page, the current
    // page is kept.
    const auto distance = [&](int32_t i) { return glm::length(Page(i)->anchoredPosition() + c); };
    int32_t best = Page(m_nCurIndex) ? m_nCurIndex : -1;
    float bestDistance = best >= 0 ? distance(best) : std::numeric_limits<float>::infinity();
    for (int32_t i = 0; i < PageCount(); ++i) {
        if (Page(i) && distance(i) < bestDistance) {
            best = i;
            bestDistance = distance(i);
        }
    }
    _scrollToIndex(best, fAutoScrollTime);
}

// Before Start the page is only stored, as UpdateBounds shapes all pages then. Afterwards it is
// shaped at once but gets its place with the next ArrageItems.
void PageView::AddListItem(host::RectTransform& rtElt) {
    m_listElts.emplace_back(&rtElt);
    if (isInit && content) {
        ShapePage(rtElt);
    }
    m_oriItemOrder.emplace_back(&rtElt);
}

void PageView::RemoveListItem(host::RectTransform& rtElt) {
    const auto in = [&](const std::vector<host::Ref<host::RectTransform>>& list) {
        return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == &rtElt; });
    };
    if (in(m_listElts) == m_listElts.end()) {
        return;  // not one of the view's pages
    }
    // Rotations are undone first, so that the positions below all count in the initial order.
    const int32_t p = PageIndex();
    m_listElts = m_oriItemOrder;
    const auto a = static_cast<int32_t>(in(m_listElts)-m_listElts.begin());
    m_listElts.erase(in(m_listElts));
    if (auto original = in(m_oriItemOrder); original != m_oriItemOrder.end()) {
        m_oriItemOrder.erase(original);
    }
    ArrageItems();
    host::World::Instance().Destroy(&rtElt.gameObject());
    int32_t current = p;
    // If the current page goes, the one after it takes over, or the new last page: removing index
    // 3 of four gives 2. Removing an earlier page lowers the index by one, so the same page stays
    // current.
    if (a == p) {
        current = std::min(a, PageCount() - 1);
    } else if (a < p) {
        current = p - 1;
    }
    m_nCurIndex = std::max(current, 0);
    ScrollToIndex(PageIndex(), fAutoScrollTime);
}

void PageView::ClearItems() {
    m_oriItemOrder.clear();
    for (const auto& page : m_listElts) {
        if (page) {
            host::World::Instance().Destroy(&page->gameObject());
        }
    }
    m_listElts.clear();
    if (content) {
        content->setAnchoredPosition({0.0f, 0.0f});
        if (viewport) {
            content->setSizeDelta({viewport->rect().width, viewport->rect().height});
        }
    }
    m_nCurIndex = 0;
}

void PageView::SetItemsChangeListener(host::script::Function luaFunc) {
    m_luaOnItemChanged.Release();
    m_luaOnItemChanged = std::move(luaFunc);
}

void PageView::Describe(host::script::Class<PageView>& c) {
    using P = PageView;
    c.Extends<host::Component>();
    c.Enum("Vertival", 0).Enum("Horizontal", 1);
    c.Field("content", &P::content);
    c.Field("viewport", &P::viewport);
    c.Field("scrollType", &P::scrollType);
    c.Field("m_listElts", &P::m_listElts);
    c.Field("enableDrag", &P::enableDrag);
    c.Field("enableWrap", &P::enableWrap);
    c.Property("Scrolling", &P::Scrolling);
    c.Property("PageIndex", &P::PageIndex);
    c.Property("PageCount", &P::PageCount);
    c.Method("OnBeginDrag", &P::OnBeginDrag);
    c.Method("OnDrag", &P::OnDrag);
    c.Method("OnEndDrag", &P::OnEndDrag);
    c.Method("AddListItem", &P::AddListItem);
    c.Method("RemoveListItem", &P::RemoveListItem);
    c.Method("ClearItems", &P::ClearItems);
    c.Method("ArrageItems", &P::ArrageItems);
    c.Method("ScrollToIndex", &P::ScrollToIndex, host::script::Defaults(fAutoScrollTime));
    c.Method("SetItemsChangeListener", &P::SetItemsChangeListener);
}

}  // namespace ui
