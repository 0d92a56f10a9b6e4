/*
 * Registers the component with the script layer and exposes its four drag operations there under
 * their own names, so that scripts can call them.
 */
#include "ui/lists/DragInterface.h"

#include "host/script/Class.h"

namespace ui {

void DragInterface::Describe(host::script::Class<DragInterface>& c) {
    using D = DragInterface;
    c.Extends<host::Component>();
    c.ComponentConstructor();
    c.Method("OnInitializePotentialDrag", &D::OnInitializePotentialDrag);
    c.Method("OnBeginDrag", &D::OnBeginDrag);
    c.Method("OnDrag", &D::OnDrag);
    c.Method("OnEndDrag", &D::OnEndDrag);
}

}  // namespace ui
