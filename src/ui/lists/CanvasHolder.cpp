/*
 * Registers the marker with scripts as a component without members.
 */
#include "ui/lists/CanvasHolder.h"

#include "host/script/Class.h"

namespace ui {

void CanvasHolder::Describe(host::script::Class<CanvasHolder>& c) {
    c.Extends<host::Component>();
}

}  // namespace ui
