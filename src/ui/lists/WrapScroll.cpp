/*
 * Scrolls a row or column of items so that it rests on one of them, and can go round by moving an
 * end item to the other end. m_listElts holds the shown order, which each such move changes, while
 * m_originalElmList keeps the order resortList restores. A drag runs from OnBeginDrag through
 * OnDrag to EndDrag, which picks an item for ScrollToIndex. That takes the m_bScrollTweening lock,
 * SnapTo or Animate moves the content, and AfterScroll frees the lock and records the current
 * item. Call ArrangeItems after adding items.
 */
#include "ui/lists/WrapScroll.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "ui/lists/TouchSpeed.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ui {

namespace {

constexpr float kFastRelease = 500.0f;   // pixels per second: the release speed sets the snap's duration
constexpr float kSlowRelease = 100.0f;   // below this a vertical snap takes the whole duration
constexpr float kPageSpeed = 400.0f;     // pixels of viewport per unit of page factor
constexpr float kLongSnap = 0.5f;        // seconds: a speed-timed snap this long keeps its time
constexpr float kShortestSnap = 0.001f;  // seconds
constexpr float kNudge = 2.0f;           // pixels the animations move first
constexpr float kGolfSwing = 0.1f;       // share of the viewport width a golf swing draws back

void Call(const host::script::Function& fn, const char* place) {
    if (fn) {
        host::Guarded(place, [&] { fn.Call(); });
    }
}

}  // namespace

// Reads the viewport and widget sizes that the drag and snap arithmetic uses. They are copies, so
// a later change of either rect does not reach them by itself.
void WrapScroll::Start() {
    // Items added through AddListItem are already in both lists, so the copy is made only when
    // nothing was added that way.
    if (m_originalElmList.empty()) {
        m_originalElmList = m_listElts;  // items a template listed
    }
    if (viewport) {
        m_sizeViewPort = {viewport->rect().width, viewport->rect().height};
    }
    rtWScroll = dynamic_cast<host::RectTransform*>(&transform());
    if (rtWScroll) {
        const host::Vector2 size(rtWScroll->rect().width, rtWScroll->rect().height);
        // This is the offset from the rect's centre to its pivot. With a width of 200 and a pivot
        // of 0 it is -100, which OnDrag adds to a local x of 0 to 200 to get -100 to 100 around
        // the centre.
        slidePivotSizeWScroll = size * (rtWScroll->pivot() - 0.5f);
        slideSizeWScroll = size * 0.5f;
    }
}

void WrapScroll::OnDestroy() {
    m_luaOnItemChanged.Release();
}

host::Vector2 WrapScroll::ContentPosition() const {
    return content ? content->anchoredPosition() : host::Vector2(0.0f);
}

void WrapScroll::SetContentPosition(host::Vector2 position) {
    if (content) {
        content->setLocalPosition(host::Vector3(position, 0.0f));
    }
}

float WrapScroll::ItemWidth(const host::RectTransform& item) const {
    return item.rect().width;
}

float WrapScroll::ItemHeight(const host::RectTransform& item) const {
    return item.rect().height;
}

host::RectTransform* WrapScroll::CurrentItem() const {
    return m_curElt.get();
}

// Measures from m_posBegin, which moves together with the content when an item changes ends, so
// the result does not jump by an item's size in the middle of a drag.
float WrapScroll::DragDelta() const {
    const host::Vector2 moved = ContentPosition() - m_posBegin;
    return Horizontal() ? moved.x : (Vertical() ? moved.y : 0.0f);
}

// Ignores an index outside the list and an empty entry, so callers can pass the neighbours of the
// first or last item unchecked.
void WrapScroll::Activate(int32_t index) const {
    if (index >= 0 && index < static_cast<int32_t>(m_listElts.size()) && m_listElts[static_cast<size_t>(index)]) {
        m_listElts[static_cast<size_t>(index)]->gameObject().SetActive(true);
    }
}

// --- dragging ---

void WrapScroll::OnInitializePotentialDrag(host::PointerEventData& eventData) {
    if (event_fallback) {
        event_fallback->OnInitializePotentialDrag(eventData);
    }
}

void WrapScroll::OnBeginDrag(host::PointerEventData& /*eventData*/) {
    if (m_bScrollTweening || m_bHighlighting) {
        return;
    }
    // Raised even when dragging is off. OnPropagateEndDrag lowers it again, and
    // OnScrollValueChanged ignores unforced movement while it is down.
    m_bHighlighting = true;
    if (!enableDrag) {
        return;
    }
    // A tween still running on the content would go on writing its position and pull against the
    // drag.
    if (content) {
        host::tween::TweenManager::Instance().KillTarget(*content);
    }
    m_posBegin = ContentPosition();
    m_vSpeed = host::Vector2(0.0f);
    // AfterScroll hides the items beside the current one when wrapping is on, so they have to be
    // shown before the content starts to move.
    for (int32_t i = m_nCurIndex - 1; i <= m_nCurIndex + 1; ++i) {
        Activate(i);
    }
}

