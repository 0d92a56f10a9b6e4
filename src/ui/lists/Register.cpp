/*
 * Makes the list, paging and pointer components known to the script layer, pairing each C++ type
 * with a script name and the function that lists its members. One call does the whole table, and
 * repeated calls do nothing. The animation kinds of WrapScroll go through a small stand-alone
 * description, since an enum has no Describe of its own.
 */
#include "ui/lists/Register.h"

#include "host/script/Class.h"
#include "ui/lists/AlphaBtnImage.h"
#include "ui/lists/AnchorPos.h"
#include "ui/lists/AnimKeyEventer.h"
#include "ui/lists/AutoBtn.h"
#include "ui/lists/BorderDragger.h"
#include "ui/lists/CanvasHolder.h"
#include "ui/lists/ClickPointer.h"
#include "ui/lists/ClickPointerRaw.h"
#include "ui/lists/ColliderHandler.h"
#include "ui/lists/DragDispatcherScroll.h"
#include "ui/lists/DragInterface.h"
#include "ui/lists/EnPreferredLayout.h"
#include "ui/lists/FocusScroll.h"
#include "ui/lists/GestureClick.h"
#include "ui/lists/GestureSwipe.h"
#include "ui/lists/IndependentControl.h"
#include "ui/lists/LiteScroll.h"
#include "ui/lists/LiteScrollItem.h"
#include "ui/lists/LiteScrollSlider.h"
#include "ui/lists/LongPress.h"
#include "ui/lists/LuaEventTriggerListener.h"
#include "ui/lists/PageView.h"
#include "ui/lists/PointDownset.h"
#include "ui/lists/RectRatioFitter.h"
#include "ui/lists/RecurPageScroll.h"
#include "ui/lists/RecurWrapScroll.h"
#include "ui/lists/RecurWrapScrollItem.h"
#include "ui/lists/ScrollPage.h"
#include "ui/lists/ShakeChecker.h"
#include "ui/lists/SizeFitTTF.h"
#include "ui/lists/TextPlacementFitter.h"
#include "ui/lists/TileBlock.h"
#include "ui/lists/ToggleSlider.h"
#include "ui/lists/UIButtonScale.h"
#include "ui/lists/UIHeightFitnessForIPhoneX.h"
#include "ui/lists/UIInputFieldFilterEmoji.h"
#include "ui/lists/UIInputOnFocus.h"
#include "ui/lists/UIPosFitnessForIPhoneX.h"
#include "ui/lists/ValChangedWrapScroll.h"
#include "ui/lists/WrapScroll.h"
#include "ui/lists/ZoomScrollRect.h"
#include "ui/lists/Zoomer.h"

#include <utility>

