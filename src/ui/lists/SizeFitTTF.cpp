/*
 * Refits the text's rect and scale at start and after each setText, both through fitSize, which
 * reads the preferred width of the text as it then stands.
 */
#include "ui/lists/SizeFitTTF.h"

#include "host/script/Class.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>

namespace ui {

namespace {
host::RectTransform* RectOf(host::Component& c) {
    return dynamic_cast<host::RectTransform*>(&c.transform());
}
}  // namespace

void SizeFitTTF::setText(const std::string& text) {
    Text::setText(text);
    fitSize();
}

void SizeFitTTF::Start() {
    Text::Start();
    fitSize();
}

void SizeFitTTF::fitSize() {
    host::RectTransform* rect = RectOf(*this);
    if (!rect) {
        return;
    }
    const float height = rect->rect().height;
    // Must run before the size is set below, which would replace the laid-out width it captures.
    if (MaxWidth < 0.0f) {
        MaxWidth = rect->rect().width;
    }
    const float width = preferredWidth();
    rect->setSizeDelta({width, height});
    // With MaxWidth 200 and MaxScale 1, a 400 wide text gets 0.5; an empty width skips the
    // division.
    const float s = width > 0.0f ? std::min(MaxScale, MaxWidth / width) : MaxScale;
    rect->setLocalScale(host::Vector3(s));
}

void SizeFitTTF::Describe(host::script::Class<SizeFitTTF>& c) {
    c.Extends<host::Text>();
    c.Saved("MaxScale", &SizeFitTTF::MaxScale);
    c.Saved("MaxWidth", &SizeFitTTF::MaxWidth);
}

}  // namespace ui