void WrapScroll::OnDrag(host::PointerEventData& eventData) {
    const host::Vector2 d = eventData.delta;
    // A movement counts as across when its part off the scroll axis exceeds the part along it
    // times fallback_ratio. In a row with a ratio of 1, a delta of (3, 10) goes to event_fallback
    // and (10, 3) scrolls this list.
    const bool across = Horizontal() ? std::fabs(d.y) > std::fabs(d.x) * fallback_ratio
                                     : std::fabs(d.x) > std::fabs(d.y) * fallback_ratio;
    if (across && event_fallback) {
        event_fallback->OnDrag(eventData);
        return;
    }
    if (!enableDrag) {
        return;
    }
    if (rtWScroll) {
        host::Vector2 local(0.0f);
        host::RectTransform::ScreenPointToLocalPointInRectangle(*rtWScroll, eventData.position,
                                                                eventData.enterEventCamera(), local);
        local += slidePivotSizeWScroll;
        // The point is now relative to the centre, so comparing with half the size tells whether
        // the pointer is still over the widget. Outside it the content stays put and m_vSpeed
        // keeps its last value.
        if (std::fabs(local.x) > slideSizeWScroll.x || std::fabs(local.y) > slideSizeWScroll.y) {
            return;
        }
    }
    // Kept for EndDrag, which averages it with the speed at release.
    m_vSpeed = FirstTouchSpeed();
    OnScrollValueChanged(d, false);
}

// Moves the content along the scroll axis and returns false when the movement is too small to
// start a drag, in which case the content has not moved and the caller does nothing more.
bool WrapScroll::MoveScroll(host::Vector2 delta) {
    if (!content || (!Horizontal() && !Vertical())) {
        // With nothing to move, the drag still counts as started, so the release goes on to
        // EndDrag.
        m_bDragging = true;
        return true;
    }
    host::Vector2 at = ContentPosition();
    const int a = Horizontal() ? 0 : 1;
    // Limits the step of one event to a share of the viewport: with a viewport of 400 and a ratio
    // of 0.5, a delta of 350 moves the content by 200.
    const float limit = m_sizeViewPort[a] * restrainedMoveRatio;
    float moved = at[a] + std::clamp(delta[a], -limit, limit);
    // A column can go at most one viewport height away from where the drag began, in either
    // direction.
    if (Vertical()) {
        moved = std::clamp(moved, m_posBegin.y - m_sizeViewPort.y, m_posBegin.y + m_sizeViewPort.y);
    }
    // The threshold holds only until the drag has started. After that m_bDragging is set and even
    // the smallest movement passes.
    if (!m_bDragging && std::fabs(moved - m_posBegin[a]) < Move_Start) {
        return false;
    }
    at[a] = moved;
    SetContentPosition(at);
    m_bDragging = true;
    return true;
}

// Moves the content by one step and then deals with its ends: an end item goes round, or a row
// without wrapping is held at its edge. Without force it needs a pointer drag in progress and, if
// dragging is enabled, no running scroll. The animations pass force to get past both checks.
void WrapScroll::OnScrollValueChanged(host::Vector2 delta, bool force) {
    if ((!m_bHighlighting && !force) || (m_bScrollTweening && enableDrag && !force) || !MoveScroll(delta)) {
        return;
    }
    if (m_listElts.empty() || !content) {
        return;
    }
    host::Vector2 at = ContentPosition();
    if (Horizontal()) {
        // The content's x runs from 0, where the first item is at the viewport's left edge, down
        // to this value, where the last one is at the right edge. A viewport of 300 and a content
        // width of 900 give -600.
        const float end = m_sizeViewPort.x - content->rect().width;
        if (at.x > 0.0f) {
            if (enableWrap) {
                // Putting the last item in front pushes the others right by its width, so the
                // content goes left by the same amount and the picture stays still. With the
                // content at 10 and a width of 300 it lands at -290. m_posBegin moves too, or the
                // drag distance would be off by 300.
                const float w = ItemWidth(*PopBottom());
                SetContentPosition({at.x - w, at.y});
                m_posBegin.x -= w;
            } else {
                SetContentPosition({0.0f, at.y});
            }
        } else if (at.x < end) {
            if (enableWrap) {
                // The mirror case: the first item leaves the front, the others slide left by its
                // width, and the content and m_posBegin go right to make up for it.
                const float w = ItemWidth(*PushCeil());
                SetContentPosition({at.x + w, at.y});
                m_posBegin.x += w;
            } else {
                SetContentPosition({end, at.y});
            }
        } else if (delta.x != 0.0f) {
            // Away from the ends, only the item being dragged into view needs showing. A row moved
            // right of its start uncovers the previous item.
            NeighbourStep(at.x > m_posBegin.x ? -1 : 1);
        }
    } else if (Vertical()) {
        // A column rotates whether or not wrapping is on.
        if (at.y < 0.0f) {
            // The signs are opposite to those of a row, because items are stacked towards negative
            // y and the content moves up to show later ones.
            const float h = ItemHeight(*PopBottom());
            SetContentPosition({at.x, at.y + h});
            m_posBegin.y += h;
        } else if (at.y > content->rect().height - m_sizeViewPort.y) {
            const float h = ItemHeight(*PushCeil());
            SetContentPosition({at.x, at.y - h});
            m_posBegin.y -= h;
        } else if (delta.y != 0.0f) {
            NeighbourStep(at.y > m_posBegin.y ? 1 : -1);
        }
    }
}

