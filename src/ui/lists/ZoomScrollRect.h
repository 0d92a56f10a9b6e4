#pragma once

#include "host/widgets/ScrollRect.h"

namespace ui {

// A scroll rect that ignores drags while two or more fingers are down, so that a pinch does not scroll it.
class ZoomScrollRect : public host::ScrollRect {
public:
    void OnBeginDrag(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;

    static void Describe(host::script::Class<ZoomScrollRect>& c);
};

}  // namespace ui
