/*
 * Keeps the registered toggles and enforces the rule of one on by calling back into Toggle::Set.
 * That call can in turn reach NotifyToggleOn and AnyTogglesOn, so the loops that switch toggles
 * off run over a copy of the list. References may become empty; reads skip them, and
 * UnregisterToggle and EnsureValidState drop them.
 */
#include "host/widgets/ToggleGroup.h"

#include "host/input/ScriptValues.h"
#include "host/script/Class.h"
#include "host/widgets/Toggle.h"

#include <algorithm>

namespace host {

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

// With several on, the one registered earliest wins.
Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& t : toggles_) {
        if (t && t->isOn()) {
            return t.get();
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Set would turn the last toggle back on while switching off is forbidden, so it is allowed
    // for the length of the loop and the old value is put back afterwards.
    const bool allowed = std::exchange(allowSwitchOff, true);
    const auto toggles = toggles_;
    for (const auto& t : toggles) {
        if (t) {
            t->Set(false, notify);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    const auto toggles = toggles_;  // the callbacks may change the group
    for (const auto& t : toggles) {
        if (t && t.get() != &toggle) {
            t->Set(false, notify);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // A toggle may be registered again by setGroup or OnEnable; it is still listed once.
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.get() == &toggle; })) {
        toggles_.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::EnsureValidState() {
    // Empty references go first, so front() below refers to a live toggle.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        Toggle& first = *toggles_.front();
        first.Set(true, true);
    }
}

void ToggleGroup::Describe(script::Class<ToggleGroup>& c) {
    c.Extends<Component>();
    c.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    c.Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn);
    c.Method("GetFirstActiveToggle", &ToggleGroup::GetFirstActiveToggle);
    c.Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff, script::Defaults(true));
    c.Method("EnsureValidState", &ToggleGroup::EnsureValidState);
}

}  // namespace host
