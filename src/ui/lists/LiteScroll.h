#pragma once

#include "host/core/Math.h"
#include "host/graph/Object.h"
#include "ui/lists/DragInterface.h"

#include <cstdint>
#include <functional>

namespace host {
class RectTransform;
}

namespace ui {

class LiteScrollSlider;

// An elastic scroll view along one axis. The position is normalised over the part of the content that does not
// fit the viewport: for a vertical view 1 is the top and 0 the bottom, for a horizontal one 0 is the left and 1
// the right. Past either end the content stretches like a rubber band and springs back; a released drag glides
// on; a pull past `releaseHintThreshold` raises a hint while held and a release callback when let go; drags that
// run mostly across the axis go to `event_fallback`.
class LiteScroll : public DragInterface {
public:
    enum class ReleaseState : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
    using Action = std::function<void()>;

    LiteScroll() { UseHooks(host::kUpdate | host::kLateUpdate); }

    host::Ref<host::RectTransform> viewport;
    host::Ref<host::RectTransform> content;
    host::Ref<DragInterface> event_fallback;
    float fallback_ratio = 5.0f;
    host::Ref<LiteScrollSlider> sliderBar;
    bool vertical = false;
    bool reverse = false;
    bool shrinkable = false;
    bool align = false;
    bool boundsLock = false;
    float decelerationRate = 0.2f;
    float decelerationDelta = 1.0f;
    float decelerationStart = 2.0f;
    float decelerationTarget = 3.0f;
    float decelerationSummit = 1.0f;  // the scripts keep a value here; nothing reads it
    float elasticRate = 100.0f;
    float decelerationSpeedThreshold = 0.0f;
    float fSpacing = 0.0f;
    float fLeftOffset = 0.0f, fRightOffset = 0.0f, fTopOffset = 0.0f, fBottomOffset = 0.0f;
    float releaseHintThreshold = 40.0f;

    Action beginDragAction, endScrollAction;
    Action upLeftReleaseAction, downRightReleaseAction, upLeftHintAction, downRightHintAction;

    void Init(bool needLateUpdate);
    void ScrollToPosition(host::Vector2 vTarget, float duration, bool forceUpdate);
    virtual void UpdateItemPos(bool init, bool forceUpdate, bool onlyPos);
    void moveScrollManually(host::Vector2 delta);

    void OnInitializePotentialDrag(host::PointerEventData& eventData) override;
    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnEndDrag(host::PointerEventData& eventData) override;

    host::Vector2 normalizedPosition() const { return _normalizedPosition; }
    void setNormalizedPosition(host::Vector2 value) { syncContentPosition(value.x, value.y); }
    host::Vector2 NormalizedArea() const { return normalizedArea; }
    bool NeedScroll() const { return needScroll; }
    bool Dirty() const { return dirty; }
    void SetDirty(bool value);
    ReleaseState releaseStateNow() const { return releaseState; }
    bool Holding() const { return holding; }
    bool Decelerating() const { return decelerating; }
    bool Targeting() const { return m_bscrollTargeting; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    static void Describe(host::script::Class<LiteScroll>& c);

protected:
    virtual void afterInit();
    virtual void syncContentPosition(float newX, float newY);
    virtual void onScrollStopped();
    virtual void afterLateUpdate() {}

    void alignItems();
    void UpdateArea();
    void OnContentSizeChanged();
    void endDrag(host::PointerEventData& eventData);
    void moveScroll(host::Vector2 delta);
    bool resetContentPosition(float duration);
    bool syncContentPosition(host::Vector2 newPos);
    void switchDeceleration(bool enable);
    void calcRelaseState(bool reset);
    void checkReleaseHintAction();
    void checkReleaseAction();
    void checkScrollStopped();

    // The axis component: y for a vertical view, x for a horizontal one.
    int axis() const { return vertical ? 1 : 0; }
    float AxisOf(host::Vector2 v) const { return v[axis()]; }
    // The target of a drag by `delta` pixels, as `moveScroll` takes it.
    host::Vector2 DragTarget(host::Vector2 delta) const;
    // The position of the start of the content: (0, 1) for a vertical view, (0, 0) for a horizontal one.
    host::Vector2 StartPosition() const;
    host::Vector2 EndPosition() const;
    // The clamps of a changed area: a view that no longer scrolls goes to its start, one scrolled past its new
    // end goes to the end.
    void ClampToArea();

    host::Vector2 _normalizedPosition{0.0f};
    host::Vector2 normalizedArea{1.0f};
    host::Vector2 viewportSize{1.0f};
    host::Vector2 lastNomalization{0.0f};
    bool needScroll = true;
    bool dirty = false;
    int32_t dirtyCount = 0;
    bool needLateUpdate = false;
    ReleaseState releaseState = ReleaseState::None;
    bool holding = false;
    bool exceeding = false;
    host::Vector2 lastSpeed{0.0f};
    bool decelerating = false;
    float decelerationRatio = 0.0f;
    float decelerationGrow = 0.0f;
    bool m_bscrollTargeting = false;
    host::Vector2 m_scrollStart{0.0f}, m_scrollTarget{0.0f};
    float m_scrollDuration = 0.0f, m_scrollDelta = 0.0f;
    bool aligning = false;

private:
    void ReleaseWithoutDrag();
    bool AnimateStep();  // false once the move has ended, which ends the frame's step
    void GlideStep();
    void Call(const Action& action) const;

    // Until the first initialisation the stored position is read from where the template placed the content.
    bool positionKnown_ = false;
};

}  // namespace ui
