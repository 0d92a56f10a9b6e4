/*
 * Turns pointer and selection events into one visual state and tints the target graphic to match.
 * The event handlers only set or clear flags, then call EvaluateAndTransition, which derives the
 * state from all flags at once and hands it to DoStateTransition. That either sets the tint at
 * once or records a fade for Update to carry forward frame by frame. Setters that change the look
 * apply it instantly, while pointer, selection and interactable changes may fade.
 */
#include "host/widgets/Selectable.h"

#include "host/core/Time.h"
#include "host/input/EventSystem.h"
#include "host/script/Class.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/WidgetValues.h"

#include <algorithm>

namespace host {

void ColorBlock::Fields(script::RecordFields<ColorBlock>& f) {
    f("normalColor", &ColorBlock::normalColor)("highlightedColor", &ColorBlock::highlightedColor);
    f("pressedColor", &ColorBlock::pressedColor)("selectedColor", &ColorBlock::selectedColor);
    f("disabledColor", &ColorBlock::disabledColor)("colorMultiplier", &ColorBlock::colorMultiplier);
    f("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::setInteractable(bool interactable) {
    if (interactable_ == interactable) {
        return;
    }
    interactable_ = interactable;
    // The new flag is already stored here, so a state evaluated while the selection is being
    // cleared comes out as Disabled.
    if (!interactable && EventSystem::Instance().currentSelectedGameObject() == &gameObject()) {
        EventSystem::Instance().SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

// Walks from this object up to the root and stops at the first group that decides. Disabled groups
// are passed over. A group's own `interactable` is tested before `ignoreParentGroups`, so a group
// that blocks and also ignores its parents still blocks.
bool Selectable::IsInteractable() const {
    if (!interactable_) {
        return false;
    }
    for (Transform* t = &transform(); t; t = t->parent()) {
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            if (!group->interactable) {
                return false;
            }
            if (group->ignoreParentGroups) {
                return true;
            }
        }
    }
    return true;
}

void Selectable::setTransition(Transition transition) {
    transition_ = transition;
    EvaluateAndTransition(true);
}

void Selectable::setColors(const ColorBlock& colors) {
    colors_ = colors;
    EvaluateAndTransition(true);
}

Graphic* Selectable::targetGraphic() const {
    return targetGraphic_.get();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    EvaluateAndTransition(true);
}

// The order of the tests is the priority when several flags hold: a selected widget with the
// pointer over it shows Selected, and Pressed while held down. After a release it falls back to
// Selected, not Highlighted, as long as it keeps the selection.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pointerDown_) {
        return SelectionState::Pressed;
    }
    if (hasSelection_) {
        return SelectionState::Selected;
    }
    return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem::Instance().SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    if (IsInteractable()) {
        Select();
    }
    // Recorded even when not interactable; the state still reads Disabled then, because that test
    // comes first.
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) {
        return;
    }
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    // Only an empty reference is filled, so a graphic that was assigned explicitly is kept.
    if (!targetGraphic_) {
        targetGraphic_ = gameObject().GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // Cleared so that a press, hover or selection from before does not show when the widget is
    // enabled again.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    // Called directly because EvaluateAndTransition does nothing on an inactive component, and
    // instantly so that no fade is left waiting for Update.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::EvaluateAndTransition(bool instant) {
    // Setters may run before the component is attached or while it is inactive; they then only
    // store their value, and OnEnable shows the result later.
    if (attached() && isActiveAndEnabled()) {
        DoStateTransition(currentSelectionState(), instant);
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* target = targetGraphic_.get();
    if (transition_ != Transition::ColorTint || !target) {
        return;
    }
    // Indexed by the numeric value of SelectionState, so the order must match the enum: Pressed is
    // 2 and picks pressedColor.
    const Color* tints[] = {&colors_.normalColor, &colors_.highlightedColor, &colors_.pressedColor,
                            &colors_.selectedColor, &colors_.disabledColor};
    const Color tint = *tints[static_cast<int32_t>(state)] * colors_.colorMultiplier;
    if (instant || colors_.fadeDuration <= 0.0f) {
        // A negative time means no fade is running. Without this, a fade already under way would
        // overwrite the tint in the next Update.
        fadeTime_ = -1.0f;
        target->setTint(tint);
        return;
    }
    // Starts from the tint now showing, so a fade interrupted halfway turns toward the new colour
    // without a jump.
    fadeFrom_ = target->tint();
    fadeTo_ = tint;
    fadeTime_ = 0.0f;
}

void Selectable::Update() {
    Graphic* target = targetGraphic_.get();
    if (fadeTime_ < 0.0f || !target) {
        return;
    }
    fadeTime_ += Time::unscaledDeltaTime();
    // DoStateTransition starts a fade only for a duration above zero, which keeps zero out of the
    // divisor. With a duration of 0.2, 0.05 seconds in gives t = 0.25; the cap makes the last step
    // land exactly on fadeTo_.
    const float t = std::min(fadeTime_ / colors_.fadeDuration, 1.0f);
    target->setTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1.0f) {
        fadeTime_ = -1.0f;
    }
}

void Selectable::Describe(script::Class<Selectable>& c) {
    c.Extends<Component>();
    // Saved entries name the fields themselves, while the properties below go through the setters,
    // so a property write also refreshes the tint.
    c.Saved("interactable", &Selectable::interactable_);
    c.Saved("transition", &Selectable::transition_);
    c.Saved("colors", &Selectable::colors_);
    c.Saved("targetGraphic", &Selectable::targetGraphic_);
    c.Property("interactable", &Selectable::interactable, &Selectable::setInteractable);
    c.Property("transition", &Selectable::transition, &Selectable::setTransition);
    c.Property("colors", &Selectable::colors, &Selectable::setColors);
    c.Property("targetGraphic", &Selectable::targetGraphic, &Selectable::setTargetGraphic);
    c.Property("currentSelectionState", &Selectable::currentSelectionState);
    c.Method("IsInteractable", &Selectable::IsInteractable);
    c.Method("Select", &Selectable::Select);
    c.Method("OnPointerDown", &Selectable::OnPointerDown);
    c.Method("OnPointerUp", &Selectable::OnPointerUp);
    c.Method("OnPointerEnter", &Selectable::OnPointerEnter);
    c.Method("OnPointerExit", &Selectable::OnPointerExit);
}

}  // namespace host
