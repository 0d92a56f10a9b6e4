#pragma once

#include "host/graph/Component.h"

#include <vector>

namespace host {

class Toggle;

namespace script {
template <typename T>
class Class;
}

// At most one of its toggles is on; unless switching off is allowed, exactly one is.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns the others off after `toggle` went on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // With no toggle on and switching off not allowed, turns the first one on.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }
    static void Describe(script::Class<ToggleGroup>& c);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace host