void WrapScroll::NeighbourStep(int32_t step) {
    const auto n = static_cast<int32_t>(m_listElts.size());
    // With one item or none the index stays 0, and Activate ignores it if the list is empty.
    int32_t index = 0;
    if (n > 1) {
        // The neighbour wraps with a period of one less than the item count.
        const float period = static_cast<float>(n - 1);
        float t = static_cast<float>(m_nCurIndex + step);
        t -= std::floor(t / period) * period;
        index = static_cast<int32_t>(std::clamp(t, 0.0f, static_cast<float>(n - 1)));
    }
    Activate(index);
}

// Moves the last item to the front and returns it so that the caller can shift the content by its
// size. The list must not be empty; OnScrollValueChanged checks this first.
host::RectTransform* WrapScroll::PopBottom() {
    host::Ref<host::RectTransform> moved = m_listElts.back();
    m_listElts.pop_back();
    m_listElts.insert(m_listElts.begin(), moved);
    ArrangeItems();
    // The rotation changed the position of every item, so the current item's index has to be
    // looked up again. m_curElt itself does not change.
    m_nCurIndex = EltIndex(m_curElt.get(), true);
    // The item may have been hidden by AfterScroll and is about to come into view at its new end.
    moved->gameObject().SetActive(true);
    return moved.get();
}

host::RectTransform* WrapScroll::PushCeil() {
    host::Ref<host::RectTransform> moved = m_listElts.front();
    m_listElts.erase(m_listElts.begin());
    m_listElts.push_back(moved);
    ArrangeItems();
    m_nCurIndex = EltIndex(m_curElt.get(), true);
    moved->gameObject().SetActive(true);
    return moved.get();
}

void WrapScroll::OnEndDrag(host::PointerEventData& eventData) {
    if (event_fallback) {
        event_fallback->OnEndDrag(eventData);
    }
    OnPropagateEndDrag(eventData, FirstTouchSpeed());
}

void WrapScroll::OnPropagateEndDrag(host::PointerEventData& eventData, host::Vector2 vSpeed) {
    // Lowered before the checks below, so the flag does not stay up after a release that was no
    // real drag or that came during a scroll.
    m_bHighlighting = false;
    if (m_bScrollTweening || !m_bDragging) {
        return;
    }
    m_bDragging = false;
    if (enableDrag) {
        EndDrag(eventData, vSpeed);
    }
}

// Chooses where a released drag comes to rest: the item next to the current one if the drag was
// long or fast enough, otherwise the current one again.
void WrapScroll::EndDrag(host::PointerEventData& /*eventData*/, host::Vector2 vSpeed) {
    host::Vector2 v = (m_vSpeed + vSpeed) * 0.5f;
    int32_t target = m_nCurIndex;
    if (Horizontal() || Vertical()) {
        const int a = Horizontal() ? 0 : 1;
        const float s = std::fabs(v[a]);
        const float d = ContentPosition()[a] - m_posBegin[a];
        const bool fast = s > Speed_Peak;
        // A fast release gives a ratio of 1, a slower one 0.3 to 0.5. With a Speed_Peak of 1000, a
        // speed of 400 gives 0.4 and a speed of 100 gives 0.3. SnapTo multiplies its computed
        // duration by the result.
        const float r = fast ? 1.0f : std::clamp(s / Speed_Peak, 0.3f, 0.5f);
        m_timeDescendRatio = r * scrollSpeedRevise;
        const float turn = m_sizeViewPort[a] * sliderRatio;
        // Moving the content right (or down) shows the previous item of a row but the next one of a column.
        const int32_t forward = Horizontal() ? -1 : 1;
        // There are two ways to turn: passing the distance turn at any speed, or more than one
        // pixel at a fast release. With a viewport of 400 and a sliderRatio of 0.25, a slow drag
        // must exceed 100 pixels.
        if (d > turn || (d > 1.0f && fast)) {
            target = m_nCurIndex + forward;
        } else if (d < -turn || (d < -1.0f && fast)) {
            target = m_nCurIndex - forward;
        } else {
            // The content goes back to the current item, and the release speed must not set the
            // time of that move.
            v = host::Vector2(0.0f);
        }
    } else {
        v = host::Vector2(0.0f);
    }
    // The target may be one step outside the list here; ScrollToIndex clamps it. The 2 seconds
    // count only for a slow release of a column, since SnapTo does not use the duration for a row.
    ScrollToIndex(target, false, WrapScrollAnimateType::None, 2.0f, {}, {}, v.x, v.y);
}

// --- scrolling to an item ---

