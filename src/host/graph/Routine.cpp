/*
 * Runs routines step by step through the phases of a frame, resuming each in the phase that its
 * last wait names. Start runs the first step at once; later steps come from the three Run methods,
 * which share RunWhere and differ only in the wait kinds they accept. Ready decides whether a wait
 * is over, Step resumes the body and records the next wait, and Finish ends a routine. Handles
 * share the RoutineState with the scheduler, so its done flag, not its place in the list, tells
 * whether a routine has ended.
 */
#include "host/graph/Routine.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/graph/Component.h"
#include "host/graph/GameObject.h"

#include <algorithm>

namespace host {

namespace {

// Owns the coroutine frame that Routine::Release gave up, so destroying the body destroys the
// frame, whether it is suspended midway or has ended.
class CoroutineBody final : public RoutineBody {
public:
    explicit CoroutineBody(std::coroutine_handle<Routine::promise_type> handle) : handle_(handle) {}
    ~CoroutineBody() override { handle_.destroy(); }

    Wait Resume() override {
        handle_.resume();
        // The promise can still be read after the last step, because final_suspend suspends
        // instead of letting the frame go.
        auto& promise = handle_.promise();
        // Checked before done(), as a coroutine that threw is done as well and would otherwise
        // pass for one that ended normally.
        if (promise.error) {
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        }
        if (handle_.done()) {
            return Wait{Wait::Kind::Done};
        }
        return std::move(promise.wait);
    }

    std::string Describe() const override { return "routine"; }

private:
    std::coroutine_handle<Routine::promise_type> handle_;
};

double NowFor(Wait::Kind kind) {
    return kind == Wait::Kind::RealSeconds ? Time::realtimeSinceStartup() : Time::timeAsDouble();
}

bool IsFrameKind(Wait::Kind kind) {
    return kind == Wait::Kind::Frame || kind == Wait::Kind::Seconds || kind == Wait::Kind::RealSeconds ||
           kind == Wait::Kind::Until || kind == Wait::Kind::Routine;
}
bool IsFixedKind(Wait::Kind kind) {
    return kind == Wait::Kind::FixedStep;
}
bool IsEndKind(Wait::Kind kind) {
    return kind == Wait::Kind::EndOfFrame;
}

std::string Place(const RoutineState& state) {
    if (const Component* owner = state.owner.get(); owner && owner->attached()) {
        return state.body->Describe() + " on " + owner->gameObject().name();
    }
    return state.body->Describe();
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) {
        return {};
    }
    return Start(owner, std::make_unique<CoroutineBody>(handle));
}

RoutineHandle RoutineScheduler::Start(Component* owner, std::unique_ptr<RoutineBody> body, bool isInvoke) {
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->body = std::move(body);
    state->isInvoke = isInvoke;
    if (owner && owner->attached() && !owner->gameObject().activeInHierarchy()) {
        LogError("cannot start a routine on {}: the object is inactive", owner->gameObject().name());
        // The caller gets a handle that already reports done, and the state never enters
        // routines_.
        state->done = true;
        return RoutineHandle(state);
    }
    routines_.push_back(state);
    Step(*state);  // the first step runs inside the starting call
    return RoutineHandle(state);
}

void RoutineScheduler::Step(RoutineState& state) {
    // A body must not be resumed from within its own step: resuming a coroutine that is not
    // suspended is undefined.
    if (state.done || state.running) {
        return;
    }
    state.running = true;
    Wait next{Wait::Kind::Done};
    const bool ok = Guarded(Place(state), [&] { next = state.body->Resume(); });
    state.running = false;
    // The body may have stopped its own routine during the step. Finish then only set done, and
    // this second call destroys the body.
    if (!ok || next.kind == Wait::Kind::Done || state.done) {
        Finish(state);
        return;
    }
    state.wait = std::move(next);
    state.waitFrame = Time::frameCount();
    // A wait of 0.2 seconds begun at 5.0 gets wakeAt 5.2. Kinds without a duration add 0, and
    // Ready does not look at wakeAt for them.
    state.wakeAt = NowFor(state.wait.kind) + state.wait.seconds;
}

void RoutineScheduler::Finish(RoutineState& state) {
    state.done = true;
    if (!state.running) {
        state.body.reset();  // destroys the frame, and with it the routine's locals
    }
}

bool RoutineScheduler::Ready(const RoutineState& state) const {
    switch (state.wait.kind) {
        case Wait::Kind::Frame:
            return state.waitFrame < Time::frameCount();
        case Wait::Kind::Seconds:
        case Wait::Kind::RealSeconds:
            // The frame check makes even a wait of 0 seconds last until a later frame.
            return state.waitFrame < Time::frameCount() && NowFor(state.wait.kind) >= state.wakeAt;
        case Wait::Kind::Until:
            return state.waitFrame < Time::frameCount() && state.wait.condition && state.wait.condition();
        case Wait::Kind::Routine:
            // There is no frame check here, so a waiter that comes later in the snapshot can go on
            // in the same pass in which the other routine ended.
            return !state.wait.other || state.wait.other->done;
        case Wait::Kind::EndOfFrame:
        case Wait::Kind::FixedStep:
            return true;
        case Wait::Kind::Done:
            return false;
    }
    return false;
}

void RoutineScheduler::RunWhere(bool (*kindMatches)(Wait::Kind)) {
    // Steps may start or stop routines: walk a snapshot and skip what ended meanwhile.
    const auto snapshot = routines_;
    for (const auto& state : snapshot) {
        if (state->done || !kindMatches(state->wait.kind)) {
            continue;
        }
        Component* owner = state->owner.get();
        // A reference that was set but yields no component means the owner is gone, which ends the
        // routine. One started without an owner has an empty reference and runs on.
        if (!state->owner.empty() && (!owner || !owner->gameObject().activeInHierarchy())) {
            Finish(*state);
            continue;
        }
        bool ready = false;
        Guarded(Place(*state), [&] { ready = Ready(*state); });
        if (ready) {
            Step(*state);
        }
    }
    // Ended states leave the list only after the walk. One that is still running belongs to a Step
    // further up the call stack and stays until a later pass.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& s) {
                                       if (s->done && !s->running) {
                                           s->body.reset();
                                           return true;
                                       }
                                       return false;
                                   }),
                    routines_.end());
}

void RoutineScheduler::RunFrameWaits() {
    RunWhere(IsFrameKind);
}
void RoutineScheduler::RunFixedStepWaits() {
    RunWhere(IsFixedKind);
}
void RoutineScheduler::RunEndOfFrameWaits() {
    RunWhere(IsEndKind);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.state()) {
        Finish(*handle.state());
    }
}

void RoutineScheduler::StopAll(const Component* owner, bool invokesOnly) {
    for (const auto& state : routines_) {
        if (state->owner.get() == owner && (!invokesOnly || state->isInvoke)) {
            Finish(*state);
        }
    }
}

void RoutineScheduler::Clear() {
    for (const auto& state : routines_) {
        Finish(*state);
    }
    routines_.clear();
}

}  // namespace host
