#pragma once

#include "host/core/Math.h"
#include "host/graph/Object.h"
#include "host/script/Function.h"
#include "ui/lists/DragInterface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {
class RectTransform;
class Transform;
}  // namespace host

namespace ui {

// An endless carousel: a row or column of items, each a page the size of the viewport. A release snaps to the
// next, previous or same item; with wrapping on, the item at the far end moves to the near end whenever the
// content passes an end, so dragging goes on without end. Scripts move it to an item, with or without an
// animation, and hear which item becomes current.
class WrapScroll : public DragInterface {
public:
    enum class WrapScrollType : int32_t { Vertical = 0, Horizontal = 1 };
    enum class WrapScrollAnimateType : int32_t { None = 0, Golf = 1, LinearLeft = 2, LinerRight = 3 };
    static constexpr float Move_Start = 0.1f;

    host::Ref<host::RectTransform> content;
    host::Ref<host::RectTransform> viewport;
    host::Ref<DragInterface> event_fallback;
    float fallback_ratio = 5.0f;
    WrapScrollType scrollType = WrapScrollType::Vertical;
    std::vector<host::Ref<host::RectTransform>> m_listElts;
    bool enableDrag = true;
    bool enableWrap = true;
    float sliderRatio = 0.3f;
    float restrainedMoveRatio = 0.4f;
    float baseSpeed = 0.1f;
    float scrollSpeedRevise = 1.0f;
    float Speed_Peak = 400.0f;
    float m_timeDescendRatio = 1.0f;

    void OnInitializePotentialDrag(host::PointerEventData& eventData) override;
    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;
    virtual void OnPropagateEndDrag(host::PointerEventData& eventData, host::Vector2 vSpeed);

    void AddListItem(host::Transform& rtElt);
    void InsertItem(host::Transform& rtElt, int32_t index);
    void RemoveItem(int32_t index);
    void RemoveItem(host::Transform* rtItem);
    void RemoveItem(const std::string& name);
    void ReserveItem(host::Transform* rtItem, bool reserve);
    void ReserveItem(const std::string& name, bool reserve);
    int32_t EltIndex(host::RectTransform* rtElt, bool forCurrent) const;
    void ArrangeItems();
    void resortList();
    void ClearItems(bool destroy);
    void ResetState();

    void ScrollToIndex(int32_t nIndex, bool instant, WrapScrollAnimateType animateType, float duration,
                       host::script::Function scrollMidFunc, host::script::Function scrollEndFunc, float xSpeed,
                       float ySpeed);
    void ScrollToItem(host::Transform* rtItem, bool instant, WrapScrollAnimateType animateType, float duration,
                      host::script::Function scrollMidFunc, host::script::Function scrollEndFunc);
    void ScrollToItem(const std::string& name, bool instant, WrapScrollAnimateType animateType, float duration,
                      host::script::Function scrollMidFunc, host::script::Function scrollEndFunc);
    void SetItemsChangeListener(host::script::Function luaFunc) { m_luaOnItemChanged = std::move(luaFunc); }

    bool Dragging() const { return m_bDragging; }
    bool HighLighting() const { return m_bHighlighting; }
    bool Scrolling() const { return m_bScrollTweening; }
    float DragDelta() const;
    int32_t CurrentIndex() const { return m_nCurIndex; }
    host::RectTransform* CurrentItem() const;
    bool Horizontal() const { return scrollType == WrapScrollType::Horizontal; }
    bool Vertical() const { return scrollType == WrapScrollType::Vertical; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(host::script::Class<WrapScroll>& c);

private:
    void EndDrag(host::PointerEventData& eventData, host::Vector2 vSpeed);
    void OnScrollValueChanged(host::Vector2 delta, bool force);
    bool MoveScroll(host::Vector2 delta);
    host::RectTransform* PopBottom();
    host::RectTransform* PushCeil();
    void AfterScroll(host::RectTransform* rtElt, bool rearrange);

    void NeighbourStep(int32_t step);
    void Activate(int32_t index) const;
    void SnapTo(int32_t nIndex, host::RectTransform& target, bool instant, float duration, float xSpeed, float ySpeed);
    void LayOutVerticalWrap(int32_t nIndex, host::RectTransform& target);
    void Animate(host::RectTransform& target, WrapScrollAnimateType type, float duration, host::script::Function mid,
                 host::script::Function end);
    // A step the animations make themselves: it leaves the dragging flag as it found it.
    void AnimationStep(host::Vector2 delta, bool force);
    void AttachItem(host::Transform& rtElt);
    int32_t IndexOf(const host::Transform* item) const;
    int32_t IndexNamed(const std::string& name) const;
    host::Vector2 ContentPosition() const;
    void SetContentPosition(host::Vector2 position);
    float ItemWidth(const host::RectTransform& item) const;
    float ItemHeight(const host::RectTransform& item) const;

    host::Vector2 m_posBegin{0.0f};
    host::Vector2 m_sizeViewPort{0.0f};
    int32_t m_nCurIndex = 0;
    host::Ref<host::RectTransform> m_curElt;
    bool m_bScrollTweening = false;
    bool m_bHighlighting = false;
    bool m_bDragging = false;
    host::Vector2 m_vDescendingTarget{0.0f};
    host::Vector2 m_vSpeed{0.0f};
    host::script::Function m_luaOnItemChanged;
    std::vector<host::Ref<host::Transform>> reservedElts;
    host::Ref<host::RectTransform> rtWScroll;
    host::Vector2 slidePivotSizeWScroll{0.0f};
    host::Vector2 slideSizeWScroll{0.0f};
    std::vector<host::Ref<host::RectTransform>> m_originalElmList;
};

}  // namespace ui
