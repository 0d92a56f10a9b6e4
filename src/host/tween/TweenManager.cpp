/*
 * Keeps the list of top-level tweens and advances them once per animation phase. Instance ties the
 * list to the current world generation before handing it out. Calls by target walk the same list
 * through ForTarget and only mark tweens as killed; Update removes those, so indices hold while
 * callbacks run.
 */
#include "host/tween/TweenManager.h"

#include "host/core/Error.h"
#include "host/core/Time.h"
#include "host/graph/Component.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"

#include <algorithm>

namespace host::tween {

namespace {

// The match goes one way: a game object finds tweens on its components, but a component does not
// find tweens on its game object. A destroyed target reads as null and matches nothing.
bool Matches(const TweenState& tween, const Object& target) {
    const Object* t = tween.target();
    if (!t) {
        return false;
    }
    if (t == &target) {
        return true;
    }
    auto* component = dynamic_cast<const Component*>(t);
    return component && component->attached() && &component->gameObject() == &target;
}

}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    manager.EnsureInstalled();
    return manager;
}

// Registers the handler once per generation; a second one would advance each tween twice a frame.
void TweenManager::EnsureInstalled() {
    World& world = World::Instance();
    if (installedGeneration_ == world.generation()) {
        return;
    }
    installedGeneration_ = world.generation();
    tweens_.clear();  // tweens of the world before the reset
    world.AddPhaseHandler(Phase::Animation, [this] { Update(); });
}

void TweenManager::Add(std::shared_ptr<TweenState> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::Update() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens made by callbacks during this walk join at the end and first move in the next frame.
    const size_t count = tweens_.size();
    // The raw pointer stays good if a callback adds tweens, because growth of the vector moves the
    // shared pointers and not the states.
    for (size_t i = 0; i < count; ++i) {
        TweenState* tween = tweens_[i].get();
        if (tween->nested()) {
            continue;
        }
        // Fire guards the tween's callbacks itself, so a failure caught here comes from elsewhere,
        // such as a getter or setter.
        if (!Guarded("tween", [&] { tween->Advance(tween->unscaled ? unscaled : scaled); })) {
            tween->KillSilently();
        }
    }
    // A tween put into a sequence leaves the list here, since its sequence now moves it. Finished
    // tweens with autoKill off stay, so a restart needs no new Add.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->killed() || t->nested(); });
}

template <typename Fn>
int32_t TweenManager::ForTarget(const Object& target, Fn&& fn) {
    int32_t count = 0;
    // By index: the callbacks of a killed tween may start others.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The copy keeps the state alive during the call. The size is read again on each turn, so
        // a tween that a kill callback starts on the same target is killed and counted too: three
        // tweens plus one started that way answer 4.
        std::shared_ptr<TweenState> tween = tweens_[i];
        if (!tween->killed() && !tween->nested() && Matches(*tween, target)) {
            fn(*tween);
            ++count;
        }
    }
    return count;
}

int32_t TweenManager::KillTarget(const Object& target, bool complete) {
    return ForTarget(target, [complete](TweenState& t) { t.Kill(complete); });
}

// The answer counts matches, including tweens that were already complete.
int32_t TweenManager::CompleteTarget(const Object& target) {
    return ForTarget(target, [](TweenState& t) { t.Complete(); });
}

int32_t TweenManager::PauseTarget(const Object& target) {
    return ForTarget(target, [](TweenState& t) { t.Pause(); });
}

int32_t TweenManager::PlayTarget(const Object& target) {
    return ForTarget(target, [](TweenState& t) { t.Play(); });
}

// A paused tween still counts as tweening; a finished one that was kept does not.
bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenState>& t) {
        return !t->killed() && !t->nested() && !t->complete() && Matches(*t, target);
    });
}

int32_t TweenManager::KillAll(bool complete) {
    int32_t count = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenState> tween = tweens_[i];
        if (!tween->killed() && !tween->nested()) {
            tween->Kill(complete);
            ++count;
        }
    }
    return count;
}

// Paused tweens and finished ones that were kept are counted as well.
int32_t TweenManager::activeCount() const {
    return static_cast<int32_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenState>& t) {
        return !t->killed() && !t->nested();
    }));
}

}  // namespace host::tween