void WrapScroll::ScrollToIndex(int32_t nIndex, bool instant, WrapScrollAnimateType animateType, float duration,
                               host::script::Function scrollMidFunc, host::script::Function scrollEndFunc, float xSpeed,
                               float ySpeed) {
    if (m_bScrollTweening || m_listElts.empty()) {
        return;
    }
    // Taken before the listener runs, so a ScrollToIndex called from inside the listener returns
    // at once. Each path below has to free it, or no later scroll would start.
    m_bScrollTweening = true;
    const auto n = static_cast<int32_t>(m_listElts.size());
    nIndex = std::clamp(nIndex, 0, n - 1);
    // Looked up before the listener is called, so a listener that changes the list does not change
    // which item is scrolled to.
    host::Ref<host::RectTransform> target = m_listElts[static_cast<size_t>(nIndex)];
    const int32_t step = nIndex >= m_nCurIndex ? 1 : -1;
    // Shows each item that will pass through the viewport: going from 1 to 3 activates 1, 2 and 3.
    // The step points towards nIndex, so the loop ends even if it starts outside the list.
    for (int32_t i = m_nCurIndex;; i += step) {
        Activate(i);  // an index outside the list (none is current) is skipped
        if (i == nIndex) {
            break;
        }
    }
    // The listener is told before the content moves, and also when the target is already the
    // current item.
    if (m_luaOnItemChanged && target) {
        host::Guarded("WrapScroll item changed", [&] { m_luaOnItemChanged.Call(&target->gameObject()); });
    }
    if (!target) {
        m_bScrollTweening = false;
        return;
    }
    if (static_cast<int32_t>(animateType) <= 0 || instant) {
        SnapTo(nIndex, *target, instant, duration, xSpeed, ySpeed);
    } else {
        // Only this path receives the middle and end functions; a snap calls neither.
        Animate(*target, animateType, duration, std::move(scrollMidFunc), std::move(scrollEndFunc));
    }
}

void WrapScroll::LayOutVerticalWrap(int32_t nIndex, host::RectTransform& target) {
    const auto n = static_cast<int32_t>(m_listElts.size());
    if (m_nCurIndex < 0 || m_nCurIndex >= n || !content) {
        return;
    }
    host::RectTransform& current = *m_listElts[static_cast<size_t>(m_nCurIndex)];
    const float h = target.sizeDelta().y;
    const float x = current.localPosition().x;
    const float z = content->localPosition().z;
    const auto place = [&](host::RectTransform& item, float y) { item.setLocalPosition({x, y, z}); };
    const host::Vector3 at = content->localPosition();
    // Going from the last item to the first would run back past the whole column. Instead the last
    // item is placed above the first and the content moved to it. With 4 items of height 100, item
    // 3 goes to 100, the content to -100 and items 0 to 2 to 0, -100 and -200, so the target is
    // 100 away instead of 300.
    if (nIndex == 0 && m_nCurIndex == n - 1) {
        content->setLocalPosition({at.x, -h, at.z});
        place(current, h);
        for (int32_t i = 0; i <= n - 2; ++i) {
            place(*m_listElts[static_cast<size_t>(i)], -static_cast<float>(i) * h);
        }
    } else if (nIndex == n - 1 && m_nCurIndex == 0) {
        const float span = static_cast<float>(n - 2) * h;
        content->setLocalPosition({at.x, span, at.z});
        place(current, -span);
        for (int32_t i = 1; i <= n - 1; ++i) {
            place(*m_listElts[static_cast<size_t>(i)], -static_cast<float>(i - 1) * h);
        }
    }
}

