#pragma once

#include "host/graph/ClassInfo.h"
#include "host/graph/Object.h"

#include <memory>

struct lua_State;

namespace host::script {

// The userdata behind every object and value that scripts hold.
struct Box {
    static constexpr uint64_t kMagic = 0x56534C424F583031ull;  // marks our userdata
    uint64_t magic;
    const ClassInfo* type;
    bool isObject;
    // Followed by a std::shared_ptr<ObjectAnchor> (objects) or the value itself.
    alignas(8) unsigned char payload[1];

    std::shared_ptr<ObjectAnchor>& anchor() { return *reinterpret_cast<std::shared_ptr<ObjectAnchor>*>(payload); }
    void* value() { return payload; }
};

// The box at `index`, or null when the value is no box of ours.
Box* ToBox(lua_State* L, int index);

}  // namespace host::script
