#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace host {

class Collider;

// The 3D contacts: at each fixed step every pair of enabled colliders is tested for overlap, and pairs that
// began to overlap are told to the contact handlers of both objects.
class Overlap3D {
public:
    static Overlap3D& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);

private:
    void EnsureInstalled();
    void Step();

    std::vector<Collider*> colliders_;
    std::set<std::pair<int32_t, int32_t>> touching_;  // collider ids, the smaller first
    uint64_t installedGeneration_ = ~uint64_t{0};
};

}  // namespace host
