/*
 * On waking, shifts a rect's y by Offset if the screen is tall, and keeps both the start and the
 * shifted position.
 */
#include "ui/lists/UIPosFitnessForIPhoneX.h"

#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/RectTransform.h"
#include "ui/lists/TallScreenFit.h"

namespace ui {

void UIPosFitnessForIPhoneX::Awake() {
    host::RectTransform& rect = FittedRect(UITransform, *this);
    const host::Vector2 at = rect.anchoredPosition();
    originalPos = {at.x, at.y, 0.0f};
    // A positive Offset moves the rect down: y -20 with Offset 44 gives -64.
    fitnessPos = {at.x, at.y - Offset, 0.0f};
    rect.setAnchoredPosition(host::Vector2(TallScreen() ? fitnessPos : originalPos));
}

void UIPosFitnessForIPhoneX::Describe(host::script::Class<UIPosFitnessForIPhoneX>& c) {
    c.Extends<host::Component>();
    c.Saved("UITransform", &UIPosFitnessForIPhoneX::UITransform);
    c.Saved("Offset", &UIPosFitnessForIPhoneX::Offset);
}

}  // namespace ui
