/*
 * Holds the pages twice: m_listElts in the order shown, which wrapping rotates, and m_oriItemOrder
 * in the order in which they were found at waking or added. m_nCurIndex counts in the first and
 * PageIndex in the second, so the two can differ after a wrap.
 */
#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/EventHandlers.h"
#include "host/script/Function.h"
#include "host/tween/Tween.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace host {
class RectTransform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

// A paged swipe view over pages that fill the viewport one at a time. A flick of 1000 pixels a second turns to
// the neighbour, a slower release snaps to the nearest page; with wrapping on, pages rotate at the ends.
class PageView : public host::Component,
                 public host::BeginDragHandler,
                 public host::DragHandler,
                 public host::EndDragHandler {
public:
    // The numbers match those that Describe gives to scripts.
    enum class WrapScrollType : int32_t { Vertival = 0, Horizontal = 1 };
    // In seconds.
    static constexpr double fAutoScrollTime = 0.1;
    static constexpr size_t NUMBER_OF_TOUCH_DELTA = 5;

    host::Ref<host::RectTransform> content;
    host::Ref<host::RectTransform> viewport;
    WrapScrollType scrollType = WrapScrollType::Vertival;
    std::vector<host::Ref<host::RectTransform>> m_listElts;
    bool enableDrag = true;
    bool enableWrap = false;

    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;

    void AddListItem(host::RectTransform& rtElt);
    void RemoveListItem(host::RectTransform& rtElt);
    void ClearItems();
    void ArrageItems();
    void ScrollToIndex(int32_t index, double duration);
    void SetItemsChangeListener(host::script::Function luaFunc);

    bool Scrolling() const { return isScrolling; }
    // The current page's place in the initial order; CurrentIndex gives its place in the shown
    // one.
    int32_t PageIndex() const;
    int32_t PageCount() const { return static_cast<int32_t>(m_listElts.size()); }
    int32_t CurrentIndex() const { return m_nCurIndex; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(host::script::Class<PageView>& c);

private:
    bool Horizontal() const { return scrollType == WrapScrollType::Horizontal; }
    void UpdateBounds();
    void ShapePage(host::RectTransform& page);
    void _scrollToIndex(int32_t nIndex, double duration);
    void OnScrollValueChanged(host::Vector2 delta);
    void PopBottom();
    void PushCeil();
    int32_t Turned(int32_t by) const;
    void getTouchDelta(host::Vector2 delta);
    float calcMoveVeclocity() const;
    void startMagneticScroll();
    void KillPageTween();
    host::RectTransform* Page(int32_t index) const;

    std::vector<host::Ref<host::RectTransform>> m_oriItemOrder;
    // Set by a drag or a slide and cleared by the slide's last step, so it also stays true while a
    // finger rests.
    bool isScrolling = false;
    // Measured in UpdateBounds; the wrap test during a drag relies on it.
    host::Vector2 m_rectViewPort{0.0f};
    int32_t m_nCurIndex = 0;
    // This queue and the next fill and empty together, so equal places belong to one sample: a
    // movement and the seconds it took.
    std::deque<host::Vector2> _touchMoveDelta;
    std::deque<float> _touchTimeDelta;
    float _prevTouchTimestamp = 0.0f;
    host::tween::Tween _scrollTween;
    host::script::Function m_luaOnItemChanged;
    // Tells AddListItem whether UpdateBounds has yet to shape the page.
    bool isInit = false;
};

}  // namespace ui
