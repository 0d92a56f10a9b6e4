/*
 * Clicks, submit events and the public setters all end in Set, which stores the state, lets the
 * group react, updates the graphic and then tells the listeners. The group knows a toggle only
 * while it is registered: OnEnable and setGroup register it, OnDisable and a change of group
 * remove it.
 */
#include "host/widgets/Toggle.h"

#include "host/input/ScriptValues.h"
#include "host/script/Class.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/ToggleGroup.h"

namespace host {

ToggleGroup* Toggle::group() const {
    return group_.get();
}

void Toggle::setGroup(ToggleGroup* group) {
    if (group_.get() == group) {
        return;
    }
    if (ToggleGroup* old = group_.get()) {
        old->UnregisterToggle(*this);
    }
    group_ = group;
    // An inactive toggle only remembers its group here; OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this);
        }
    }
}

Graphic* Toggle::graphic() const {
    return graphic_.get();
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) {
        return;
    }
    // Stored before the group is asked: NotifyToggleOn calls Set(false) on the others, and each of
    // them must already find this toggle on, or it would turn itself on again.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Switching off the only toggle that is on is undone if the group forbids all off: isOn_
        // goes true, false, true, and listeners receive true.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    ShowState();
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::ShowState() {
    if (Graphic* g = graphic_.get()) {
        g->SetAlpha(isOn_ ? 1.0f : 0.0f);
    }
}

void Toggle::InternalToggle() {
    if (isActiveAndEnabled() && IsInteractable()) {
        setIsOn(!isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        InternalToggle();
    }
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        // Registration comes first so that the others, when switched off, find this toggle in the
        // group's list.
        g->RegisterToggle(*this);
        if (isOn_ && g->isActiveAndEnabled()) {
            g->NotifyToggleOn(*this, false);
        }
    }
    ShowState();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) {
        g->UnregisterToggle(*this);
    }
    Selectable::OnDisable();
}

void Toggle::Describe(script::Class<Toggle>& c) {
    c.Extends<Selectable>();
    c.Saved("isOn", &Toggle::isOn_);
    c.Saved("group", &Toggle::group_);
    c.Saved("graphic", &Toggle::graphic_);
    c.Property("isOn", &Toggle::isOn, &Toggle::setIsOn);
    c.Property("group", &Toggle::group, &Toggle::setGroup);
    c.Property("graphic", &Toggle::graphic, &Toggle::setGraphic);
    c.Property("onValueChanged", &Toggle::onValueChanged);
    c.Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

}  // namespace host
