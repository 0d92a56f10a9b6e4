#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/Event.h"
#include "host/input/EventHandlers.h"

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

// A tap detector that forgives small finger movement: a release inside a box around the rect's centre (or, with
// the finger still moving, within `restrict` pixels of the press) raises `onClick`.
class ClickPointerRaw : public host::Component,
                        public host::PointerDownHandler,
                        public host::PointerUpHandler,
                        public host::PointerExitHandler {
public:
    host::Event<> onClick;
    float restrict = 10.0f;
    bool blockmove = false;
    host::Vector2 slideRatio{0.5f, 0.5f};

    void SetWrapScroll(WrapScroll* scroll);
    void SetRectScroll(host::ScrollRect* scroll);

    void Start() override;
    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;
    void OnPointerExit(host::PointerEventData& /*eventData*/) override {}

    static void Describe(host::script::Class<ClickPointerRaw>& c);

protected:
    // The event position as a point relative to the rect's centre.
    host::Vector2 CentredPoint(const host::PointerEventData& eventData) const;

    host::Ref<host::RectTransform> rtRect;
    host::Vector2 slideSize{0.0f};
    host::Vector2 pivotSize{0.0f};
    host::Ref<WrapScroll> wscroll;
    host::Ref<host::ScrollRect> rscroll;
    bool pressed = false;
    bool invoked = false;
};

}  // namespace ui