// Works out the content position that shows the target and a duration, then jumps or tweens there.
// A fast release is timed by distance over speed; otherwise the time comes from the number of
// items passed, the viewport size and the speed settings.
void WrapScroll::SnapTo(int32_t nIndex, host::RectTransform& target, bool instant, float duration, float xSpeed,
                        float ySpeed) {
    m_vDescendingTarget = ContentPosition();
    float t = 0.0f;
    float a = 1.0f;
    if (Horizontal()) {
        // The content moves opposite to the item's place in it: an item at x 300 is shown with the
        // content at -300.
        m_vDescendingTarget.x = -target.anchoredPosition().x;
        // 300 pixels at 600 pixels per second give 0.5 seconds. At or below the fast limit, 0
        // stands for no speed-based time and the computed duration is used further down.
        t = std::fabs(xSpeed) > kFastRelease
                ? std::fabs(ContentPosition().x - m_vDescendingTarget.x) / std::fabs(xSpeed)
                : 0.0f;
        a = m_sizeViewPort.x / kPageSpeed;
    } else if (Vertical()) {
        // Must come before the target position is read, since it may move both the items and the
        // content.
        LayOutVerticalWrap(nIndex, target);
        m_vDescendingTarget.y = -target.anchoredPosition().y;
        if (std::fabs(ySpeed) > kFastRelease) {
            t = std::fabs(ContentPosition().y - m_vDescendingTarget.y) / std::fabs(ySpeed);
        } else if (std::fabs(ySpeed) < kSlowRelease) {
            t = duration;
        }
        a = m_sizeViewPort.y / kPageSpeed;
    }
    host::Ref<host::RectTransform> item(&target);
    if (instant) {
        // No tween will complete for an instant jump, so the lock is freed and the current item
        // recorded right here.
        AfterScroll(&target, false);
        SetContentPosition(m_vDescendingTarget);
        return;
    }
    float d = t;
    if (t <= kLongSnap) {
        const auto n = static_cast<int32_t>(m_listElts.size());
        // Counts the items to pass, at most half the list, or 0.5 for going back to the current
        // one. In a list of 6, going from 0 to 5 counts as 3 and not 5.
        const float k =
            nIndex == m_nCurIndex ? 0.5f : static_cast<float>(std::min(std::abs(nIndex - m_nCurIndex), n / 2));
        const float b = k * std::max(a, 0.5f) * baseSpeed * m_timeDescendRatio;
        // The speed-based time is used only if it is shorter than the computed one. For one item,
        // a viewport of 800 and the other factors at 1, b is 2, so a t of 0.4 is kept while a t of
        // 0 becomes 2.
        d = (t > kShortestSnap && t < b) ? t : b;
    }
    if (!content) {
        AfterScroll(&target, true);
        return;
    }
    host::tween::LocalMove(*content, host::Vector3(m_vDescendingTarget, 0.0f), d)
        .SetEase(host::tween::Ease::OutQuad)
        .OnComplete(host::Bind(this, [item](WrapScroll& self) {
            // Rearranging puts a column back into its plain stack after LayOutVerticalWrap has
            // moved items out of order.
            self.AfterScroll(item.get(), true);
            // The ratio from EndDrag is meant for one snap; left in place it would also scale the
            // next scroll started by a script.
            self.m_timeDescendRatio = 1.0f;
        }));
}

// Runs one scroll step on behalf of an animation. MoveScroll marks a drag as started, so the old
// flag is put back; otherwise the next release would be taken for the end of a drag.
void WrapScroll::AnimationStep(host::Vector2 delta, bool force) {
    const bool dragging = m_bDragging;
    OnScrollValueChanged(delta, force);
    m_bDragging = dragging;
}

// Plays one of the scripted moves of a row. A column has none and jumps straight to the target.
void WrapScroll::Animate(host::RectTransform& target, WrapScrollAnimateType type, float duration,
                         host::script::Function mid, host::script::Function end) {
    if (type > WrapScrollAnimateType::LinerRight) {
        m_bScrollTweening = false;  // no such animation
        return;
    }
    if (Vertical()) {
        if (content) {
            const host::Vector3 at = content->localPosition();
            content->setLocalPosition({at.x, -target.anchoredPosition().y, at.z});
        }
        AfterScroll(&target, false);
        return;
    }
    if (!Horizontal() || !content) {
        m_bScrollTweening = false;
        return;
    }
    host::Ref<host::RectTransform> item(&target);
    const float x0 = content->localPosition().x;
    const float goal = -target.anchoredPosition().x;
    // The middle and end functions are told once each and let go right after.
    auto middle = std::make_shared<host::script::Function>(std::move(mid));
    auto ending = std::make_shared<host::script::Function>(std::move(end));
    // The function is held through a shared pointer because the lambda is copied into the tween
    // callbacks, and all copies must see the same release.
    auto tellMiddle = [middle] {
        Call(*middle, "WrapScroll scroll middle");
        middle->Release();
    };
    auto finish = host::Bind(this, [item, ending](WrapScroll& self) {
        self.AfterScroll(item.get(), false);
        Call(*ending, "WrapScroll scroll end");
        ending->Release();
    });
    host::RectTransform& moving = *content;
    // The swing draws back, runs past the goal by g and then settles on it, in 0.7 of the
    // duration. For 2 seconds: back until 0.5, forward past the start until 0.6, to goal - g until
    // 1.1, and at the goal by 1.4.
    if (type == WrapScrollAnimateType::Golf) {
        const float g = m_sizeViewPort.x * kGolfSwing;
        host::tween::Tween::Sequence()
            .Append(host::tween::LocalMoveX(moving, x0 + g, 0.25f * duration))
            .Append(host::tween::LocalMoveX(moving, x0 - kNudge, 0.05f * duration))
            .AppendCallback(host::Bind(this,
                                       [x0, g, goal, duration, tellMiddle](WrapScroll& self) {
                                           // The step is not forced, so OnScrollValueChanged would
                                           // drop it without this flag. It is lowered at once so
                                           // that no pointer drag appears to be in progress.
                                           self.m_bHighlighting = true;
                                           self.AnimationStep({x0 - kNudge - self.ContentPosition().x, 0.0f}, false);
                                           self.m_bHighlighting = false;
                                           if (self.content) {
                                               host::tween::LocalMoveX(*self.content, goal - g, 0.25f * duration);
                                           }
                                           tellMiddle();
                                       }))
            .AppendInterval(0.25f * duration)
            .AppendCallback(host::Bind(this, [goal, duration, finish](WrapScroll& self) {
                // The content may be gone by the time a callback runs, so each one checks it again
                // before starting a tween.
                if (self.content) {
                    host::tween::LocalMoveX(*self.content, goal, 0.15f * duration).OnComplete(finish);
                }
            }));
        return;
    }
    // The two linear moves differ only in the direction of this first nudge; both then go straight
    // to the goal. The nudge takes 0.01 of the duration and the rest 0.99, so 2 seconds split into
    // 0.02 and 1.98.
    const float nudge = type == WrapScrollAnimateType::LinearLeft ? -kNudge : kNudge;
    host::tween::Tween::Sequence()
        .Append(host::tween::LocalMoveX(moving, x0 + nudge, 0.01f * duration))
        .AppendCallback(host::Bind(this, [nudge, goal, duration, tellMiddle, finish](WrapScroll& self) {
            // Forced, because the scroll lock is on and no pointer drag is in progress.
            self.AnimationStep({nudge, 0.0f}, true);
            tellMiddle();
            if (self.content) {
                host::tween::LocalMoveX(*self.content, goal, 0.99f * duration).OnComplete(finish);
            }
        }));
}

