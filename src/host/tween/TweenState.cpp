/*
 * Turns elapsed time into a cycle and a position within it, and fires the callbacks crossed on the
 * way. Advance, Complete and a parent sequence move a tween through GotoTime, which shows values
 * through the virtual ApplyCycle and Rewind. Each move, kill or rewind raises version_, so a
 * GotoTime interrupted by its own callback sees the change and stops.
 */
#include "host/tween/TweenState.h"

#include "host/core/Error.h"

#include <algorithm>
#include <cmath>

namespace host::tween {

namespace {

// A frame that crosses more cycles than this skips the step callbacks of the ones in between.
constexpr int32_t kMaxCyclesPerStep = 1000;

uint64_t g_nextSerial = 1;

}  // namespace

TweenState::TweenState() : serial_(g_nextSerial++) {}

void TweenState::setLoops(int32_t loops, LoopType type) {
    // Any negative count becomes -1, and 0 becomes 1.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

float TweenState::FullDuration() const {
    // A delay of 0.5 with three cycles of 2 seconds gives 6.5; endless loops give 2.5.
    return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

float TweenState::CycleVisual(int32_t loop, float position) const {
    // Loops count from 0, so odd ones run backwards: at 0.5 of a 2-second cycle, loop 1 shows 1.5.
    return loopType_ == LoopType::Yoyo && loop % 2 == 1 ? duration_ - position : position;
}

bool TweenState::Fire(const Callback& callback, uint32_t version) {
    if (callback) {
        // A copy: the callback may kill this tween, which releases the original.
        Callback call = callback;
        Guarded("tween callback", call);
    }
    return version_ == version && !killed_;
}

void TweenState::Advance(float delta) {
    if (killed_ || !playing_ || complete_) {
        return;
    }
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    GotoTime(elapsed_ + delta);
}

void TweenState::GotoTime(float time) {
    if (killed_) {
        return;
    }
    const uint32_t version = ++version_;
    const float position = time - delay_;
    elapsed_ = time;
    if (!begun_) {
        if (position < 0) {
            return;
        }
        // RewindAll leaves this flag set, so a restart keeps the first start values and does not
        // fire onStart again.
        begun_ = true;
        OnBegin();
        if (!Fire(onStart, version)) {
            return;
        }
    }

    // Endless loops play once inside a sequence; a cycle of no length finishes at once.
    const int32_t loops = loops_ < 0 && (parent_ || duration_ <= 0) ? 1 : loops_;
    // After a restart the delay gives negative positions; the clamp holds the start value
    // meanwhile.
    const float p = std::max(position, 0.0f);
    bool finished = false;
    int32_t loop = 0;
    float inCycle = 0;
    // With three 2-second cycles, p = 5 is loop 2 at 1 second, and p = 7 finishes at loop 2,
    // position 2. A zero duration ends here too, which keeps it from the division below.
    if (loops > 0 && (duration_ <= 0 || p >= duration_ * static_cast<float>(loops))) {
        finished = true;
        loop = loops - 1;
        inCycle = duration_;
    } else {
        loop = static_cast<int32_t>(std::floor(p / duration_));
        inCycle = p - duration_ * static_cast<float>(loop);
    }

    if (loop - loop_ > kMaxCyclesPerStep) {
        loop_ = loop - 1;
    }
    // Each crossed cycle shows its end before its step callback. The last cycle's step callback
    // comes from the finishing block below, so three loops fire three in all. Yoyo needs no
    // rewind, as one cycle ends where the next begins.
    while (loop_ < loop) {
        ApplyCycle(CycleVisual(loop_, duration_));
        if (version_ != version || !Fire(onStepComplete, version)) {
            return;
        }
        ++loop_;
        if (loopType_ == LoopType::Restart) {
            Rewind();
        }
    }
    while (loop_ > loop) {  // a parent sequence plays backwards
        ApplyCycle(CycleVisual(loop_, 0));
        --loop_;
        ApplyCycle(CycleVisual(loop_, duration_));
    }
    ApplyCycle(CycleVisual(loop, inCycle));
    if (version_ != version) {
        return;
    }
    // Moving back before the end lets completion fire again later.
    if (!finished) {
        complete_ = false;
    }
    if (!Fire(onUpdate, version)) {
        return;
    }
    if (finished && !complete_) {
        // Set before the callbacks, so a Complete called from one of them does nothing.
        complete_ = true;
        if (!Fire(onStepComplete, version) || !Fire(onComplete, version)) {
            return;
        }
        if (autoKill && !parent_) {
            Kill();
        }
    }
}

void TweenState::Complete() {
    if (killed_ || complete_) {
        return;
    }
    if (loops_ < 0) {
        // An endless loop completes at the end of the cycle it is in.
        loops_ = loop_ + 1;
    }
    GotoTime(FullDuration());
}

void TweenState::Kill(bool complete) {
    if (killed_) {
        return;
    }
    if (complete) {
        Complete();
        // Completing may already have killed the tween through autoKill, and onKill must not run
        // twice.
        if (killed_) {
            return;
        }
    }
    ++version_;
    killed_ = true;
    // Moved out first, because the release below would clear it.
    Callback onKilled = std::move(onKill);
    ReleaseCallbacks();
    if (onKilled) {
        Guarded("tween callback", onKilled);
    }
}

void TweenState::KillSilently() {
    ++version_;
    killed_ = true;
    ReleaseCallbacks();
}

void TweenState::ReleaseCallbacks() {
    // Dropping the callbacks also frees what they captured, such as a handle to this very tween
    // that would keep it alive.
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

void TweenState::RewindAll() {
    // Before the tween begins there are no start values to go back to.
    if (begun_) {
        Rewind();
    }
    ++version_;
    elapsed_ = 0;
    loop_ = 0;
    complete_ = false;
}

void TweenState::Restart() {
    if (killed_) {
        return;
    }
    RewindAll();
    playing_ = true;
}

}  // namespace host::tween
