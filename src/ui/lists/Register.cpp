#include "ui/lists/Register.h"

#include "host/script/Class.h"
#include "ui/lists/DragInterface.h"
#include "ui/lists/FocusScroll.h"
#include "ui/lists/GestureClick.h"
#include "ui/lists/LiteScroll.h"
#include "ui/lists/LiteScrollItem.h"
#include "ui/lists/LiteScrollSlider.h"
#include "ui/lists/RecurWrapScroll.h"
#include "ui/lists/RecurWrapScrollItem.h"
#include "ui/lists/ScrollPage.h"
#include "ui/lists/UIButtonScale.h"

#include <utility>

namespace ui {

void RegisterListClasses() {
    static bool registered = false;
    if (std::exchange(registered, true)) {
        return;
    }
    host::script::Describe<DragInterface>("DragInterface", &DragInterface::Describe);
    host::script::Describe<LiteScroll>("LiteScroll", &LiteScroll::Describe);
    host::script::Describe<LiteScrollSlider>("LiteScrollSlider", &LiteScrollSlider::Describe);
    host::script::Describe<LiteScrollItem>("LiteScrollItem", &LiteScrollItem::Describe);
    host::script::Describe<FocusScroll>("FocusScroll", &FocusScroll::Describe);
    host::script::Describe<RecurWrapScroll>("RecurWrapScroll", &RecurWrapScroll::Describe);
    host::script::Describe<RecurWrapScrollItem>("RecurWrapScrollItem", &RecurWrapScrollItem::Describe);
    host::script::Describe<GestureClick>("GestureClick", &GestureClick::Describe);
    host::script::Describe<ScrollPage>("ScrollPage", &ScrollPage::Describe);
    host::script::Describe<UIButtonScale>("UIButtonScale", &UIButtonScale::Describe);
}

}  // namespace ui
