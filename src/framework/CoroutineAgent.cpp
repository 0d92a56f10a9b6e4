/*
 * Turns delayed actions into coroutines and starts them on the chosen host component. The starting
 * calls pick one of the small routines below: one wait and an action, a series of steps, or a
 * frame-by-frame check. The routines take their arguments by value, because the coroutine must
 * still own them after the starting call has returned.
 */
#include "framework/CoroutineAgent.h"

#include "framework/AppFacade.h"
#include "framework/NotiConst.h"
#include "host/graph/Component.h"

namespace {

host::Component* HostOrGameManager(host::Component* host) {
    if (host) {
        return host;
    }
    host::Component* gameManager = AppFacade::Instance().GetManager<host::Component>(Vossel::ManagerName::Game);
    if (!gameManager) {
        host::Fail("no host component for the routine and no game manager");
    }
    return gameManager;
}

host::Routine WaitThen(host::Wait wait, CoroutineAgent::Action action) {
    co_await host::WaitAwaiter{std::move(wait)};
    action();
}

// The waits run one after another and add up: steps of 1 s and 2 s run the second action about 3 s
// after the start.
host::Routine Steps(std::vector<CoroutineAgent::Step> steps) {
    // Indexes, not structured bindings: g++ 12 loses bindings across a coroutine's suspension.
    for (size_t i = 0; i < steps.size(); ++i) {
        // A step without a wait still waits one frame.
        host::Wait wait = steps[i].first ? steps[i].first->wait : host::Wait{host::Wait::Kind::Frame};
        co_await host::WaitAwaiter{std::move(wait)};
        if (steps[i].second) {
            steps[i].second();
        }
    }
}

// The condition is tested before the first wait, so one that is already false leads to the action
// without awaiting a frame.
host::Routine WhileHolds(std::function<bool()> condition, CoroutineAgent::Action action) {
    while (condition()) {
        co_await host::NextFrame();
    }
    action();
}

host::Routine Nothing() {
    co_return;
}

}  // namespace

host::RoutineHandle CoroutineAgent::WaitForEndOfFrame(Action action, host::Component* host) {
    return DelayAction(YieldInstruction::EndOfFrame(), std::move(action), host);
}

host::RoutineHandle CoroutineAgent::DelayAction(std::optional<YieldInstruction> wait, Action action,
                                                host::Component* host) {
    host::Component* owner = HostOrGameManager(host);
    if (!action) {
        // Calling an empty std::function would throw, so an empty action starts a routine that
        // does nothing and the caller still gets a handle.
        return owner->StartRoutine(Nothing());
    }
    return owner->StartRoutine(WaitThen(wait ? wait->wait : host::Wait{host::Wait::Kind::Frame}, std::move(action)));
}

host::RoutineHandle CoroutineAgent::DelayAction(float seconds, Action action, host::Component* host) {
    return DelayAction(YieldInstruction::Seconds(seconds), std::move(action), host);
}

host::RoutineHandle CoroutineAgent::DelaySteps(host::Component* host, std::vector<Step> steps) {
    return HostOrGameManager(host)->StartRoutine(Steps(std::move(steps)));
}

host::RoutineHandle CoroutineAgent::WaitUntil(std::function<bool()> condition, Action action, host::Component* host) {
    host::Component* owner = HostOrGameManager(host);
    if (!action) {
        return owner->StartRoutine(Nothing());
    }
    if (!condition) {
        // Without a condition there is nothing to wait for: the action runs here, before the call
        // returns.
        action();
        return owner->StartRoutine(Nothing());
    }
    return owner->StartRoutine(WhileHolds(std::move(condition), std::move(action)));
}
