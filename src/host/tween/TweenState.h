#pragma once

#include "host/graph/Object.h"
#include "host/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace host::tween {

enum class LoopType : uint8_t { Restart = 0, Yoyo = 1 };

class SequenceState;

// The timing shared by tweeners and sequences: a delay, then cycles of `duration` seconds, repeated `loops`
// times (-1: endless) from the start or back and forth. Callbacks run inside guards; any of them may start,
// kill, complete or restart tweens, this one included.
class TweenState {
public:
    using Callback = std::function<void()>;

    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    // --- settings ---
    float duration() const { return duration_; }
    void setDelay(float delay) { delay_ = delay > 0 ? delay : 0; }
    float delay() const { return delay_; }
    void setLoops(int32_t loops, LoopType type);
    int32_t loops() const { return loops_; }
    void setEase(Ease ease) { ease_ = ease; }
    Ease ease() const { return ease_; }
    bool autoKill = true;
    bool unscaled = false;  // runs on unscaled time
    bool relative = false;  // tweeners: the end value is an offset from the start value
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // The object whose destruction ends this tween silently, and that kill-by-target matches.
    void setTarget(Object* target) { target_ = target ? target->anchor() : nullptr; }
    Object* target() const { return target_ ? target_->object : nullptr; }
    bool hasTarget() const { return target_ != nullptr; }
    // The object whose destruction ends this tween silently, without making it a kill-by-target match.
    void setLink(const std::shared_ptr<ObjectAnchor>& anchor) { link_ = anchor; }

    // --- state ---
    bool begun() const { return begun_; }
    bool complete() const { return complete_; }
    bool killed() const { return killed_; }
    bool playing() const { return playing_ && !killed_ && !complete_; }
    bool paused() const { return !playing_; }
    bool nested() const { return parent_ != nullptr; }
    float elapsed() const { return elapsed_; }
    // Delay plus every cycle; an endless loop counts once (as it does inside a sequence).
    float FullDuration() const;
    uint64_t serial() const { return serial_; }
    // False for a tween that cannot run (its end is not a number).
    virtual bool valid() const { return true; }

    // --- control ---
    // Moves by `delta` seconds; the tween manager calls it once a frame for every top-level tween.
    void Advance(float delta);
    // Goes to `time` seconds from the start (delay included), crossing every cycle and callback in between.
    void GotoTime(float time);
    void Complete();
    void Kill(bool complete = false);
    // Ends without any callback: the target was destroyed, or a callback failed.
    void KillSilently();
    void Restart();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }

protected:
    TweenState();
    friend class SequenceState;

    // Takes the start values; runs once, when the tween begins.
    virtual void OnBegin() {}
    // Shows the tween at `position` seconds into one cycle (already folded for back-and-forth loops).
    virtual void ApplyCycle(float position) = 0;
    // Back to the state of the cycle's start, without callbacks.
    virtual void Rewind() = 0;
    virtual void ReleaseCallbacks();
    bool TargetAlive() const { return (!target_ || target_->object) && (!link_ || link_->object); }
    // Runs a callback in a guard; answers false when the callback changed this tween's course.
    bool Fire(const Callback& callback, uint32_t version);
    uint32_t currentVersion() const { return version_; }
    void RewindAll();

    float duration_ = 0;

private:
    float CycleVisual(int32_t loop, float position) const;

    float delay_ = 0;
    int32_t loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    std::shared_ptr<ObjectAnchor> target_;
    std::shared_ptr<ObjectAnchor> link_;
    SequenceState* parent_ = nullptr;
    uint64_t serial_;

    float elapsed_ = 0;
    int32_t loop_ = 0;
    uint32_t version_ = 0;
    bool begun_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool playing_ = true;
};

}  // namespace host::tween