// The common end of a scroll: frees the lock, makes rtElt current and, with wrapping on, hides the
// other items except those in reservedElts. Without wrapping no item is shown or hidden here.
void WrapScroll::AfterScroll(host::RectTransform* rtElt, bool rearrange) {
    m_bScrollTweening = false;
    m_curElt = rtElt;
    for (size_t i = 0; i < m_listElts.size(); ++i) {
        host::RectTransform* item = m_listElts[i].get();
        if (!item) {
            continue;
        }
        if (item == rtElt) {
            // The index is found by looking for the item, not taken from the caller, because the
            // order may have changed since the scroll began.
            m_nCurIndex = static_cast<int32_t>(i);
            if (enableWrap) {
                item->gameObject().SetActive(true);
            }
        } else if (enableWrap) {
            const bool reserved = std::any_of(reservedElts.begin(), reservedElts.end(),
                                              [item](const auto& r) { return r.get() == item; });
            item->gameObject().SetActive(reserved);
        }
    }
    if (rearrange && Vertical() && rtElt && content) {
        // The column is stacked with the target's height for each item, so the items should be
        // equally high. With a height of 100 and index 2, the item lies at -200 and the content at
        // 200, which shows it.
        const float h = rtElt->sizeDelta().y;
        const host::Vector3 at = content->localPosition();
        content->setLocalPosition({at.x, h * static_cast<float>(m_nCurIndex), at.z});
        for (size_t i = 0; i < m_listElts.size(); ++i) {
            if (m_listElts[i]) {
                m_listElts[i]->setLocalPosition({rtElt->localPosition().x, -static_cast<float>(i) * h, at.z});
            }
        }
    }
}

