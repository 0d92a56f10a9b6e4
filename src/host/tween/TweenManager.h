#pragma once

#include "host/tween/TweenState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {
class Object;
}

namespace host::tween {

// Runs every top-level tween once a frame, in the order they were made, in the world's animation phase. It
// hooks itself into the frame on first use after each world reset.
class TweenManager {
public:
    static TweenManager& Instance();

    // Takes a new tween; it first moves in the next animation phase.
    void Add(std::shared_ptr<TweenState> tween);
    void Update();

    // Kills (optionally completing) every top-level tween whose target is `target` or, for a scene object,
    // one of its components. Answers how many.
    int32_t KillTarget(const Object& target, bool complete = false);
    int32_t CompleteTarget(const Object& target);
    int32_t PauseTarget(const Object& target);
    int32_t PlayTarget(const Object& target);
    bool IsTweening(const Object& target) const;
    int32_t KillAll(bool complete = false);

    // Running top-level tweens (killed ones leave at the next update).
    int32_t activeCount() const;

private:
    TweenManager() = default;
    void EnsureInstalled();
    template <typename Fn>
    int32_t ForTarget(const Object& target, Fn&& fn);

    std::vector<std::shared_ptr<TweenState>> tweens_;
    uint64_t installedGeneration_ = UINT64_MAX;
};

}  // namespace host::tween
