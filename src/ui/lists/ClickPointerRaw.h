#pragma once

#include "framework/ClickEventSource.h"
#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/input/Event.h"
#include "host/input/EventHandlers.h"

#include <glm/vec2.hpp>

namespace host {
class RectTransform;
class ScrollRect;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

class WrapScroll;

// A tap detector that forgives a little finger movement: a release still moving counts when it stayed within
// `restrict` pixels, a still release when it lies inside the tap box (`slideRatio` of the size around the centre).
class ClickPointerRaw : public host::Component,
                        public ClickEventSource,
                        public host::PointerDownHandler,
                        public host::PointerUpHandler,
                        public host::PointerExitHandler {
public:
    static constexpr float kDefaultRestrict = 10.0f;

    host::Event<> onClick;
    float restrict = kDefaultRestrict;
    bool blockmove = false;
    glm::vec2 slideRatio{0.5f, 0.5f};

    void Start() override;
    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;
    void OnPointerExit(host::PointerEventData& eventData) override;
    void SetWrapScroll(WrapScroll* scroll);
    void SetRectScroll(host::ScrollRect* rscroll);
    host::Event<>& ClickEvent() override { return onClick; }

    // Whether a release at this event is a tap (the decision of OnPointerUp, without raising the event).
    bool IsTap(const host::PointerEventData& eventData) const;
    bool isPressed() const { return pressed; }

    static void Describe(host::script::Class<ClickPointerRaw>& c);

protected:
    void MeasureRect();
    // The event position as a point relative to the rect's centre.
    glm::vec2 CentredPoint(const host::PointerEventData& eventData) const;

    host::Ref<host::RectTransform> rtRect;
    glm::vec2 slideSize{0.0f};
    glm::vec2 pivotSize{0.0f};
    host::Ref<WrapScroll> wscroll;
    host::Ref<host::ScrollRect> rscroll;
    bool pressed = false;
    bool invoked = false;
};

}  // namespace ui