// Returns -1 for null as well as for an item not in the list, so an empty entry is never matched.
int32_t WrapScroll::IndexOf(const host::Transform* item) const {
    for (size_t i = 0; i < m_listElts.size(); ++i) {
        if (item && m_listElts[i].get() == item) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// If several items share a name, the first in the shown order wins.
int32_t WrapScroll::IndexNamed(const std::string& name) const {
    for (size_t i = 0; i < m_listElts.size(); ++i) {
        if (m_listElts[i] && m_listElts[i]->gameObject().name() == name) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// An item that is not in the list is ignored: nothing scrolls and neither function is called.
void WrapScroll::ScrollToItem(host::Transform* rtItem, bool instant, WrapScrollAnimateType animateType, float duration,
                              host::script::Function scrollMidFunc, host::script::Function scrollEndFunc) {
    const int32_t index = IndexOf(rtItem);
    if (index >= 0) {
        // With speeds of 0, a snap in a column works from the given duration, while one in a row
        // uses the computed time.
        ScrollToIndex(index, instant, animateType, duration, std::move(scrollMidFunc), std::move(scrollEndFunc), 0, 0);
    }
}

void WrapScroll::ScrollToItem(const std::string& name, bool instant, WrapScrollAnimateType animateType, float duration,
                              host::script::Function scrollMidFunc, host::script::Function scrollEndFunc) {
    const int32_t index = IndexNamed(name);
    if (index >= 0) {
        ScrollToIndex(index, instant, animateType, duration, std::move(scrollMidFunc), std::move(scrollEndFunc), 0, 0);
    }
}

// --- items ---

void WrapScroll::AttachItem(host::Transform& rtElt) {
    if (content) {
        rtElt.SetParent(content.get(), true);
    }
}

// Appends to both lists but neither positions the item nor resizes the content, so several can be
// added before one ArrangeItems call.
void WrapScroll::AddListItem(host::Transform& rtElt) {
    auto* rect = dynamic_cast<host::RectTransform*>(&rtElt);
    if (!rect) {
        host::Fail("WrapScroll: the item '{}' is not a rect", rtElt.gameObject().name());
    }
    AttachItem(rtElt);
    m_listElts.emplace_back(rect);
    m_originalElmList.emplace_back(rect);
    // The first item becomes current, so that EltIndex and resortList have something to find.
    if (!m_curElt) {
        m_curElt = m_listElts.front();
    }
}

void WrapScroll::InsertItem(host::Transform& rtElt, int32_t index) {
    auto* rect = dynamic_cast<host::RectTransform*>(&rtElt);
    if (!rect) {
        host::Fail("WrapScroll: the item '{}' is not a rect", rtElt.gameObject().name());
    }
    // The index is used in both lists and must fit each. An index equal to the size appends.
    if (index < 0 || index > static_cast<int32_t>(m_listElts.size()) ||
        index > static_cast<int32_t>(m_originalElmList.size())) {
        host::Fail("WrapScroll: no place {} among {} items", index, m_listElts.size());
    }
    AttachItem(rtElt);
    m_listElts.emplace(m_listElts.begin() + index, rect);
    m_originalElmList.emplace(m_originalElmList.begin() + index, rect);
}

// Takes an index in the shown order and only unlists the item; its object is neither destroyed nor
// hidden. The other overloads pass -1 for an unknown item, which returns here.
void WrapScroll::RemoveItem(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_listElts.size())) {
        return;
    }
    host::RectTransform* item = m_listElts[static_cast<size_t>(index)].get();
    // After a wrap the two lists differ in order, so the item is searched for here instead of
    // reusing the index.
    auto original = std::find_if(m_originalElmList.begin(), m_originalElmList.end(),
                                 [item](const auto& e) { return e.get() == item; });
    if (original != m_originalElmList.end()) {
        m_originalElmList.erase(original);
    }
    m_listElts.erase(m_listElts.begin() + index);
    ArrangeItems();
    // Items after the removed one have moved up by one. If the current item itself was removed,
    // the index becomes 0.
    m_nCurIndex = EltIndex(m_curElt.get(), true);
}

void WrapScroll::RemoveItem(host::Transform* rtItem) {
    RemoveItem(IndexOf(rtItem));
}

void WrapScroll::RemoveItem(const std::string& name) {
    RemoveItem(IndexNamed(name));
}

// A null rtElt asks for the current item. If the item is not listed, forCurrent turns the -1 into
// 0, which gives the wrap code a usable index.
int32_t WrapScroll::EltIndex(host::RectTransform* rtElt, bool forCurrent) const {
    const int32_t index = IndexOf(rtElt ? rtElt : m_curElt.get());
    return index >= 0 ? index : (forCurrent ? 0 : -1);
}

// A reserved item stays active when AfterScroll hides the others. Reserving twice adds it once.
void WrapScroll::ReserveItem(host::Transform* rtItem, bool reserve) {
    if (!rtItem) {
        return;
    }
    auto known =
        std::find_if(reservedElts.begin(), reservedElts.end(), [rtItem](const auto& r) { return r.get() == rtItem; });
    if (reserve) {
        if (known == reservedElts.end()) {
            reservedElts.emplace_back(rtItem);
        }
        rtItem->gameObject().SetActive(true);
        return;
    }
    // During a drag or scroll the item may be in view, so it is left active; with wrapping on, the
    // next AfterScroll hides it unless it becomes current.
    if (!m_bDragging && !m_bScrollTweening && rtItem != m_curElt.get()) {
        rtItem->gameObject().SetActive(false);
    }
    if (known != reservedElts.end()) {
        reservedElts.erase(known);
    }
}

void WrapScroll::ReserveItem(const std::string& name, bool reserve) {
    const int32_t index = IndexNamed(name);
    if (index >= 0) {
        ReserveItem(m_listElts[static_cast<size_t>(index)].get(), reserve);
    }
}

// Places the items end to end in the shown order and sizes the content to fit. Widths of 100, 200
// and 150 give x 0, 100 and 300 and a content width of 450. A column runs down with negative y.
// Hidden items take up room too; empty entries do not.
void WrapScroll::ArrangeItems() {
    if (!content || (!Horizontal() && !Vertical())) {
        return;
    }
    float sum = 0.0f;
    for (const auto& item : m_listElts) {
        if (!item) {
            continue;
        }
        if (Horizontal()) {
            item->setAnchoredPosition({sum, 0.0f});
            sum += ItemWidth(*item);
        } else {
            item->setAnchoredPosition({0.0f, -sum});
            sum += ItemHeight(*item);
        }
    }
    content->SetSizeWithCurrentAnchors(
        Horizontal() ? host::RectTransform::Axis::Horizontal : host::RectTransform::Axis::Vertical, sum);
}

// Undoes the rotation that wrapping caused and moves the content so that the current item is still
// the one shown. Refused during a scroll, whose target position was worked out for the present
// order.
void WrapScroll::resortList() {
    if (m_bScrollTweening) {
        return;
    }
    m_listElts = m_originalElmList;
    ArrangeItems();
    // This is -1 when no item is current; the loop below then adds nothing and the content goes to
    // its start.
    m_nCurIndex = IndexOf(m_curElt.get());
    if (!content) {
        return;
    }
    // Adds up the sizes in front of the current item. With 100 and 200 before it, a row goes to x
    // -300 and a column to y 300.
    float before = 0.0f;
    for (int32_t i = 0; i < m_nCurIndex; ++i) {
        const host::RectTransform& item = *m_listElts[static_cast<size_t>(i)];
        before += Horizontal() ? ItemWidth(item) : ItemHeight(item);
    }
    const host::Vector2 at = content->anchoredPosition();
    content->setAnchoredPosition(Horizontal() ? host::Vector2(-before, at.y) : host::Vector2(at.x, before));
}

void WrapScroll::ClearItems(bool destroy) {
    // Without destroy the items are only forgotten and stay where they are in the scene.
    if (destroy) {
        for (auto it = m_listElts.rbegin(); it != m_listElts.rend(); ++it) {
            if (*it) {
                host::World::Instance().Destroy(&(*it)->gameObject());
            }
        }
    }
    m_listElts.clear();
    m_originalElmList.clear();
    ResetState();
}

// Leaves the lists alone, so after a direct call the items are still there but none is current
// until a scroll ends or an item is added. Only the coordinate along the scroll axis and z return
// to 0.
void WrapScroll::ResetState() {
    m_curElt = nullptr;
    m_nCurIndex = 0;
    if (content) {
        const host::Vector3 at = content->localPosition();
        content->setLocalPosition(Horizontal() ? host::Vector3(0.0f, at.y, 0.0f) : host::Vector3(at.x, 0.0f, 0.0f));
    }
}

void WrapScroll::Describe(host::script::Class<WrapScroll>& c) {
    using W = WrapScroll;
    using F = host::script::Function;
    using A = WrapScrollAnimateType;
    c.Extends<DragInterface>();
    c.Enum("Vertical", 0).Enum("Horizontal", 1);
    c.Field("content", &W::content);
    c.Field("viewport", &W::viewport);
    c.Field("event_fallback", &W::event_fallback);
    c.Field("fallback_ratio", &W::fallback_ratio);
    c.Field("scrollType", &W::scrollType);
    c.Field("m_listElts", &W::m_listElts);
    c.Field("enableDrag", &W::enableDrag);
    c.Field("enableWrap", &W::enableWrap);
    c.Field("sliderRatio", &W::sliderRatio);
    c.Field("restrainedMoveRatio", &W::restrainedMoveRatio);
    c.Field("baseSpeed", &W::baseSpeed);
    c.Field("scrollSpeedRevise", &W::scrollSpeedRevise);
    c.Field("Speed_Peak", &W::Speed_Peak);
    // Scripts use the quoted names, which can differ from the member's spelling, as here, so
    // renaming a member must leave the string as it is.
    c.Property("TimeDesendRatio", &W::m_timeDescendRatio);
    c.Property("Dragging", &W::Dragging);
    c.Property("HighLighting", &W::HighLighting);
    c.Property("DragDelta", &W::DragDelta);
    c.Method("OnPropagateEndDrag", &W::OnPropagateEndDrag);
    c.Method("AddListItem", &W::AddListItem);
    c.Method("InsertItem", &W::InsertItem);
    // Each overload needs its own cast, because the name alone does not tell the compiler which
    // one is meant.
    c.Method("RemoveItem", static_cast<void (W::*)(int32_t)>(&W::RemoveItem));
    c.Method("RemoveItem", static_cast<void (W::*)(host::Transform*)>(&W::RemoveItem));
    c.Method("RemoveItem", static_cast<void (W::*)(const std::string&)>(&W::RemoveItem));
    c.Method("ReserveItem", static_cast<void (W::*)(host::Transform*, bool)>(&W::ReserveItem));
    c.Method("ReserveItem", static_cast<void (W::*)(const std::string&, bool)>(&W::ReserveItem));
    c.Method("EltIndex", &W::EltIndex, host::script::Defaults(false));
    c.Method("ArrangeItems", &W::ArrangeItems);
    c.Method("resortList", &W::resortList);
    c.Method("ClearItems", &W::ClearItems, host::script::Defaults(false));
    c.Method("ResetState", &W::ResetState);
    // The defaults fill the trailing parameters in order, so they must be kept in step with the
    // signature.
    c.Method("ScrollToIndex", &W::ScrollToIndex, host::script::Defaults(false, A::None, 2.0f, F(), F(), 0.0f, 0.0f));
    c.Method("ScrollToItem", static_cast<void (W::*)(host::Transform*, bool, A, float, F, F)>(&W::ScrollToItem),
             host::script::Defaults(false, A::None, 2.0f, F(), F()));
    c.Method("ScrollToItem", static_cast<void (W::*)(const std::string&, bool, A, float, F, F)>(&W::ScrollToItem),
             host::script::Defaults(false, A::None, 2.0f, F(), F()));
    c.Method("SetItemsChangeListener", &W::SetItemsChangeListener);
}

}  // namespace ui
