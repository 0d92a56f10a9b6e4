// Costs of the host core, each as a ratio within one run:
//  - a bound method call from a script against a hand-written C function that checks its userdata;
//  - a frame with 10,000 extra objects that have no per-frame hooks against one without them.

#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/script/LuaState.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

class Meter : public host::Component {
public:
    float Read() const { return level; }
    static void Describe(host::script::Class<Meter>& c) {
        c.Extends<host::Component>();
        c.Method("Read", &Meter::Read);
    }
    float level = 1.0f;
};

class Spinner : public host::Component {
public:
    Spinner() { UseHooks(host::kUpdate); }
    void Update() override { turns += 1; }
    int64_t turns = 0;
};

struct RawMeter {
    float level;
};

int RawRead(lua_State* L) {
    auto* meter = static_cast<RawMeter*>(luaL_checkudata(L, 1, "RawMeter"));
    lua_pushnumber(L, meter->level);
    return 1;
}

constexpr int kCalls = 2'000'000;
// Each figure is the best of the runs, so that a run that lost the processor on a busy machine does not count.
constexpr double kNever = 1e9;
constexpr const char* kLoop = R"(
    local m = ...
    local sum = 0
    for i = 1, )"
                              "2000000"
                              R"( do sum = sum + m:Read() end
    return sum
)";

double TimeLoop(lua_State* L, int objectRef) {
    luaL_loadstring(L, kLoop);
    lua_rawgeti(L, LUA_REGISTRYINDEX, objectRef);
    const auto start = std::chrono::steady_clock::now();
    lua_call(L, 1, 1);
    const auto end = std::chrono::steady_clock::now();
    lua_pop(L, 1);
    return std::chrono::duration<double>(end - start).count();
}

void Setup() {
    static bool done = false;
    if (!std::exchange(done, true)) {
        host::RegisterGraphClasses();
        host::script::Describe<Meter>("Bench.Meter", &Meter::Describe);
    }
}

void BM_BoundCallRatio(benchmark::State& state) {
    Setup();
    host::World::Instance().Reset();
    auto object = host::GameObject::Create("meter");
    Meter* meter = object->AddComponent<Meter>();
    host::script::LuaState lua;
    lua_State* L = lua.raw();
    host::script::PushObject(L, meter);
    const int boundRef = luaL_ref(L, LUA_REGISTRYINDEX);
    auto* raw = static_cast<RawMeter*>(lua_newuserdata(L, sizeof(RawMeter)));
    raw->level = 1.0f;
    luaL_newmetatable(L, "RawMeter");
    lua_newtable(L);
    lua_pushcfunction(L, RawRead);
    lua_setfield(L, -2, "Read");
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    const int rawRef = luaL_ref(L, LUA_REGISTRYINDEX);
    double bound = kNever, hand = kNever;
    for (auto _ : state) {
        bound = std::min(bound, TimeLoop(L, boundRef));
        hand = std::min(hand, TimeLoop(L, rawRef));
    }
    state.counters["bound_ns"] = bound / kCalls * 1e9;
    state.counters["hand_ns"] = hand / kCalls * 1e9;
    state.counters["ratio"] = bound / hand;
}
BENCHMARK(BM_BoundCallRatio)->Iterations(15)->Unit(benchmark::kMillisecond);

double TimeFrames(int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        host::World::Instance().Frame(1.0 / 60.0);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_IdleObjectsFrameRatio(benchmark::State& state) {
    Setup();
    constexpr int kFrames = 2000;
    constexpr int kBusy = 1000;
    constexpr int kIdle = 10000;
    double plain = kNever, crowded = kNever;
    for (auto _ : state) {
        host::World::Instance().Reset();
        for (int i = 0; i < kBusy; ++i) {
            host::GameObject::Create("busy")->AddComponent<Spinner>();
        }
        TimeFrames(2);
        plain = std::min(plain, TimeFrames(kFrames));
        for (int i = 0; i < kIdle; ++i) {
            host::GameObject::Create("idle")->AddComponent<Meter>();
        }
        TimeFrames(2);
        crowded = std::min(crowded, TimeFrames(kFrames));
    }
    state.counters["plain_us"] = plain / kFrames * 1e6;
    state.counters["crowded_us"] = crowded / kFrames * 1e6;
    state.counters["ratio"] = crowded / plain;
    host::World::Instance().Reset();
}
BENCHMARK(BM_IdleObjectsFrameRatio)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
