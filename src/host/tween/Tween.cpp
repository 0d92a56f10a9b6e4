/*
 * Gives callers a chainable handle on a shared tween state. Start hands a valid state to the tween
 * manager, which moves it from then on, while the setters write into the state and answer the same
 * handle. Sequence calls need an active handle and reach the sequence through AsSequence. Control
 * calls pass Controllable, which turns away empty, killed and nested tweens, so callers need not
 * test a handle first.
 */
#include "host/tween/Tween.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/tween/SequenceState.h"
#include "host/tween/TweenManager.h"

namespace host::tween {

namespace {

// Sets a callback on a live tween; a released one would never run.
void SetCallback(TweenState* state, TweenState::Callback TweenState::*slot, TweenState::Callback callback) {
    if (state && !state->killed()) {
        state->*slot = std::move(callback);
    }
}

}  // namespace

// A refused state comes back already killed: its handle reads as inactive, and a sequence that is
// given it skips it.
Tween Tween::Start(std::shared_ptr<TweenState> state) {
    if (!state->valid()) {
        LogError("a tween to a value that is not a number does not run");
        state->KillSilently();
        return Tween(std::move(state));
    }
    // The manager gets its own share of the state, so the tween runs on after the caller drops the
    // handle.
    TweenManager::Instance().Add(state);
    return Tween(std::move(state));
}

Tween Tween::Sequence() {
    return Start(std::make_shared<SequenceState>());
}

// The sequence calls check IsActive first, so what fails here is a sequence call on a live plain
// tween, not one on an empty handle.
SequenceState& Tween::AsSequence() const {
    auto* sequence = dynamic_cast<SequenceState*>(state_.get());
    if (!sequence) {
        Fail("this tween is not a sequence");
    }
    return *sequence;
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) {
        state_->setEase(ease);
    }
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    if (state_) {
        state_->setLoops(loops, type);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state_) {
        state_->setDelay(seconds);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (state_) {
        state_->unscaled = unscaled;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (state_) {
        state_->autoKill = autoKill;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (state_) {
        state_->relative = relative;
    }
    return *this;
}

// Changes which object ends the tween and which calls by target find it. The property claim of a
// tweener stays with the object given to SetProperty.
Tween& Tween::SetTarget(Object* target) {
    if (state_) {
        state_->setTarget(target);
    }
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    SetCallback(state_.get(), &TweenState::onStart, std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    SetCallback(state_.get(), &TweenState::onUpdate, std::move(callback));
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    SetCallback(state_.get(), &TweenState::onStepComplete, std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    SetCallback(state_.get(), &TweenState::onComplete, std::move(callback));
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    SetCallback(state_.get(), &TweenState::onKill, std::move(callback));
    return *this;
}

Tween& Tween::Append(const Tween& tween) {
    // Both checks come before AsSequence, so an ended handle is skipped without a failure.
    if (IsActive() && tween.IsActive()) {  // a refused tween has said so already
        AsSequence().Append(tween.state_);
    }
    return *this;
}

Tween& Tween::Join(const Tween& tween) {
    if (IsActive() && tween.IsActive()) {  // a refused tween has said so already
        AsSequence().Join(tween.state_);
    }
    return *this;
}

Tween& Tween::Insert(float at, const Tween& tween) {
    if (IsActive() && tween.IsActive()) {  // a refused tween has said so already
        AsSequence().Insert(at, tween.state_);
    }
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (IsActive()) {
        AsSequence().AppendInterval(seconds);
    }
    return *this;
}

Tween& Tween::PrependInterval(float seconds) {
    if (IsActive()) {
        AsSequence().PrependInterval(seconds);
    }
    return *this;
}

Tween& Tween::AppendCallback(Callback callback) {
    if (IsActive()) {
        AsSequence().AppendCallback(std::move(callback));
    }
    return *this;
}

Tween& Tween::InsertCallback(float at, Callback callback) {
    if (IsActive()) {
        AsSequence().InsertCallback(at, std::move(callback));
    }
    return *this;
}

// With `complete` set, the end value and completion callbacks come before onKill.
void Tween::Kill(bool complete) {
    if (Controllable()) {
        state_->Kill(complete);
    }
}

void Tween::Complete() {
    if (Controllable()) {
        state_->Complete();
    }
}

// A tween that finished with autoKill on has been killed and stays ended; SetAutoKill(false) keeps
// it for a restart.
void Tween::Restart() {
    if (Controllable()) {
        state_->Restart();
    }
}

void Tween::Pause() {
    if (Controllable()) {
        state_->Pause();
    }
}

void Tween::Play() {
    if (Controllable()) {
        state_->Play();
    }
}

void Tween::TogglePause() {
    if (Controllable()) {
        // This reads the play flag alone, so a finished tween that was kept flips too, yet stays
        // still until it is restarted.
        state_->paused() ? state_->Play() : state_->Pause();
    }
}

}  // namespace host::tween
