#pragma once

#include "host/graph/Object.h"

#include <cstdint>
#include <vector>

namespace host {
class Component;
}

namespace host::clips {

// What the clip clock moves: a component that plays clips.
class ClipAnimated {
public:
    virtual ~ClipAnimated() = default;
    virtual void TickClips(float delta) = 0;
};

// Moves every enabled clip player once a frame, on game time, in the world's animation phase. It hooks itself
// into the frame on first use after each world reset.
class ClipClock {
public:
    static ClipClock& Instance();
    void Add(Component& owner, ClipAnimated& animated);
    void Remove(const Component& owner);
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Ref<Component> owner;
        ClipAnimated* animated;
    };
    void Tick();

    std::vector<Entry> entries_;
    uint64_t installedGeneration_ = UINT64_MAX;
};

}  // namespace host::clips
