/*
 * Tells taps from other releases by how far the pointer moved or where it ended. Start measures
 * the rect once, CentredPoint uses that measure to place an event relative to the rect's centre,
 * and IsTap decides for OnPointerUp. The scroll references, the measured sizes and the press flags
 * are protected state for derived detectors.
 */
#include "ui/lists/ClickPointerRaw.h"

#include "host/core/Log.h"
#include "host/graph/GameObject.h"
#include "host/input/Input.h"
#include "host/input/ScriptValues.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/ScrollRect.h"
#include "ui/lists/WrapScroll.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace ui {

namespace {

// One listener for the whole process logs how a registered scroll rect moves.
bool changefuncregistered = false;

}  // namespace

void ClickPointerRaw::MeasureRect() {
    rtRect = dynamic_cast<host::RectTransform*>(&transform());
    if (!rtRect) {
        return;
    }
    const glm::vec2 size(rtRect->rect().width, rtRect->rect().height);
    // Offset that turns a pivot-based point into a centre-based one. A 200x100 rect with pivot (0,
    // 0) gives (-100, -50), so local (150, 50) becomes (50, 0).
    pivotSize = size * (rtRect->pivot() - glm::vec2(0.5f));
    // These are half extents: a ratio of 0.5 makes the box the whole rect. A later change of size
    // or slideRatio has no effect until the rect is measured again.
    slideSize = size * slideRatio;
}

void ClickPointerRaw::Start() {
    MeasureRect();
}

void ClickPointerRaw::OnPointerDown(host::PointerEventData&) {
    pressed = true;
    invoked = false;
}

bool ClickPointerRaw::IsTap(const host::PointerEventData& eventData) const {
    if (host::Input::touchCount() > 0 && host::Input::GetTouch(0).phase == host::TouchPhase::Moved) {
        // Both the last step and the whole way from the press must fit, limit included: with
        // restrict 10, a release (6, 8) away from the press still passes.
        return glm::length(eventData.delta) <= restrict &&
               glm::distance(eventData.pressPosition, eventData.position) <= restrict;
    }
    if (!rtRect) {
        return false;
    }
    const glm::vec2 p = CentredPoint(eventData);
    // The box edge itself does not count as inside.
    return std::abs(p.x) < slideSize.x && std::abs(p.y) < slideSize.y;
}

glm::vec2 ClickPointerRaw::CentredPoint(const host::PointerEventData& eventData) const {
    glm::vec2 local(0.0f);
    if (rtRect) {
        host::RectTransform::ScreenPointToLocalPointInRectangle(*rtRect, eventData.position,
                                                                eventData.pressEventCamera(), local);
    }
    return local + pivotSize;
}

void ClickPointerRaw::OnPointerUp(host::PointerEventData& eventData) {
    if (IsTap(eventData)) {
        onClick.Invoke();
    }
}

void ClickPointerRaw::OnPointerExit(host::PointerEventData&) {}

void ClickPointerRaw::SetWrapScroll(WrapScroll* carousel) {
    wscroll = carousel;
}

void ClickPointerRaw::SetRectScroll(host::ScrollRect* scroll) {
    rscroll = scroll;
    // Only the first non-null rect gets the listener; later ones are just stored in rscroll.
    if (scroll && !changefuncregistered) {
        changefuncregistered = true;
        scroll->onValueChanged.AddListener(
            [](glm::vec2 value) { host::LogWarning("pointer scrolled ({:.2f}, {:.2f})", value.x, value.y); });
    }
}

void ClickPointerRaw::Describe(host::script::Class<ClickPointerRaw>& c) {
    using C = ClickPointerRaw;
    c.Extends<host::Component>();
    c.Field("restrict", &C::restrict);
    c.Field("blockmove", &C::blockmove);
    c.Field("slideRatio", &C::slideRatio);
    c.Property("onClick", &C::onClick);
    c.Method("SetWrapScroll", &C::SetWrapScroll);
    c.Method("SetRectScroll", &C::SetRectScroll);
    c.Method("OnPointerDown", &C::OnPointerDown);
    c.Method("OnPointerUp", &C::OnPointerUp);
    c.Method("OnPointerExit", &C::OnPointerExit);
}

}  // namespace ui
