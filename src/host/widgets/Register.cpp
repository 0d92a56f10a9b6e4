#include "host/widgets/Register.h"

#include "host/render/Register.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/text/Font.h"
#include "host/widgets/BaseMeshEffect.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Image.h"
#include "host/widgets/RawImage.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"

#include <utility>

namespace host {

using script::Describe;

namespace {

void DescribeFont(script::Class<std::shared_ptr<Font>>& c) {
    c.Property("name", [](std::shared_ptr<Font>& f) { return f->name(); });
    c.StaticProperty("default", [] { return Font::Default(); });
}

}  // namespace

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
    Describe<std::shared_ptr<Font>>("Font", DescribeFont);
    Describe<Text>("Text", &Text::Describe);
    Describe<Shadow>("Shadow", &Shadow::Describe);
    Describe<Outline>("Outline", &Outline::Describe);
}

}  // namespace host
