#pragma once

#include "host/graph/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace host {

class Component;

// What a routine waits for before its next step.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, Routine, Done };
    Kind kind = Kind::Frame;
    double seconds = 0;                          // Seconds, RealSeconds: how long
    std::function<bool()> condition;             // Until: resume once it answers true
    std::shared_ptr<struct RoutineState> other;  // Routine: resume once it has ended
};

// The body of a routine: a C++ coroutine or a script coroutine. `Resume` runs one step and answers what it
// waits for next (Done when it has ended).
class RoutineBody {
public:
    virtual ~RoutineBody() = default;
    virtual Wait Resume() = 0;
    virtual std::string Describe() const = 0;
};

struct RoutineState {
    Ref<Component> owner;
    std::unique_ptr<RoutineBody> body;
    Wait wait;
    double wakeAt = 0;      // game or real time at which a Seconds wait ends
    int32_t waitFrame = 0;  // the frame in which the wait began
    bool isInvoke = false;
    bool done = false;
    bool running = false;
};

// Lets scripts and native code name a running routine, to stop it or wait for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool done() const { return !state_ || state_->done; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const RoutineHandle& other) const { return state_ == other.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// The return type of C++ routines: `Routine Blink() { co_await Seconds(0.2f); ... }`.
class Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

// The awaitables of routines.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() {
    return {Wait{Wait::Kind::Frame}};
}
inline WaitAwaiter Seconds(double seconds) {
    return {Wait{Wait::Kind::Seconds, seconds}};
}
inline WaitAwaiter RealSeconds(double seconds) {
    return {Wait{Wait::Kind::RealSeconds, seconds}};
}
inline WaitAwaiter EndOfFrame() {
    return {Wait{Wait::Kind::EndOfFrame}};
}
inline WaitAwaiter FixedStep() {
    return {Wait{Wait::Kind::FixedStep}};
}
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {Wait{Wait::Kind::Until, 0, std::move(condition)}};
}
inline WaitAwaiter WaitFor(const RoutineHandle& other) {
    return {Wait{Wait::Kind::Routine, 0, {}, other.state()}};
}

// Runs routines in the frame phases that their waits name.
class RoutineScheduler {
public:
    RoutineHandle Start(Component* owner, std::unique_ptr<RoutineBody> body, bool isInvoke = false);
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    // Ends every routine of the owner (or only its invokes) and destroys their frames.
    void StopAll(const Component* owner, bool invokesOnly = false);

    void RunFrameWaits();
    void RunFixedStepWaits();
    void RunEndOfFrameWaits();
    size_t count() const { return routines_.size(); }
    void Clear();

private:
    void Step(RoutineState& state);
    void Finish(RoutineState& state);
    bool Ready(const RoutineState& state) const;
    void RunWhere(bool (*kindMatches)(Wait::Kind));

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace host
