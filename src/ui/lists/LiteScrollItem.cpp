/*
 * Registers a component without data of its own, whose presence `LiteScroll::alignItems` checks.
 */
#include "ui/lists/LiteScrollItem.h"

#include "host/script/Class.h"

namespace ui {

void LiteScrollItem::Describe(host::script::Class<LiteScrollItem>& c) {
    c.Extends<host::Component>();
}

}  // namespace ui
