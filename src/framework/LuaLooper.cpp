#include "framework/LuaLooper.h"

#include "host/script/LuaState.h"

namespace Vossel {

host::script::LuaState* LuaLooper::Live() const {
    return luaState && !luaState->closed() ? luaState : nullptr;
}

void LuaLooper::Update() {
    if (auto* state = Live()) {
        state->updateBeat().Run();
    }
}

void LuaLooper::LateUpdate() {
    if (auto* state = Live()) {
        state->lateUpdateBeat().Run();
    }
}

void LuaLooper::FixedUpdate() {
    if (auto* state = Live()) {
        state->fixedUpdateBeat().Run();
    }
}

void LuaLooper::AddUpdate(host::script::Function fn, host::script::Handle self) {
    if (auto* state = Live()) {
        state->updateBeat().Add(std::move(fn), std::move(self));
    }
}
void LuaLooper::RemoveUpdate(const host::script::Function& fn, const host::script::Handle& self) {
    if (auto* state = Live()) {
        state->updateBeat().Remove(fn, self);
    }
}
void LuaLooper::AddLateUpdate(host::script::Function fn, host::script::Handle self) {
    if (auto* state = Live()) {
        state->lateUpdateBeat().Add(std::move(fn), std::move(self));
    }
}
void LuaLooper::RemoveLateUpdate(const host::script::Function& fn, const host::script::Handle& self) {
    if (auto* state = Live()) {
        state->lateUpdateBeat().Remove(fn, self);
    }
}
void LuaLooper::AddFixedUpdate(host::script::Function fn, host::script::Handle self) {
    if (auto* state = Live()) {
        state->fixedUpdateBeat().Add(std::move(fn), std::move(self));
    }
}
void LuaLooper::RemoveFixedUpdate(const host::script::Function& fn, const host::script::Handle& self) {
    if (auto* state = Live()) {
        state->fixedUpdateBeat().Remove(fn, self);
    }
}

}  // namespace Vossel
