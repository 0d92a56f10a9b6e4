/*
 * Runs one copy of a recycling list: it records the row the copy stands for and calls the script
 * function that fills it. UpdateInList fills only on a change of row, while ExeUpdate repeats the
 * fill for the row already held.
 */
#include "ui/lists/RecurWrapScrollItem.h"

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/script/Class.h"

namespace ui {

void RecurWrapScrollItem::SetUpdateFunc(host::script::Function func) {
    updateFunc.Release();
    updateFunc = std::move(func);
}

void RecurWrapScrollItem::Fill() {
    if (updateFunc) {
        // One row's fill failing leaves the others to fill.
        host::Guarded("RecurWrapScrollItem fill", [this] { updateFunc.Call(&gameObject(), listparam, listparam_str); });
    }
}

// The row is stored before Fill, which passes it to the script. A copy on row 4 sent to 4 again is
// only activated; sent to 7, it is filled with 7.
void RecurWrapScrollItem::UpdateInList(int32_t targetIndex) {
    gameObject().SetActive(true);
    if (targetIndex != listparam) {
        listparam = targetIndex;
        Fill();
    }
}

// A copy still at -1 has no row to hand to the script, so it is left alone.
void RecurWrapScrollItem::ExeUpdate() {
    if (listparam >= 0) {
        Fill();
    }
}

void RecurWrapScrollItem::OnDestroy() {
    updateFunc.Release();
}

void RecurWrapScrollItem::Describe(host::script::Class<RecurWrapScrollItem>& c) {
    using R = RecurWrapScrollItem;
    c.Extends<host::Component>();
    c.ComponentConstructor();
    c.Method("SetUpdateFunc", &R::SetUpdateFunc);
    c.Method("UpdateInList", &R::UpdateInList);
    c.Method("ExeUpdate", &R::ExeUpdate);
    c.Property("ListParam", &R::listparam);
    c.Property("ListParamStr", &R::listparam_str);
    c.Property("FitView", &R::fitView);
}

}  // namespace ui