namespace ui {

namespace {

// The script names of the carousel's animations, with a conversion from a number.
struct WrapScrollAnimateTypeNames {};

// The parameter's type is an empty tag: it only gives Class a type to be instantiated with, and no
// object of it is needed. The enum values and the conversion are reached through the class, not
// through an instance.
void DescribeAnimateTypes(host::script::Class<WrapScrollAnimateTypeNames>& c) {
    using A = WrapScroll::WrapScrollAnimateType;
    // The casts take the numbers from the C++ enum itself, so reordering it there changes what
    // scripts see without an edit here.
    c.Enum("None", static_cast<int64_t>(A::None));
    c.Enum("Golf", static_cast<int64_t>(A::Golf));
    c.Enum("LinearLeft", static_cast<int64_t>(A::LinearLeft));
    // Scripts look the value up by this exact spelling, which matches the C++ enumerator; changing
    // the string alone would break scripts that use it.
    c.Enum("LinerRight", static_cast<int64_t>(A::LinerRight));
    // Enum values are registered as plain numbers, so the conversion hands its argument back: 2
    // gives 2. It does no range check, and a number that names no animation passes through as
    // well.
    c.Static("IntToEnum", [](int32_t value) { return value; });
}

}  // namespace

// A new component needs its include above and a line here. The string is separate from the C++
// name, so renaming a class in C++ leaves scripts working as long as the string stays. The
// template argument, the string and the Describe function must all belong to the same class.
void RegisterListClasses() {
    static bool registered = false;
    // The exchange raises the flag and returns its former value in one step: the first call reads
    // false and goes on, later ones read true and leave. Because the flag is up before the first
    // description runs, a call made from within one returns at once too.
    if (std::exchange(registered, true)) {
        return;
    }
    host::script::Describe<DragInterface>("DragInterface", &DragInterface::Describe);
    host::script::Describe<LiteScroll>("LiteScroll", &LiteScroll::Describe);
    host::script::DescribeHidden<LiteScrollSlider>("LiteScrollSlider", &LiteScrollSlider::Describe);
    host::script::DescribeHidden<LiteScrollItem>("LiteScrollItem", &LiteScrollItem::Describe);
    host::script::DescribeHidden<FocusScroll>("FocusScroll", &FocusScroll::Describe);
    // RecurWrapScroll derives from LiteScroll and declares a Describe that hides the inherited
    // one. A derived class without its own would offer the base's function here, whose parameter
    // is a Class of the base type.
    host::script::Describe<RecurWrapScroll>("RecurWrapScroll", &RecurWrapScroll::Describe);
    // The list and the item its copies carry are separate components, so each needs an entry of
    // its own.
    host::script::Describe<RecurWrapScrollItem>("RecurWrapScrollItem", &RecurWrapScrollItem::Describe);
    host::script::Describe<WrapScroll>("WrapScroll", &WrapScroll::Describe);
    // The dotted name places the animation kinds under WrapScroll's script name. The tag type has
    // no Describe member, so the free function above is passed instead.
    host::script::Describe<WrapScrollAnimateTypeNames>("WrapScroll.WrapScrollAnimateType", DescribeAnimateTypes);
    host::script::Describe<ClickPointerRaw>("ClickPointerRaw", &ClickPointerRaw::Describe);
    host::script::Describe<ClickPointer>("ClickPointer", &ClickPointer::Describe);
    host::script::Describe<PageView>("PageView", &PageView::Describe);
    host::script::Describe<RecurPageScroll>("RecurPageScroll", &RecurPageScroll::Describe);
    host::script::Describe<DragDispatcherScroll>("DragDispatcherScroll", &DragDispatcherScroll::Describe);
    host::script::Describe<ValChangedWrapScroll>("ValChangedWrapScroll", &ValChangedWrapScroll::Describe);
    host::script::Describe<Zoomer>("Zoomer", &Zoomer::Describe);
    host::script::DescribeHidden<ZoomScrollRect>("ZoomScrollRect", &ZoomScrollRect::Describe);
    host::script::Describe<BorderDragger>("BorderDragger", &BorderDragger::Describe);
    host::script::Describe<ColliderHandler>("ColliderHandler", &ColliderHandler::Describe);
    host::script::DescribeHidden<AnimKeyEventer>("AnimKeyEventer", &AnimKeyEventer::Describe);
    host::script::Describe<AutoBtn>("AutoBtn", &AutoBtn::Describe);
    host::script::DescribeHidden<GestureSwipe>("GestureSwipe", &GestureSwipe::Describe);
    host::script::Describe<LongPress>("LongPress", &LongPress::Describe);
    host::script::Describe<LuaEventTriggerListener>("LuaEventTriggerListener", &LuaEventTriggerListener::Describe);
    host::script::Describe<ShakeChecker>("ShakeChecker", &ShakeChecker::Describe);
    host::script::Describe<EnPreferredLayout>("EnPreferredLayout", &EnPreferredLayout::Describe);
    host::script::DescribeHidden<RectRatioFitter>("RectRatioFitter", &RectRatioFitter::Describe);
    host::script::DescribeHidden<IndependentControl>("IndependentControl", &IndependentControl::Describe);
    host::script::DescribeHidden<SizeFitTTF>("SizeFitTTF", &SizeFitTTF::Describe);
    host::script::DescribeHidden<TextPlacementFitter>("TextPlacementFitter", &TextPlacementFitter::Describe);
    host::script::Describe<ToggleSlider>("ToggleSlider", &ToggleSlider::Describe);
    host::script::DescribeHidden<UIHeightFitnessForIPhoneX>("UIHeightFitnessForIPhoneX",
                                                            &UIHeightFitnessForIPhoneX::Describe);
    host::script::DescribeHidden<UIPosFitnessForIPhoneX>("UIPosFitnessForIPhoneX", &UIPosFitnessForIPhoneX::Describe);
    host::script::DescribeHidden<UIInputFieldFilterEmoji>("UIInputFieldFilterEmoji",
                                                          &UIInputFieldFilterEmoji::Describe);
    host::script::DescribeHidden<UIInputOnFocus>("UIInputOnFocus", &UIInputOnFocus::Describe);
    host::script::DescribeHidden<TileBlock>("TileBlock", &TileBlock::Describe);
    host::script::DescribeHidden<AnchorPos>("AnchorPos", &AnchorPos::Describe);
    host::script::DescribeHidden<CanvasHolder>("CanvasHolder", &CanvasHolder::Describe);
    host::script::Describe<GestureClick>("GestureClick", &GestureClick::Describe);
    host::script::Describe<AlphaBtnImage>("AlphaBtnImage", &AlphaBtnImage::Describe);
    host::script::Describe<PointDownset>("PointDownset", &PointDownset::Describe);
    host::script::Describe<ScrollPage>("ScrollPage", &ScrollPage::Describe);
    host::script::Describe<UIButtonScale>("UIButtonScale", &UIButtonScale::Describe);
}

}  // namespace ui
