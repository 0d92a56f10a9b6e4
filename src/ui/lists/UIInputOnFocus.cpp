/*
 * Moves a target rect out of the keyboard's way with two flags that Update polls. Selection arms
 * the lift, a lift arms the return, and the return or a deselection restores the position recorded
 * at start.
 */
#include "ui/lists/UIInputOnFocus.h"

#include "host/core/Log.h"
#include "host/input/EventSystem.h"
#include "host/input/Input.h"
#include "host/script/Class.h"
#include "host/widgets/RectTransform.h"

namespace ui {

void UIInputOnFocus::Start() {
    if (targetTransform) {
        // Both the lift and the return count from this position, so repeated lifts do not add up.
        originPos = targetTransform->anchoredPosition();
    }
}

void UIInputOnFocus::OnSelect(host::BaseEventData& /*eventData*/) {
    host::LogInfo("OnFocus");
    upUIByKeyboardShow = true;
    downUIByKeyboardHidden = false;
}

void UIInputOnFocus::OnDeselect(host::BaseEventData& /*eventData*/) {
    upUIByKeyboardShow = false;
    downUIByKeyboardHidden = false;
    if (targetTransform) {
        targetTransform->setAnchoredPosition(originPos);
    }
}

void UIInputOnFocus::Update() {
    // Selection may come before the keyboard shows, so the lift waits here until it is visible.
    if (upUIByKeyboardShow && host::Input::keyboardVisible()) {
        UpdateUIRectWhenKeyboardVisible();
    }
    if (downUIByKeyboardHidden && !host::Input::keyboardVisible()) {
        UpdateUIRectWhenKeyboardHidden();
    }
}

void UIInputOnFocus::UpdateUIRectWhenKeyboardVisible() {
    // Where the field shows on the screen; an overlay canvas's world origin is the screen's centre.
    const host::Vector2 at = host::RectTransform::WorldToScreenPoint(nullptr, transform().position());
    host::Vector2 local(0.0f);
    // A negative y means the object lies below the area's local origin: at -120 the target goes to
    // originPos.y + 120.
    if (rectOffParent && targetTransform &&
        host::RectTransform::ScreenPointToLocalPointInRectangle(*rectOffParent, at, nullptr, local) && local.y < 0.0f) {
        targetTransform->setAnchoredPosition({originPos.x, originPos.y - local.y});
        // Set only after a real lift, so a field that was high enough keeps its selection when the
        // keyboard hides.
        downUIByKeyboardHidden = true;
    }
    // Cleared with or without a lift, so the position is measured once per selection.
    upUIByKeyboardShow = false;
}

void UIInputOnFocus::UpdateUIRectWhenKeyboardHidden() {
    if (targetTransform) {
        targetTransform->setAnchoredPosition(originPos);
    }
    // The flag for the return is not cleared here; OnDeselect does that.
    host::EventSystem::Instance().SetSelectedGameObject(nullptr);
}

void UIInputOnFocus::Describe(host::script::Class<UIInputOnFocus>& c) {
    c.Extends<host::Component>();
    c.Saved("rectOffParent", &UIInputOnFocus::rectOffParent);
    c.Saved("targetTransform", &UIInputOnFocus::targetTransform);
}

}  // namespace ui
