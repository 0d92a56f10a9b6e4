/*
 * Binds the element's values to the script class and turns each change into a layout mark.
 */
#include "host/widgets/LayoutElement.h"

#include "host/script/Class.h"
#include "host/widgets/LayoutRebuilder.h"

namespace host {

// Only queues the layout root, which is held once however often it is marked, so several setters
// called in a row cost one rebuild.
void LayoutElement::SetDirty() {
    if (attached()) {
        LayoutRebuilder::Instance().MarkForRebuild(transform());
    }
}

void LayoutElement::Describe(script::Class<LayoutElement>& c) {
    using L = LayoutElement;
    c.Extends<Component>();
    // Saved entries bind the fields directly, while the properties below go through the setters,
    // so a write through a property also marks the layout.
    c.Saved("ignoreLayout", &L::ignoreLayout_);
    c.Saved("minWidth", &L::minWidth_);
    c.Saved("minHeight", &L::minHeight_);
    c.Saved("preferredWidth", &L::preferredWidth_);
    c.Saved("preferredHeight", &L::preferredHeight_);
    c.Saved("flexibleWidth", &L::flexibleWidth_);
    c.Saved("flexibleHeight", &L::flexibleHeight_);
    c.Saved("layoutPriority", &L::layoutPriority_);
    c.Property("ignoreLayout", &L::ignoreLayout, &L::setIgnoreLayout);
    c.Property("minWidth", &L::minWidth, &L::setMinWidth);
    c.Property("minHeight", &L::minHeight, &L::setMinHeight);
    c.Property("preferredWidth", &L::preferredWidth, &L::setPreferredWidth);
    c.Property("preferredHeight", &L::preferredHeight, &L::setPreferredHeight);
    c.Property("flexibleWidth", &L::flexibleWidth, &L::setFlexibleWidth);
    c.Property("flexibleHeight", &L::flexibleHeight, &L::setFlexibleHeight);
    c.Property("layoutPriority", &L::layoutPriority, &L::setLayoutPriority);
}

}  // namespace host
