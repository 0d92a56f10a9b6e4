#include "framework/LuaLooper.h"

#include "host/script/LuaState.h"

namespace Vossel {

namespace {

host::script::Beat& BeatOf(host::script::LuaState& state, int which) {
    switch (which) {
        case 0:
            return state.updateBeat();
        case 1:
            return state.lateUpdateBeat();
        default:
            return state.fixedUpdateBeat();
    }
}

}  // namespace

host::script::LuaState* LuaLooper::Live() const {
    return luaState && !luaState->closed() ? luaState : nullptr;
}

void LuaLooper::Run(Which which) {
    if (auto* state = Live()) {
        BeatOf(*state, static_cast<int>(which)).Run();
    }
}

void LuaLooper::Add(Which which, host::script::Function fn, host::script::Handle self) {
    if (auto* state = Live()) {
        BeatOf(*state, static_cast<int>(which)).Add(std::move(fn), std::move(self));
    }
}

void LuaLooper::Remove(Which which, const host::script::Function& fn, const host::script::Handle& self) {
    if (auto* state = Live()) {
        BeatOf(*state, static_cast<int>(which)).Remove(fn, self);
    }
}

void LuaLooper::Update() {
    Run(Which::Update);
}
void LuaLooper::LateUpdate() {
    Run(Which::LateUpdate);
}
void LuaLooper::FixedUpdate() {
    Run(Which::FixedUpdate);
}

void LuaLooper::AddUpdate(host::script::Function fn, host::script::Handle self) {
    Add(Which::Update, std::move(fn), std::move(self));
}
void LuaLooper::RemoveUpdate(const host::script::Function& fn, const host::script::Handle& self) {
    Remove(Which::Update, fn, self);
}
void LuaLooper::AddLateUpdate(host::script::Function fn, host::script::Handle self) {
    Add(Which::LateUpdate, std::move(fn), std::move(self));
}
void LuaLooper::RemoveLateUpdate(const host::script::Function& fn, const host::script::Handle& self) {
    Remove(Which::LateUpdate, fn, self);
}
void LuaLooper::AddFixedUpdate(host::script::Function fn, host::script::Handle self) {
    Add(Which::FixedUpdate, std::move(fn), std::move(self));
}
void LuaLooper::RemoveFixedUpdate(const host::script::Function& fn, const host::script::Handle& self) {
    Remove(Which::FixedUpdate, fn, self);
}

}  // namespace Vossel
