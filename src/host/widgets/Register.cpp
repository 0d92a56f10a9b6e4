#include "host/widgets/Register.h"

#include "host/render/Register.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/BaseMeshEffect.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Image.h"
#include "host/widgets/RawImage.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/RectTransform.h"

#include <utility>

namespace host {

using script::Describe;

void RegisterWidgetClasses() {
    static bool registered = false;
    if (std::exchange(registered, true)) {
        return;
    }
    RegisterRenderClasses();
    Describe<RectTransform>("RectTransform", &RectTransform::Describe);
    Describe<Canvas>("Canvas", &Canvas::Describe);
    Describe<CanvasScaler>("CanvasScaler", &CanvasScaler::Describe);
    Describe<CanvasGroup>("CanvasGroup", &CanvasGroup::Describe);
    Describe<Graphic>("Graphic", &Graphic::Describe);
    Describe<BaseMeshEffect>("BaseMeshEffect", &BaseMeshEffect::Describe);
    Describe<Image>("Image", &Image::Describe);
    Describe<RawImage>("RawImage", &RawImage::Describe);
    Describe<RectMask2D>("RectMask2D", &RectMask2D::Describe);
}

}  // namespace host
