/*
 * Turns a left click or a submit into one `onClick` event through a shared check that the button
 * is enabled and interactable; other pointer buttons are dropped before that check.
 */
#include "host/widgets/Button.h"

#include "host/input/ScriptValues.h"
#include "host/script/Class.h"

namespace host {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        Press();
    }
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::Describe(script::Class<Button>& c) {
    c.Extends<Selectable>();
    c.Property("onClick", &Button::onClick);
    c.Method("OnPointerClick", &Button::OnPointerClick);
}

}  // namespace host
