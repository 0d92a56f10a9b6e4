#include "ui/lists/ZoomScrollRect.h"

#include "host/input/Input.h"
#include "host/script/Class.h"

namespace ui {

void ZoomScrollRect::OnBeginDrag(host::PointerEventData& eventData) {
    if (host::Input::touchCount() <= 1) {
        ScrollRect::OnBeginDrag(eventData);
    }
}

void ZoomScrollRect::OnDrag(host::PointerEventData& eventData) {
    if (host::Input::touchCount() <= 1) {
        ScrollRect::OnDrag(eventData);
    }
}

void ZoomScrollRect::Describe(host::script::Class<ZoomScrollRect>& c) {
    c.Extends<host::ScrollRect>();
}

}  // namespace ui
