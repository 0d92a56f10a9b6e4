#pragma once

#include "host/graph/Component.h"
#include "host/script/Function.h"

namespace host::script {
class LuaState;
}

namespace Vossel {

// Sends the per-frame beats (update, late update, fixed update) into the scripts.
class LuaLooper : public host::Component {
public:
    LuaLooper() { UseHooks(host::kUpdate | host::kLateUpdate | host::kFixedUpdate); }

    void SetState(host::script::LuaState* state) { luaState = state; }
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    // Script functions on the beats, called with `self` when one is given.
    void AddUpdate(host::script::Function fn, host::script::Handle self);
    void RemoveUpdate(const host::script::Function& fn, const host::script::Handle& self);
    void AddLateUpdate(host::script::Function fn, host::script::Handle self);
    void RemoveLateUpdate(const host::script::Function& fn, const host::script::Handle& self);
    void AddFixedUpdate(host::script::Function fn, host::script::Handle self);
    void RemoveFixedUpdate(const host::script::Function& fn, const host::script::Handle& self);

private:
    enum class Which { Update, LateUpdate, FixedUpdate };
    host::script::LuaState* Live() const;
    void Run(Which which);
    void Add(Which which, host::script::Function fn, host::script::Handle self);
    void Remove(Which which, const host::script::Function& fn, const host::script::Handle& self);
    host::script::LuaState* luaState = nullptr;
};

}  // namespace Vossel
