#pragma once

#include "host/tween/Tweener.h"

#include <functional>
#include <memory>
#include <utility>

namespace host::tween {

// The handle of a tween or sequence. Settings chain:
//
//   Tween::Sequence()
//       .Append(LocalMoveY(node, 297, 0.33f).SetEase(Ease::InQuad))
//       .Append(Scale(node, 1.15f, 0.16f))
//       .AppendCallback(Bind(this, &Panel::ShowTitle));
//
// A handle stays safe after its tween has ended: it reads as inactive and its operations do nothing.
class Tween {
public:
    using Callback = TweenState::Callback;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // A tween of any value through a getter and a setter, started now.
    template <typename T>
    static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
        return Start(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration));
    }
    // The same, tied to a property of `target`: a destroyed target ends it silently, and of two tweens of one
    // property the one that began last writes it.
    template <typename T>
    static Tween To(Object& target, Property property, std::function<T()> getter, std::function<void(const T&)> setter,
                    T end, float duration) {
        auto tweener = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
        tweener->SetProperty(target, property);
        return Start(std::move(tweener));
    }
    static Tween Sequence();
    // Hands a new tween to the tween manager.
    static Tween Start(std::shared_ptr<TweenState> state);

    // --- settings ---
    Tween& SetEase(Ease ease);
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(bool unscaled);
    Tween& SetAutoKill(bool autoKill);
    // Tweeners only: the end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetTarget(Object* target);
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // --- sequences ---
    Tween& Append(const Tween& tween);
    Tween& Join(const Tween& tween);
    Tween& Insert(float at, const Tween& tween);
    Tween& AppendInterval(float seconds);
    Tween& PrependInterval(float seconds);
    Tween& AppendCallback(Callback callback);
    Tween& InsertCallback(float at, Callback callback);

    // --- control (a tween inside a sequence follows its sequence and ignores these) ---
    void Kill(bool complete = false);
    void Complete();
    void Restart();
    void Pause();
    void Play();
    void TogglePause();

    // --- state ---
    bool IsActive() const { return state_ && !state_->killed(); }
    bool IsPlaying() const { return IsActive() && state_->playing(); }
    bool IsComplete() const { return state_ && state_->complete(); }
    float Duration() const { return state_ ? state_->FullDuration() : 0.0f; }
    float Elapsed() const { return state_ ? state_->elapsed() : 0.0f; }
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& other) const { return state_ == other.state_; }

    const std::shared_ptr<TweenState>& state() const { return state_; }

private:
    SequenceState& AsSequence() const;
    bool Controllable() const { return state_ && !state_->killed() && !state_->nested(); }

    std::shared_ptr<TweenState> state_;
};

}  // namespace host::tween
