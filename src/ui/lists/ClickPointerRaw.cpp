#include "ui/lists/ClickPointerRaw.h"

#include "host/core/Log.h"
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
bool s_changeFuncRegistered = false;  // one scroll-logging listener for the whole process
}

void ClickPointerRaw::Start() {
    rtRect = dynamic_cast<host::RectTransform*>(&transform());
    if (rtRect) {
        const host::Vector2 size(rtRect->rect().width, rtRect->rect().height);
        pivotSize = size * (rtRect->pivot() - 0.5f);
        slideSize = size * slideRatio;
    }
}

host::Vector2 ClickPointerRaw::CentredPoint(const host::PointerEventData& eventData) const {
    host::Vector2 local(0.0f);
    if (rtRect) {
        host::RectTransform::ScreenPointToLocalPointInRectangle(*rtRect, eventData.position,
                                                                eventData.enterEventCamera(), local);
    }
    return local + pivotSize;
}

void ClickPointerRaw::OnPointerDown(host::PointerEventData& /*eventData*/) {
    pressed = true;
    invoked = false;
}

void ClickPointerRaw::OnPointerUp(host::PointerEventData& eventData) {
    bool tap = false;
    if (host::Input::touchCount() > 0 && host::Input::GetTouch(0).phase == host::TouchPhase::Moved) {
        tap = glm::length(eventData.delta) <= restrict &&
              glm::distance(eventData.pressPosition, eventData.position) <= restrict;
    } else {
        const host::Vector2 p = CentredPoint(eventData);
        tap = std::fabs(p.x) < slideSize.x && std::fabs(p.y) < slideSize.y;
    }
    if (tap) {
        onClick.Invoke();
    }
}

void ClickPointerRaw::SetWrapScroll(WrapScroll* scroll) {
    wscroll = scroll;
}

void ClickPointerRaw::SetRectScroll(host::ScrollRect* scroll) {
    rscroll = scroll;
    if (scroll && !s_changeFuncRegistered) {
        s_changeFuncRegistered = true;
        scroll->onValueChanged.AddListener(
            [](glm::vec2 value) { host::LogWarning("pointer scrolled ({:.2f}, {:.2f})", value.x, value.y); });
    }
}

void ClickPointerRaw::Describe(host::script::Class<ClickPointerRaw>& c) {
    using C = ClickPointerRaw;
    c.Extends<host::Component>();
    c.Property("onClick", &C::onClick);
    c.Field("restrict", &C::restrict);
    c.Field("blockmove", &C::blockmove);
    c.Field("slideRatio", &C::slideRatio);
    c.Method("SetWrapScroll", &C::SetWrapScroll);
    c.Method("SetRectScroll", &C::SetRectScroll);
    c.Method("OnPointerDown", &C::OnPointerDown);
    c.Method("OnPointerUp", &C::OnPointerUp);
    c.Method("OnPointerExit", &C::OnPointerExit);
}

}  // namespace ui
