/*
 * Keeps Lua values alive for native code by pinning them in the registry, and calls script
 * functions in protected mode. Copies of a handle share one Slot, which reaches the state through
 * a weak pointer, so handles neither extend its life nor use it once closed. Values travel over
 * the Lua stack: what Push or PushField leaves there the caller must pop, while CallPushed
 * consumes the function and arguments and leaves the results.
 */
#include "host/script/Function.h"

#include "host/script/LuaState.h"

#include <lua.hpp>

namespace host::script {

struct Handle::Slot {
    std::weak_ptr<StateCore> core;
    int ref = LUA_NOREF;
    ~Slot() {
        if (auto alive = core.lock(); alive && alive->L) {
            luaL_unref(alive->L, LUA_REGISTRYINDEX, ref);
        }
    }
};

Handle::Handle(State* L, int index) {
    if (lua_isnoneornil(L, index)) {
        return;
    }
    auto core = StateCore::Of(L);
    if (!core) {
        return;
    }
    // luaL_ref pops what it stores, so a copy is pushed to leave the caller's stack as it was.
    lua_pushvalue(L, index);
    ref_ = std::make_shared<Slot>();
    ref_->core = core;
    ref_->ref = luaL_ref(L, LUA_REGISTRYINDEX);
}

State* MainState() {
    const LuaState* state = LuaState::Current();
    return state && !state->closed() ? state->raw() : nullptr;
}

Handle::operator bool() const {
    if (!ref_) {
        return false;
    }
    auto core = ref_->core.lock();
    return core && core->L;
}

State* Handle::Push() const {
    if (!ref_) {
        return nullptr;
    }
    auto core = ref_->core.lock();
    if (!core || !core->L) {
        return nullptr;
    }
    lua_rawgeti(core->L, LUA_REGISTRYINDEX, ref_->ref);
    return core->L;
}

void Handle::PushOn(State* L) const {
    if (*this) {
        // Threads of one state share the registry, so the reference works on L even if it is a
        // coroutine.
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref_->ref);
    } else {
        lua_pushnil(L);
    }
}

bool Handle::operator==(const Handle& other) const {
    State* L = Push();
    if (!L) {
        return !other;
    }
    if (!other.Push()) {
        lua_pop(L, 1);
        return false;
    }
    const bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

namespace {

int Traceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    luaL_traceback(L, L, message ? message : "(error object is not a string)", 1);
    return 1;
}

}  // namespace

void CallPushed(State* L, int argumentCount, int resultCount) {
    // With five values on the stack and two arguments, the function sits at 3. The handler is
    // inserted there and the function moves to 4, so functionIndex names the handler from then on.
    const int functionIndex = lua_gettop(L) - argumentCount;
    lua_pushcfunction(L, Traceback);
    lua_insert(L, functionIndex);
    auto core = StateCore::Of(L);
    if (core) {
        ++core->callDepth;
    }
    const int status = lua_pcall(L, argumentCount, resultCount, functionIndex);
    // Lowered before the throw below, so a failed call does not leave the depth raised.
    if (core) {
        --core->callDepth;
    }
    lua_remove(L, functionIndex);
    if (status != 0) {
        std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "script error";
        lua_pop(L, 1);
        throw ScriptError(message);
    }
    // A close asked for inside nested calls waits for the outermost one, where the depth is back
    // to 0.
    if (core && core->callDepth == 0 && core->closeRequested && core->owner) {
        core->owner->CloseNow();
    }
}

// With base 2 and five values on the stack, slots 3 to 5 become handles. A nil result becomes an
// empty handle, so positions hold.
Results TakeResults(State* L, int base) {
    Results results;
    const int top = lua_gettop(L);
    for (int i = base + 1; i <= top; ++i) {
        results.values.emplace_back(L, i);
    }
    lua_settop(L, base);
    return results;
}

Function Table::GetFunction(const std::string& key) const {
    State* L = PushField(key);
    if (!L) {
        return {};
    }
    Function f = lua_isfunction(L, -1) ? Function(L, -1) : Function();
    lua_pop(L, 1);
    return f;
}

bool Table::Has(const std::string& key) const {
    State* L = PushField(key);
    if (!L) {
        return false;
    }
    const bool present = !lua_isnil(L, -1);
    lua_pop(L, 1);
    return present;
}

// Leaves one value on the stack, nil if the handle holds no table, or returns null and pushes
// nothing.
State* Table::PushField(const std::string& key) const {
    State* L = Push();
    if (!L) {
        return nullptr;
    }
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_pushnil(L);
        return L;
    }
    lua_getfield(L, -1, key.c_str());
    lua_remove(L, -2);
    return L;
}

Function Stack<Function>::Get(State* L, int i) {
    if (lua_isnoneornil(L, i)) {
        return {};
    }
    if (!lua_isfunction(L, i)) {
        throw ArgumentError{i, "function", TypeNameAt(L, i)};
    }
    return Function(L, i);
}

void Stack<Function>::Push(State* L, const Function& f) {
    f.PushOn(L);
}

Table Stack<Table>::Get(State* L, int i) {
    if (lua_isnoneornil(L, i)) {
        return {};
    }
    if (!lua_istable(L, i)) {
        throw ArgumentError{i, "table", TypeNameAt(L, i)};
    }
    return Table(L, i);
}

void Stack<Table>::Push(State* L, const Table& t) {
    t.PushOn(L);
}

void Stack<Handle>::Push(State* L, const Handle& h) {
    h.PushOn(L);
}

}  // namespace host::script
