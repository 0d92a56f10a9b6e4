/*
 * Works out how far the content can scroll, keeps the normalised position and the content's
 * anchored place in step, and can lay out the items. `Init` measures the viewport and starts a
 * countdown during which `LateUpdate` measures the area again each frame; `SetDirty` asks for the
 * same outside the countdown. `syncContentPosition` moves the content at once, while
 * `UpdateItemPos` and the slider hear of the move later, from `LateUpdate`.
 */
#include "ui/lists/LiteScroll.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"
#include "ui/lists/LiteScrollItem.h"
#include "ui/lists/LiteScrollSlider.h"

#include <algorithm>
#include <vector>

namespace ui {

void LiteScroll::Start() {
    Init(false);
}

// With `late` set, neither the viewport is measured nor a countdown started, so the area then
// rests on the `viewportSize` already stored, and `afterInit` updates it only if the view is still
// dirty.
void LiteScroll::Init(bool late) {
    needLateUpdate = late;
    if (late) {
        afterInit();
        return;
    }
    if (viewport) {
        viewportSize = {viewport->rect().width, viewport->rect().height};
    }
    // This pass comes before `afterInit`, so on the first call the content's placed position is
    // read before `alignItems` can resize it. During a running countdown the view is dirty already
    // and only the count restarts.
    if (dirtyCount <= 0) {
        dirty = true;
        UpdateArea();
    }
    dirtyCount = 3;
    afterInit();
}

void LiteScroll::afterInit() {
    if (align) {
        alignItems();
    }
    UpdateArea();
}

// Outside a countdown the flag stays as set, and while true the area is measured every frame.
// During one, false is ignored and true only makes sure that at least two more frames are
// measured.
void LiteScroll::SetDirty(bool value) {
    if (dirtyCount <= 0) {
        dirty = value;
        UpdateArea();
    } else if (dirtyCount == 1 && value) {
        dirtyCount = 2;
    }
}

host::Vector2 LiteScroll::StartPosition() const {
    return vertical ? host::Vector2(0.0f, 1.0f) : host::Vector2(0.0f, 0.0f);
}

host::Vector2 LiteScroll::EndPosition() const {
    return vertical ? host::Vector2(0.0f, 0.0f) : host::Vector2(1.0f, 0.0f);
}

// Compares pixels, not the normalised position: if a vertical area shrinks to 300 while the
// content stands at y = 400, the view goes to position 0, which puts the content at y = 300.
void LiteScroll::ClampToArea() {
    if (!needScroll) {
        syncContentPosition(StartPosition());
        return;
    }
    const host::Vector2 anchored = content->anchoredPosition();
    const float scrolled = vertical ? anchored.y : -anchored.x;
    if (AxisOf(normalizedArea) < scrolled) {
        syncContentPosition(EndPosition());
    }
}

void LiteScroll::UpdateArea() {
    if (!dirty || !content) {
        return;
    }
    const host::Rect& size = content->rect();
    const host::Vector2 projection = vertical ? host::Vector2(0.0f, 1.0f) : host::Vector2(1.0f, 0.0f);
    // The projection zeroes the cross axis: content 800 high in a viewport of 500 gives (0, 300).
    normalizedArea = host::Vector2(size.width - viewportSize.x, size.height - viewportSize.y) * projection;
    // The floor of 1 keeps `needScroll` true even for content shorter than the viewport, so such a
    // view can still be pulled.
    if (shrinkable) {
        normalizedArea = glm::max(normalizedArea, host::Vector2(1.0f));
    }
    needScroll = AxisOf(normalizedArea) > 0.0f;
    if (!positionKnown_) {
        // A template places the content where it should start; the stored position follows it, unmoved.
        positionKnown_ = true;
        // `needScroll` also guarantees a divisor above zero. In a vertical area of 300, content at
        // y = 75 reads as 0.75. Copying the result to `lastNomalization` keeps `LateUpdate` from
        // reporting it as a move.
        if (needScroll) {
            const host::Vector2 anchored = content->anchoredPosition();
            _normalizedPosition[axis()] =
                vertical ? 1.0f - anchored.y / normalizedArea.y : -anchored.x / normalizedArea.x;
            lastNomalization = _normalizedPosition;
        }
    }
    // Clamping comes first because the slider is initialised with the resulting position.
    ClampToArea();
    OnContentSizeChanged();
}

void LiteScroll::OnContentSizeChanged() {
    if (!sliderBar || !content) {
        return;
    }
    // The slider keeps this callback, so the reference is tested on each call; an empty one yields
    // false and moves nothing.
    host::Ref<LiteScroll> self(*this);
    sliderBar->Init(vertical, viewportSize, {content->rect().width, content->rect().height}, _normalizedPosition,
                    [self](host::Vector2 position) { return self && self->syncContentPosition(position); });
}

// Sizes the content along the scroll axis to hold its items, then places them one after another.
// Inactive children and those without a `LiteScrollItem` take no space and are not moved.
void LiteScroll::alignItems() {
    if (!content) {
        return;
    }
    std::vector<host::RectTransform*> items;
    for (host::Transform* child : content->children()) {
        auto* rect = dynamic_cast<host::RectTransform*>(child);
        if (rect && child->gameObject().activeSelf() && child->gameObject().GetComponent<LiteScrollItem>()) {
            items.push_back(rect);
        }
    }
    host::Vector2 sum(fLeftOffset, fTopOffset);
    for (const host::RectTransform* item : items) {
        sum += host::Vector2(item->rect().width, item->rect().height) + fSpacing;
    }
    const host::Vector2 along = vertical ? host::Vector2(0.0f, 1.0f) : host::Vector2(1.0f, 0.0f);
    // The loop adds a spacing after every item, so the last one is taken off again. Three items
    // 100 high with spacing 5 and offsets of 10 give 10 + 315 - 5 + 10 = 330.
    content->setSizeDelta(host::Vector2(sum.x - fSpacing + fRightOffset, sum.y - fSpacing + fBottomOffset) * along);

    // In that example the items land at y = -10, -115 and -220. `reverse` starts from the opposite
    // offset, and a vertical view then stacks upwards; a horizontal one still runs to the right.
    host::Vector2 at = reverse ? host::Vector2(fRightOffset, fBottomOffset) : host::Vector2(fLeftOffset, fTopOffset);
    const host::Vector2 direction = vertical ? host::Vector2(0.0f, reverse ? 1.0f : -1.0f) : host::Vector2(1.0f, 0.0f);
    for (host::RectTransform* item : items) {
        item->setAnchoredPosition(at * direction);
        at += host::Vector2(item->rect().width, item->rect().height) + fSpacing;
    }
}

bool LiteScroll::syncContentPosition(host::Vector2 newPos) {
    syncContentPosition(newPos.x, newPos.y);
    return true;
}

// Only the component on the scroll axis is used. Limits and damping apply just while the view is
// held or gliding; otherwise the value is stored as given, even outside 0 to 1.
void LiteScroll::syncContentPosition(float newX, float newY) {
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    constexpr float kStretch = 20.0f;
    const float requested = vertical ? newY : newX;
    const float before = AxisOf(_normalizedPosition);
    float a = requested;
    if (holding || decelerating) {
        const bool wasExceeding = exceeding;
        const float overshoot = a < -kEpsilon ? -a : (a > 1.0f + kEpsilon ? a - 1.0f : 0.0f);
        if (overshoot > 0.0f) {
            if (boundsLock) {
                a = a < 0.0f ? 0.0f : 1.0f;
                exceeding = false;
            } else {
                exceeding = true;
                // The step shrinks as the overshoot grows: from 1.0 to a requested 1.1 the
                // overshoot is 0.1, the divisor 3, and the position becomes about 1.033.
                a = before + (a - before) / (1.0f + kStretch * overshoot);
            }
        }
        if (exceeding) {
            // On first crossing an end the ratio is folded into the speed before it restarts at 1,
            // so their product does not jump.
            if (!wasExceeding) {
                lastSpeed *= decelerationRatio;
                decelerationRatio = 1.0f;
            } else if (decelerating) {
                // Each further gliding step past the end takes 0.1 to 0.5 off the ratio, judged by
                // the requested step and not the damped one: with `elasticRate` 100, a step of
                // 0.003 takes 0.3.
                decelerationRatio -= std::clamp(std::fabs((requested - before) * elasticRate), 0.1f, 0.5f);
            }
        }
    }
    // Stored before the content is checked, so the position is kept even when there is nothing to
    // move.
    _normalizedPosition[axis()] = a;
    if (!content) {
        return;
    }
    if (vertical) {
        // Position 1 puts the content at y = 0 and position 0 at the full area: 0.25 of an area of
        // 300 gives y = 225.
        content->setAnchoredPosition(
            {normalizedArea.x * (0.0f - _normalizedPosition.x), normalizedArea.y * (1.0f - a)});
    } else {
        content->setAnchoredPosition({-a * normalizedArea.x, -_normalizedPosition.y * normalizedArea.y});
    }
}

// Does nothing here; a subclass overrides it to react when `LateUpdate` finds that the position
// has moved.
void LiteScroll::UpdateItemPos(bool /*init*/, bool /*forceUpdate*/, bool /*onlyPos*/) {}

void LiteScroll::LateUpdate() {
    constexpr float kSameSquared = 9.99999944e-11f;
    UpdateArea();
    // Counted after `UpdateArea`, so the last frame of the countdown is still measured before the
    // flag drops.
    if (dirtyCount > 0 && --dirtyCount == 0) {
        dirty = false;
    }
    const host::Vector2 moved = _normalizedPosition - lastNomalization;
    // Moves below about 0.00001 are held back, but `lastNomalization` stays put meanwhile, so a
    // slow drift adds up until it is reported.
    if (glm::dot(moved, moved) >= kSameSquared) {
        lastNomalization = _normalizedPosition;
        UpdateItemPos(false, needScroll, false);
        if (sliderBar) {
            sliderBar->OnNormalizationChanged(_normalizedPosition);
        }
    }
    afterLateUpdate();
}

void LiteScroll::Describe(host::script::Class<LiteScroll>& c) {
    using L = LiteScroll;
    c.Extends<DragInterface>();
    c.ComponentConstructor();
    c.Field("viewport", &L::viewport);
    c.Field("content", &L::content);
    c.Field("event_fallback", &L::event_fallback);
    c.Field("fallback_ratio", &L::fallback_ratio);
    c.Field("sliderBar", &L::sliderBar);
    c.Field("vertical", &L::vertical);
    c.Field("reverse", &L::reverse);
    c.Field("shrinkable", &L::shrinkable);
    c.Field("align", &L::align);
    c.Saved("boundsLock", &L::boundsLock);
    c.Field("decelerationRate", &L::decelerationRate);
    c.Field("decelerationDelta", &L::decelerationDelta);
    c.Field("decelerationStart", &L::decelerationStart);
    c.Field("decelerationTarget", &L::decelerationTarget);
    c.Field("decelerationSummit", &L::decelerationSummit);
    c.Field("elasticRate", &L::elasticRate);
    c.Field("decelerationSpeedThreshold", &L::decelerationSpeedThreshold);
    c.Saved("fSpacing", &L::fSpacing);
    c.Saved("fLeftOffset", &L::fLeftOffset);
    c.Saved("fRightOffset", &L::fRightOffset);
    c.Saved("fTopOffset", &L::fTopOffset);
    c.Saved("fBottomOffset", &L::fBottomOffset);
    c.Saved("releaseHintThreshold", &L::releaseHintThreshold);
    // These names share their members with the `Saved` entries above. Writing one does not lay out
    // the items; the value counts when `alignItems` next runs.
    c.Property("Spacing", &L::fSpacing);
    c.Property("LeftOffset", &L::fLeftOffset);
    c.Property("RightOffset", &L::fRightOffset);
    c.Property("TopOffset", &L::fTopOffset);
    c.Property("BottomOffset", &L::fBottomOffset);
    // Writes the flag alone; the next `UpdateArea` that gets past its dirty check computes it
    // anew.
    c.Property("NeedScroll", &L::NeedScroll, [](L& l, bool value) { l.needScroll = value; });
    c.Property("Dirty", &L::Dirty, &L::SetDirty);
    c.Property("normalizedPosition", &L::normalizedPosition, &L::setNormalizedPosition);
    c.Property("ReleaseHintThreshold", &L::releaseHintThreshold);
    c.Property("NormalizedArea", &L::NormalizedArea);
    c.WriteOnly("BeginDragAction", [](L& l, Action a) { l.beginDragAction = std::move(a); });
    c.WriteOnly("EndScrollAction", [](L& l, Action a) { l.endScrollAction = std::move(a); });
    c.WriteOnly("UpLeftReleaseAction", [](L& l, Action a) { l.upLeftReleaseAction = std::move(a); });
    c.WriteOnly("DownRightReleaseAction", [](L& l, Action a) { l.downRightReleaseAction = std::move(a); });
    c.WriteOnly("UpLeftHintAction", [](L& l, Action a) { l.upLeftHintAction = std::move(a); });
    c.WriteOnly("DownRightHintAction", [](L& l, Action a) { l.downRightHintAction = std::move(a); });
    c.Method("Init", &L::Init);
    c.Method("ScrollToPosition", &L::ScrollToPosition);
    c.Method("UpdateItemPos", &L::UpdateItemPos);
    c.Method("moveScrollManually", &L::moveScrollManually);
    c.Method("OnInitializePotentialDrag", &L::OnInitializePotentialDrag);
    c.Method("OnBeginDrag", &L::OnBeginDrag);
    c.Method("OnDrag", &L::OnDrag);
    c.Method("OnEndDrag", &L::OnEndDrag);
}

}  // namespace ui
