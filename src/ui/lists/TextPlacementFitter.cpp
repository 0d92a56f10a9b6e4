/*
 * Records the laid-out position and size on waking, then at start widens the rect to its text and
 * shifts it from those recorded values.
 */
#include "ui/lists/TextPlacementFitter.h"

#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"

namespace ui {

namespace {
host::RectTransform* RectOf(host::Component& c) {
    return dynamic_cast<host::RectTransform*>(&c.transform());
}
}  // namespace

void TextPlacementFitter::Awake() {
    Text::Awake();
    if (host::RectTransform* rect = RectOf(*this)) {
        oriPos = rect->anchoredPosition();
        oriSize = {rect->rect().width, rect->rect().height};
    }
}

void TextPlacementFitter::Start() {
    Text::Start();
    host::RectTransform* rect = RectOf(*this);
    if (!rect) {
        return;
    }
    const float w = preferredWidth();
    rect->setSizeDelta({w, rect->sizeDelta().y});
    // With a centred pivot, growing from 100 to 160 at placement 0 shifts the rect by 0.5 * 60 =
    // 30, so the left edge stays at -50 from the old position; placement 0.5 gives no shift.
    rect->setAnchoredPosition({oriPos.x + (0.5f - m_PlacementSetting.x) * (w - oriSize.x), oriPos.y});
}

void TextPlacementFitter::Describe(host::script::Class<TextPlacementFitter>& c) {
    c.Extends<host::Text>();
    c.Saved("m_PlacementSetting", &TextPlacementFitter::m_PlacementSetting);
}

}  // namespace ui
