#include "ui/lists/Register.h"

#include "host/script/Class.h"
#include "ui/lists/AlphaBtnImage.h"
#include "ui/lists/CanvasHolder.h"
#include "ui/lists/ClickPointerRaw.h"
#include "ui/lists/GestureClick.h"
#include "ui/lists/PointDownset.h"
#include "ui/lists/ScrollPage.h"
#include "ui/lists/UIButtonScale.h"

#include <utility>

namespace ui {

void RegisterListClasses() {
    static bool registered = false;
    if (std::exchange(registered, true)) {
        return;
    }
    host::script::Describe<CanvasHolder>("CanvasHolder", &CanvasHolder::Describe);
    host::script::Describe<GestureClick>("GestureClick", &GestureClick::Describe);
    host::script::Describe<ClickPointerRaw>("ClickPointerRaw", &ClickPointerRaw::Describe);
    host::script::Describe<AlphaBtnImage>("AlphaBtnImage", &AlphaBtnImage::Describe);
    host::script::Describe<PointDownset>("PointDownset", &PointDownset::Describe);
    host::script::Describe<ScrollPage>("ScrollPage", &ScrollPage::Describe);
    host::script::Describe<UIButtonScale>("UIButtonScale", &UIButtonScale::Describe);
}

}  // namespace ui
