/*
 * Sets a rect's height once on waking, using the shared tall-screen test and rect lookup.
 */
#include "ui/lists/UIHeightFitnessForIPhoneX.h"

#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"
#include "ui/lists/TallScreenFit.h"

namespace ui {

void UIHeightFitnessForIPhoneX::Awake() {
    host::RectTransform& rect = FittedRect(UITransform, *this);
    originalPos = rect.sizeDelta();
    // Only the height changes: a size delta of (200, 100) with Offset 66 becomes (200, 166) on a
    // tall screen.
    fitnessPos = originalPos + host::Vector2(0.0f, Offset);
    rect.setSizeDelta(TallScreen() ? fitnessPos : originalPos);
}

void UIHeightFitnessForIPhoneX::Describe(host::script::Class<UIHeightFitnessForIPhoneX>& c) {
    c.Extends<host::Component>();
    c.Saved("UITransform", &UIHeightFitnessForIPhoneX::UITransform);
    c.Saved("Offset", &UIHeightFitnessForIPhoneX::Offset);
}

}  // namespace ui
