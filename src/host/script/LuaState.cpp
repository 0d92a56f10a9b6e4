/*
 * Builds the Lua state, runs script files and strings on it, and drives script coroutines and
 * per-frame beats. The constructor stores the owning LuaState in the Lua registry, and the C
 * functions that scripts call find their way back to it through that entry. File names from
 * require, dofile and DoFile all pass through LoadChunk to the reader that was set. Script
 * routines hold the shared StateCore weakly and check its L, which turns null on close, so a
 * routine that outlives the state simply ends.
 */
#include "host/script/LuaState.h"

#include "host/core/Log.h"
#include "host/graph/Component.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Binder.h"
#include "host/script/Protobuf.h"

#include <lua.hpp>

#include <unordered_map>

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
}

namespace host::script {

namespace {

// Only the address matters, as a registry key that cannot clash with a string or number key; the
// char itself is never read.
char kOwnerKey;
LuaState* g_current = nullptr;

// The first yielded value is a tag that ScriptRoutine::Resume compares as text, so a tag changed
// here must change there too. "frame" has no branch of its own there and takes the default:
// coroutine.step(3) yields three times, each a wait of one frame.
constexpr const char* kRoutineHelpers = R"(
local yield = coroutine.yield
function coroutine.wait(seconds) return yield("seconds", seconds or 0) end
function coroutine.step(frames)
    for _ = 1, (frames or 1) do yield("frame") end
end
function coroutine.waitforendofframe() return yield("endofframe") end
function coroutine.waitforfixedupdate() return yield("fixedstep") end
function coroutine.waituntil(condition) return yield("until", condition) end
)";

// Gives null for a state without the registry entry, since reading a userdata from nil yields
// null. The stack is left as it was found.
LuaState* OwnerOf(lua_State* L) {
    lua_pushlightuserdata(L, &kOwnerKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* owner = static_cast<LuaState*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return owner;
}

int Print(lua_State* L) {
    std::string line;
    const int n = lua_gettop(L);
    // Looked up on each call, so a script's own tostring takes effect. The function stays on top
    // in slot n + 1 while the loop copies it for each argument; print("a", 1) logs a and 1 joined
    // by one tab.
    lua_getglobal(L, "tostring");
    for (int i = 1; i <= n; ++i) {
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        if (i > 1) {
            line += '\t';
        }
        line.append(text ? text : "", text ? length : 0);
        lua_pop(L, 1);
    }
    Log::Write(LogType::Log, line);
    return 0;
}

// "ui.main.Panel" becomes "ui/main/Panel". No extension is added, so the reader has to find the
// file by that bare name. DoFile and dofile skip this step and pass their name on unchanged.
std::string ScriptPath(std::string name) {
    for (char& c : name) {
        if (c == '.') {
            c = '/';
        }
    }
    return name;
}

// Answers -1 with nothing pushed when the reader has no such file; luaL_loadbuffer's own codes are
// never negative, so the two cannot be confused. On 0 the compiled chunk is on top of the stack,
// on any other status the error message is. The "@" marks the chunk name as a file name, which Lua
// then shows in errors and tracebacks.
int LoadChunk(lua_State* L, const std::string& fileName, LuaState& state) {
    auto bytes = state.ReadFile(fileName);
    if (!bytes) {
        return -1;
    }
    return luaL_loadbuffer(L, bytes->data(), bytes->size(), ("@" + fileName).c_str());
}

// package.loaders entry: finds modules through the state's reader.
int ReaderLoader(lua_State* L) {
    LuaState* state = OwnerOf(L);
    const std::string name = ScriptPath(luaL_checkstring(L, 1));
    const int status = state ? LoadChunk(L, name, *state) : -1;
    if (status == -1) {
        // A loader that returns a string tells require that it found nothing; require adds the
        // text to its final error.
        lua_pushfstring(L, "\n\tno script '%s' in the loaded bundles", name.c_str());
        return 1;
    }
    // The file exists but does not compile, so the message on the stack is raised at once and
    // require does not go on searching.
    if (status != 0) {
        return lua_error(L);
    }
    return 1;
}

int DoFileFunction(lua_State* L) {
    LuaState* state = OwnerOf(L);
    const std::string name = luaL_checkstring(L, 1);
    const int status = state ? LoadChunk(L, name, *state) : -1;
    if (status == -1) {
        return luaL_error(L, "cannot open %s: No such file or directory", name.c_str());
    }
    if (status != 0) {
        return lua_error(L);
    }
    lua_call(L, 0, LUA_MULTRET);
    // Slot 1 still holds the name, so it is not counted: two results give a top of 3 and an answer
    // of 2.
    return lua_gettop(L) - 1;
}

// A script coroutine run by the host's routine scheduler.
class ScriptRoutine final : public RoutineBody {
public:
    // functionIndex must be a positive index with the arguments directly above it, because the
    // pushes below would shift a negative one. For start(f, 10, 20) the copies f, 10 and 20 move
    // to the new thread as three values, the order the first lua_resume expects. The registry
    // reference keeps the thread from being collected while this object lives.
    ScriptRoutine(lua_State* L, int functionIndex, int argumentCount) {
        main_ = L;
        thread_ = lua_newthread(L);
        threadRef_ = luaL_ref(L, LUA_REGISTRYINDEX);
        lua_pushvalue(L, functionIndex);
        for (int i = 0; i < argumentCount; ++i) {
            lua_pushvalue(L, functionIndex + 1 + i);
        }
        lua_xmove(L, thread_, argumentCount + 1);
        pendingArgs_ = argumentCount;
        core_ = StateCore::Of(L);
    }
    ~ScriptRoutine() override {
        // Once the state is closed its registry is gone too, so there is nothing left to release.
        if (auto core = core_.lock(); core && core->L) {
            luaL_unref(core->L, LUA_REGISTRYINDEX, threadRef_);
        }
    }

    lua_State* thread() const { return thread_; }

    Wait Resume() override {
        auto core = core_.lock();
        if (!core || !core->L) {
            return Wait{Wait::Kind::Done};
        }
        // The first resume passes the start arguments; later ones pass none, so a yield returns no
        // values to the script.
        const int status = lua_resume(thread_, std::exchange(pendingArgs_, 0));
        if (status == 0) {
            return Wait{Wait::Kind::Done};
        }
        if (status != LUA_YIELD) {
            const char* message = lua_tostring(thread_, -1);
            // The traceback walks the failed thread but is pushed on main_. It is copied into a
            // std::string before the pop, since Lua may collect the text afterwards.
            luaL_traceback(main_, thread_, message ? message : "script error", 0);
            std::string text = lua_tostring(main_, -1);
            lua_pop(main_, 1);
            throw ScriptError(text);
        }
        // Waiting one frame is the default: a bare coroutine.yield(), an unknown tag and "until"
        // without a function all end up here.
        Wait wait{Wait::Kind::Frame};
        const int results = lua_gettop(thread_);
        if (results >= 1 && lua_type(thread_, 1) == LUA_TSTRING) {
            const std::string kind = lua_tostring(thread_, 1);
            if (kind == "seconds") {
                wait = Wait{Wait::Kind::Seconds, lua_tonumber(thread_, 2)};
            } else if (kind == "endofframe") {
                wait = Wait{Wait::Kind::EndOfFrame};
            } else if (kind == "fixedstep") {
                wait = Wait{Wait::Kind::FixedStep};
            } else if (kind == "until" && lua_isfunction(thread_, 2)) {
                // The handle has to be taken before lua_settop empties the thread's stack. The
                // lambda keeps its own copy, so the condition can be called again after this
                // method has returned.
                Function condition(thread_, 2);
                wait = Wait{Wait::Kind::Until, 0, [condition] { return condition.Invoke<bool>(); }};
            }
        }
        // Anything left here would count as extra values at the next resume.
        lua_settop(thread_, 0);
        return wait;
    }

    std::string Describe() const override { return "script routine"; }

private:
    lua_State* main_ = nullptr;
    lua_State* thread_ = nullptr;
    int threadRef_ = LUA_NOREF;
    int pendingArgs_ = 0;
    std::weak_ptr<StateCore> core_;
};

// Lets coroutine.stop get from a coroutine object to its scheduler handle. StartRoutine adds
// entries, StopRoutine takes them out and CloseNow empties the map.
std::unordered_map<lua_State*, RoutineHandle>& RoutinesByThread() {
    static std::unordered_map<lua_State*, RoutineHandle> map;
    return map;
}

int StartRoutine(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    LuaState* state = OwnerOf(L);
    Component* host = state ? state->routineHost() : nullptr;
    auto body = std::make_unique<ScriptRoutine>(L, 1, lua_gettop(L) - 1);
    // Read before the body is moved into the scheduler, after which the pointer in this function
    // is empty.
    lua_State* thread = body->thread();
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_NOREF);  // placeholder keeps the stack shape simple
    lua_pop(L, 1);
    // A thread can only push itself on its own stack, hence the move to L. In slot 1 the coroutine
    // object stays reachable even if the body, and its registry reference with it, is destroyed
    // within Start.
    lua_pushthread(thread);
    lua_xmove(thread, L, 1);  // the coroutine object, for coroutine.stop
    lua_insert(L, 1);
    auto& map = RoutinesByThread();
    // Entries of ended routines go when their thread is started again or stopped.
    for (auto it = map.begin(); it != map.end();) {
        it = it->second.done() ? map.erase(it) : std::next(it);
    }
    RoutineHandle handle = World::Instance().routines().Start(host, std::move(body));
    // A routine that is already done when Start returns gets no entry, as there is nothing left to
    // stop.
    if (!handle.done()) {
        map[thread] = handle;
    }
    lua_settop(L, 1);
    return 1;
}

// Does nothing for a value that is not a coroutine, or for one that was not begun with
// coroutine.start, as neither is in the map.
int StopRoutine(lua_State* L) {
    lua_State* thread = lua_tothread(L, 1);
    auto& map = RoutinesByThread();
    if (auto it = map.find(thread); it != map.end()) {
        World::Instance().routines().Stop(it->second);
        map.erase(it);
    }
    return 0;
}

}  // namespace

