#pragma once

#include "framework/YieldInstruction.h"
#include "host/graph/Routine.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace host {
class Component;
}

// Runs an action later, as a routine on a host component (the game manager when none is given). Each starting
// call answers the routine's handle; a routine ends early with its host.
class CoroutineAgent {
public:
    using Action = std::function<void()>;
    using Step = std::pair<std::optional<YieldInstruction>, Action>;

    static host::RoutineHandle WaitForEndOfFrame(Action action, host::Component* host = nullptr);
    static host::RoutineHandle DelayAction(std::optional<YieldInstruction> wait, Action action,
                                           host::Component* host = nullptr);
    static host::RoutineHandle DelayAction(float seconds, Action action, host::Component* host = nullptr);
    static host::RoutineHandle DelaySteps(host::Component* host, std::vector<Step> steps);
    static Step PackCoroutine(std::optional<YieldInstruction> wait, Action action) {
        return {std::move(wait), std::move(action)};
    }
    // Waits while the condition holds; runs the action the first time it does not.
    static host::RoutineHandle WaitUntil(std::function<bool()> condition, Action action,
                                         host::Component* host = nullptr);
};
