/*
 * Keeps a value within its limits and ties it to a fill, a handle and the pointer. A press or drag
 * becomes a fraction of the track, then a value through setNormalizedValue, and reaches Set, which
 * stores it, redraws and notifies. UpdateVisuals goes the other way, from the value to the anchors
 * of the two rectangles.
 */
#include "host/widgets/Slider.h"

#include "host/core/Clamp.h"
#include "host/input/ScriptValues.h"
#include "host/script/Class.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace host {

float Slider::Clamp(float value) const {
    // The limits are sorted first, so a minimum above the maximum still gives a usable range.
    value = host::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(value) : value;
}

float Slider::normalizedValue() const {
    // Equal limits would divide zero by zero. Reversed limits work: from 10 to 0, a value of 7.5
    // gives -2.5 / -10 = 0.25.
    if (minValue_ == maxValue_) {
        return 0.0f;
    }
    return host::Clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float value) {
    setValue(minValue_ + (maxValue_ - minValue_) * host::Clamp(value, 0.0f, 1.0f));
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Needed even when Set changes nothing: with a value of 5 in 0 to 10, raising the minimum to 4
    // keeps the value but moves its fraction from 0.5 to about 0.17.
    UpdateVisuals();
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::setWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::setDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

RectTransform* Slider::fillRect() const {
    return fillRect_.get();
}

void Slider::setFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

RectTransform* Slider::handleRect() const {
    return handleRect_.get();
}

void Slider::setHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // Compares after clamping, so setting 5 on a 0 to 1 slider already at 1 neither redraws nor
    // notifies.
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    // Listeners run last, when the value and the visuals already agree.
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::UpdateVisuals() {
    const int32_t a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        if (reversed()) {
            // At n = 0.25 a reversed fill spans 0.75 to 1 along the axis; otherwise it spans 0 to
            // 0.25. The other axis keeps the full 0 to 1.
            lo[a] = 1.0f - n;
        } else {
            hi[a] = n;
        }
        fill->setAnchorMin(lo);
        fill->setAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect_.get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // Both anchors meet at one point on the slider's axis, so the handle follows the value
        // without being stretched along it.
        lo[a] = hi[a] = reversed() ? 1.0f - n : n;
        handle->setAnchorMin(lo);
        handle->setAnchorMax(hi);
    }
}

RectTransform* Slider::clickRect() const {
    // The handle's parent takes precedence as the track; with neither rectangle set there is none,
    // and dragging has no effect.
    if (handleRect_) {
        return handleRect_->parentRect();
    }
    return fillRect_ ? fillRect_->parentRect() : nullptr;
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* track = clickRect();
    const int32_t a = axis();
    if (!track) {
        return;
    }
    const Rect& r = track->rect();
    const float length = a == 0 ? r.width : r.height;
    glm::vec2 local;
    if (length <= 0.0f || !RectTransform::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                             eventData.pressEventCamera(), local)) {
        return;
    }
    // Measures from the track's minimum corner. On a track 200 wide with r.x = -100, a local x of
    // 50 becomes 150, so t is 0.75 with no offset, or 0.25 as the fraction of a reversed slider.
    local -= glm::vec2(r.x, r.y);
    const float t = std::clamp((local - offset_)[a] / length, 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    // Dropped on each accepted press, so the grab point of an earlier drag does not shift this
    // one.
    offset_ = glm::vec2(0.0f);
    RectTransform* handle = handleRect_.get();
    if (handle &&
        RectTransform::RectangleContainsScreenPoint(*handle, eventData.position, eventData.enterEventCamera())) {
        // Pressed on the handle: it keeps its place under the finger.
        glm::vec2 local;
        if (RectTransform::ScreenPointToLocalPointInRectangle(*handle, eventData.position, eventData.pressEventCamera(),
                                                              local)) {
            // UpdateDrag subtracts this from each later position; without it the handle would jump
            // on the first drag. The press itself leaves the value unchanged.
            offset_ = local;
        }
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets a drag begin with the first movement instead of after the usual threshold distance.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly rather than through Set, so bringing a stored value into range on enable
    // does not notify listeners.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::Describe(script::Class<Slider>& c) {
    using S = Slider;
    c.Extends<Selectable>();
    c.Saved("minValue", &S::minValue_);
    c.Saved("maxValue", &S::maxValue_);
    c.Saved("wholeNumbers", &S::wholeNumbers_);
    c.Saved("value", &S::value_);
    c.Saved("direction", &S::direction_);
    c.Saved("fillRect", &S::fillRect_);
    c.Saved("handleRect", &S::handleRect_);
    // Script writes pass through the setters and so are clamped and notified, unlike the saved
    // entries above, which name the fields.
    c.Property("value", &S::value, &S::setValue);
    c.Property("normalizedValue", &S::normalizedValue, &S::setNormalizedValue);
    c.Property("minValue", &S::minValue, &S::setMinValue);
    c.Property("maxValue", &S::maxValue, &S::setMaxValue);
    c.Property("wholeNumbers", &S::wholeNumbers, &S::setWholeNumbers);
    c.Property("direction", &S::direction, &S::setDirection);
    c.Property("fillRect", &S::fillRect, &S::setFillRect);
    c.Property("handleRect", &S::handleRect, &S::setHandleRect);
    c.Property("onValueChanged", &S::onValueChanged);
    c.Method("SetValueWithoutNotify", &S::SetValueWithoutNotify);
}

}  // namespace host