std::shared_ptr<StateCore> StateCore::Of(State* L) {
    LuaState* owner = OwnerOf(L);
    return owner ? owner->core() : nullptr;
}

LuaState* LuaState::Current() {
    return g_current;
}

LuaState::LuaState() : core_(std::make_shared<StateCore>()), routineHost_(std::make_shared<Ref<Component>>()) {
    lua_State* L = luaL_newstate();
    core_->L = L;
    core_->owner = this;
    luaL_openlibs(L);
    // Has to come before the modules and classes are set up, because OwnerOf and StateCore::Of
    // find this object only through the entry.
    lua_pushlightuserdata(L, &kOwnerKey);
    lua_pushlightuserdata(L, this);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_pushcfunction(L, Print);
    lua_setglobal(L, "print");
    OpenModules();
    InstallReader();
    InstallRoutines();
    lua_settop(L, 0);
    BindClasses(L);
    lua_settop(L, 0);
    // Set last, so Current() does not show a state that is still being built.
    g_current = this;
}

LuaState::~LuaState() {
    CloseNow();
}

void LuaState::OpenModules() {
    lua_State* L = raw();
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaded");
    // Each opener leaves its module table on top, and the setfield after it files that under
    // package.loaded. require then answers from there and does not ask the loaders.
    luaopen_cjson(L);
    lua_setfield(L, -2, "cjson");
    luaopen_cjson_safe(L);
    lua_setfield(L, -2, "cjson.safe");
    OpenProtobuf(L);
    lua_setfield(L, -2, "protobuf");
    lua_pop(L, 2);
}

