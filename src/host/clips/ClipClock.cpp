#include "host/clips/ClipClock.h"

#include "host/core/Error.h"
#include "host/core/Time.h"
#include "host/graph/Component.h"
#include "host/graph/World.h"

#include <algorithm>

namespace host::clips {

ClipClock& ClipClock::Instance() {
    static ClipClock clock;
    World& world = World::Instance();
    if (clock.installedGeneration_ != world.generation()) {
        clock.installedGeneration_ = world.generation();
        clock.entries_.clear();
        world.AddPhaseHandler(Phase::Animation, [] { Instance().Tick(); });
    }
    return clock;
}

void ClipClock::Add(Component& owner, ClipAnimated& animated) {
    Remove(owner);
    entries_.push_back({Ref<Component>(owner), &animated});
}

void ClipClock::Remove(const Component& owner) {
    // Leaves a gap during a tick, so that the walk stays on its place; the tick closes gaps.
    for (Entry& e : entries_) {
        if (e.owner.get() == &owner) {
            e.owner = nullptr;
        }
    }
}

void ClipClock::Tick() {
    const float delta = Time::deltaTime();
    // By index: handlers may start and stop players, which adds entries at the end and leaves gaps.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Component* owner = entries_[i].owner.get();
        if (owner && owner->isActiveAndEnabled()) {
            ClipAnimated* animated = entries_[i].animated;
            Guarded("clip", [&] { animated->TickClips(delta); });
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
}

}  // namespace host::clips
