#include "ui/lists/Register.h"

#include "host/script/Class.h"
#include "ui/lists/BorderDragger.h"
#include "ui/lists/ClickPointer.h"
#include "ui/lists/ClickPointerRaw.h"
#include "ui/lists/DragDispatcherScroll.h"
#include "ui/lists/DragInterface.h"
#include "ui/lists/FocusScroll.h"
#include "ui/lists/GestureClick.h"
#include "ui/lists/LiteScroll.h"
#include "ui/lists/LiteScrollItem.h"
#include "ui/lists/LiteScrollSlider.h"
#include "ui/lists/PageView.h"
#include "ui/lists/RecurPageScroll.h"
#include "ui/lists/RecurWrapScroll.h"
#include "ui/lists/RecurWrapScrollItem.h"
#include "ui/lists/ScrollPage.h"
#include "ui/lists/UIButtonScale.h"
#include "ui/lists/ValChangedWrapScroll.h"
#include "ui/lists/WrapScroll.h"
#include "ui/lists/ZoomScrollRect.h"
#include "ui/lists/Zoomer.h"

#include <utility>

namespace ui {

namespace {

// The script names of the carousel's animations, with a conversion from a number.
struct WrapScrollAnimateTypeNames {};

void DescribeAnimateTypes(host::script::Class<WrapScrollAnimateTypeNames>& c) {
    using A = WrapScroll::WrapScrollAnimateType;
    c.Enum("None", static_cast<int64_t>(A::None));
    c.Enum("Golf", static_cast<int64_t>(A::Golf));
    c.Enum("LinearLeft", static_cast<int64_t>(A::LinearLeft));
    c.Enum("LinerRight", static_cast<int64_t>(A::LinerRight));
    c.Static("IntToEnum", [](int32_t value) { return value; });
}

}  // namespace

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
    host::script::Describe<WrapScroll>("WrapScroll", &WrapScroll::Describe);
    host::script::Describe<WrapScrollAnimateTypeNames>("WrapScroll.WrapScrollAnimateType", DescribeAnimateTypes);
    host::script::Describe<ClickPointerRaw>("ClickPointerRaw", &ClickPointerRaw::Describe);
    host::script::Describe<ClickPointer>("ClickPointer", &ClickPointer::Describe);
    host::script::Describe<PageView>("PageView", &PageView::Describe);
    host::script::Describe<RecurPageScroll>("RecurPageScroll", &RecurPageScroll::Describe);
    host::script::Describe<DragDispatcherScroll>("DragDispatcherScroll", &DragDispatcherScroll::Describe);
    host::script::Describe<ValChangedWrapScroll>("ValChangedWrapScroll", &ValChangedWrapScroll::Describe);
    host::script::Describe<Zoomer>("Zoomer", &Zoomer::Describe);
    host::script::Describe<ZoomScrollRect>("ZoomScrollRect", &ZoomScrollRect::Describe);
    host::script::Describe<BorderDragger>("BorderDragger", &BorderDragger::Describe);
    host::script::Describe<GestureClick>("GestureClick", &GestureClick::Describe);
    host::script::Describe<ScrollPage>("ScrollPage", &ScrollPage::Describe);
    host::script::Describe<UIButtonScale>("UIButtonScale", &UIButtonScale::Describe);
}

}  // namespace ui