void LuaState::InstallReader() {
    lua_State* L = raw();
    // Our loader goes right after the preload searcher; the file-system searchers are dropped, so that
    // every script comes through the reader.
    lua_getglobal(L, "package");
    // Builds a fresh list instead of editing the old one: slot 1 takes the old first searcher and
    // slot 2 ReaderLoader. require stops at the first empty slot, so the list must have no gap.
    lua_newtable(L);
    lua_getfield(L, -2, "loaders");
    lua_rawgeti(L, -1, 1);
    lua_rawseti(L, -3, 1);
    lua_pop(L, 1);
    lua_pushcfunction(L, ReaderLoader);
    lua_rawseti(L, -2, 2);
    lua_setfield(L, -2, "loaders");
    lua_pop(L, 1);
    lua_pushcfunction(L, DoFileFunction);
    lua_setglobal(L, "dofile");
}

void LuaState::InstallRoutines() {
    lua_State* L = raw();
    luaL_dostring(L, kRoutineHelpers);
    lua_getglobal(L, "coroutine");
    lua_pushcfunction(L, StartRoutine);
    lua_setfield(L, -2, "start");
    lua_pushcfunction(L, StopRoutine);
    lua_setfield(L, -2, "stop");
    lua_pop(L, 1);
}

std::optional<std::string> LuaState::ReadFile(const std::string& fileName) const {
    return reader_ ? reader_(fileName) : std::nullopt;
}

void LuaState::DoFile(const std::string& fileName) {
    lua_State* L = raw();
    if (!L) {
        throw ScriptError("the script state is closed");
    }
    const int status = LoadChunk(L, fileName, *this);
    if (status == -1) {
        std::string message = "cannot open " + fileName + ": No such file or directory";
        if (describeSearch_) {
            message += describeSearch_(fileName);
        }
        throw ScriptError(message);
    }
    if (status != 0) {
        std::string message = lua_tostring(L, -1);
        lua_pop(L, 1);
        throw ScriptError(message);
    }
    // The compiled chunk is still on top of the stack for this call.
    CallPushed(L, 0, 0);
}

