/*
 * Records in one shared map which tweener last claimed a property of a target. A later claim
 * replaces the earlier one without telling its owner, which learns of it by asking Owns. Targets
 * and tweeners are only compared as addresses, never dereferenced.
 */
#include "host/tween/Tweener.h"

#include <unordered_map>

namespace host::tween {

namespace {

struct Key {
    const ObjectAnchor* target;
    Property property;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const {
        return std::hash<const void*>()(key.target) ^ (static_cast<size_t>(key.property) * 0x9E3779B97F4A7C15ull);
    }
};

std::unordered_map<Key, const void*, KeyHash>& Owners() {
    static std::unordered_map<Key, const void*, KeyHash> owners;
    return owners;
}

}  // namespace

void PropertyClaims::Claim(const void* tweener, const ObjectAnchor* target, Property property) {
    Owners()[Key{target, property}] = tweener;
}

bool PropertyClaims::Owns(const void* tweener, const ObjectAnchor* target, Property property) {
    auto it = Owners().find(Key{target, property});
    return it != Owners().end() && it->second == tweener;
}

void PropertyClaims::Release(const void* tweener, const ObjectAnchor* target, Property property) {
    auto it = Owners().find(Key{target, property});
    // A tweener that has lost the property must not remove its successor's claim: if A claims,
    // then B, a release by A changes nothing.
    if (it != Owners().end() && it->second == tweener) {
        Owners().erase(it);
    }
}

}  // namespace host::tween