void LuaState::DoString(const std::string& code, const std::string& chunkName) {
    lua_State* L = raw();
    if (!L) {
        throw ScriptError("the script state is closed");
    }
    if (luaL_loadbuffer(L, code.data(), code.size(), chunkName.c_str()) != 0) {
        std::string message = lua_tostring(L, -1);
        lua_pop(L, 1);
        throw ScriptError(message);
    }
    CallPushed(L, 0, 0);
}

// Leaves exactly one value on the stack, nil if the path breaks off. For "Zunder.OnEvent" the
// first round reads the global Zunder and the second reads OnEvent from it; were Zunder a number,
// the table check would end the walk with nil. The state must be open, which the callers check
// first.
void LuaState::PushDotted(const std::string& dottedName) const {
    lua_State* L = raw();
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    size_t start = 0;
    while (true) {
        const size_t dot = dottedName.find('.', start);
        const std::string part = dottedName.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_pushnil(L);
            return;
        }
        lua_getfield(L, -1, part.c_str());
        // Drops the table just searched, so the stack stays one slot higher than at the start
        // however long the path is.
        lua_remove(L, -2);
        if (dot == std::string::npos) {
            return;
        }
        start = dot + 1;
    }
}

Function LuaState::GetFunction(const std::string& dottedName) const {
    if (closed()) {
        return {};
    }
    PushDotted(dottedName);
    // The handle is made while the value is still on the stack. A table that is callable through
    // its metatable gives an empty handle, as only real functions pass the test.
    Function f = lua_isfunction(raw(), -1) ? Function(raw(), -1) : Function();
    lua_pop(raw(), 1);
    return f;
}

Table LuaState::GetTable(const std::string& dottedName) const {
    if (closed()) {
        return {};
    }
    PushDotted(dottedName);
    Table t = lua_istable(raw(), -1) ? Table(raw(), -1) : Table();
    lua_pop(raw(), 1);
    return t;
}

Table LuaState::NewTable() const {
    if (closed()) {
        return {};
    }
    lua_newtable(raw());
    Table t(raw(), -1);
    lua_pop(raw(), 1);
    return t;
}

void LuaState::Collect() {
    if (!closed()) {
        lua_gc(raw(), LUA_GCCOLLECT, 0);
    }
}

void LuaState::SetRoutineHost(Component* host) {
    *routineHost_ = host;
}
Component* LuaState::routineHost() const {
    return routineHost_->get();
}

void LuaState::Close() {
    // Closing here would free the state under script frames that are still running, so only the
    // wish is noted.
    if (core_->callDepth > 0) {
        core_->closeRequested = true;
        return;
    }
    CloseNow();
}

// May run twice, for instance from Close and then from the destructor; the second call finds L
// null and returns.
void LuaState::CloseNow() {
    lua_State* L = core_->L;
    if (!L) {
        return;
    }
    // The beats and the routine map let go of their contents while L is still set, before the
    // state itself goes away.
    update_ = {};
    lateUpdate_ = {};
    fixedUpdate_ = {};
    RoutinesByThread().clear();
    core_->L = nullptr;  // handles see the state gone before it is freed
    lua_close(L);
    // A state created later may have become the current one, and it must stay so.
    if (g_current == this) {
        g_current = nullptr;
    }
}

// Duplicates are kept: a function added twice runs twice per beat, and each Remove takes out one
// of the two.
void Beat::Add(Function fn, Handle self) {
    entries_.push_back(std::make_shared<Entry>(Entry{std::move(fn), std::move(self), false}));
}

void Beat::Remove(const Function& fn, const Handle& self) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // The flag is needed besides the erase, because a running beat walks its own copy of the
        // list and shares only the entries with this one.
        if (!(*it)->removed && (*it)->fn == fn && (*it)->self == self) {
            (*it)->removed = true;
            entries_.erase(it);
            return;
        }
    }
}

void Beat::Run() {
    // The copy lets functions add and remove entries while the beat runs. If A of A, B, C removes
    // C and adds D, then C is skipped in this run and D has its first turn in the next.
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
        if (entry->removed) {
            continue;
        }
        Guarded("beat", [&] {
            // A function registered with a self gets it as first argument, like a method called
            // with a colon.
            if (entry->self) {
                entry->fn.Call(entry->self);
            } else {
                entry->fn.Call();
            }
        });
    }
}

}  // namespace host::script
