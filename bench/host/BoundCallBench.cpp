// A bound call from a script against a hand-written Lua C function that does the same work, for every kind of
// call that client scripts make. Each hand-written function binds the same C++ member and makes the same checks
// as the generated thunk: that self is an object of ours whose class is (or derives from) the member's class,
// that it is not destroyed, and that each argument has the type the member takes.

#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/script/LuaState.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <time.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

class Meter : public host::Component {
public:
    float Read() const { return level; }
    float Mix(float a, float b, float c) const { return level + a * b - c; }
    int Measure(const std::string& text) const { return static_cast<int>(text.size()); }
    float Total(const std::vector<float>& values) const { return std::accumulate(values.begin(), values.end(), 0.0f); }
    float Adjust(float by) const { return level + by; }
    float Adjust(const std::string& by) const { return level + static_cast<float>(by.size()); }
    float GetLevel() const { return level; }
    void SetLevel(float value) { level = value; }
    static float Scale(float x) { return x * 0.5f; }

    static void Describe(host::script::Class<Meter>& c) {
        c.Extends<host::Component>();
        c.Method("Read", &Meter::Read);
        c.Method("Mix", &Meter::Mix);
        c.Method("Measure", &Meter::Measure);
        c.Method("Total", &Meter::Total);
        c.Method("Adjust", static_cast<float (Meter::*)(float) const>(&Meter::Adjust));
        c.Method("Adjust", static_cast<float (Meter::*)(const std::string&) const>(&Meter::Adjust));
        c.Property("Level", &Meter::GetLevel, &Meter::SetLevel);
        c.Static("Scale", &Meter::Scale);
    }

    float level = 1.0f;
};

class FineMeter : public Meter {
public:
    static void Describe(host::script::Class<FineMeter>& c) { c.Extends<Meter>(); }
};

// --- the hand-written binding ---

// The hand-written classes mirror the described chain, so that self is tested the same way.
struct HandType {
    const HandType* base;
    const char* name;
};
const HandType kHandObject{nullptr, "Object"};
const HandType kHandComponent{&kHandObject, "Component"};
const HandType kHandMeter{&kHandComponent, "Meter"};
const HandType kHandFineMeter{&kHandMeter, "FineMeter"};

constexpr uint64_t kHandMagic = 0x48414E44424F5831ull;
struct HandBox {
    uint64_t magic;
    const HandType* type;
    std::shared_ptr<host::ObjectAnchor> anchor;  // its object is null once destroyed
};

// A member refuses more arguments than it takes, as the generated one does.
void CheckCount(lua_State* L, int most) {
    if (lua_gettop(L) > most) {
        luaL_error(L, "takes %d arguments at most, not %d", most, lua_gettop(L));
    }
}

// Self at index 1: our userdata, of the class or a subclass, not destroyed.
template <typename T>
T& HandObject(lua_State* L, const HandType& expected) {
    // Values of other types have no address, and light userdata has length 0.
    auto* box = static_cast<HandBox*>(lua_touserdata(L, 1));
    if (box && lua_objlen(L, 1) == sizeof(HandBox)) {
        if (box->magic == kHandMagic) {
            for (const HandType* t = box->type; t; t = t->base) {
                if (t == &expected) {
                    host::Object* object = box->anchor->object;
                    if (!object) {
                        luaL_error(L, "%s: the object is destroyed", expected.name);
                    }
                    return static_cast<T&>(*object);
                }
            }
        }
    }
    luaL_typerror(L, 1, expected.name);
    std::abort();
}

// Self of a member that takes at most `most` arguments.
template <typename T>
T& HandSelf(lua_State* L, const HandType& expected, int most) {
    CheckCount(L, most + 1);
    return HandObject<T>(L, expected);
}

float CheckFloat(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TNUMBER) {
        luaL_typerror(L, index, "number");
    }
    return static_cast<float>(lua_tonumber(L, index));
}

std::string CheckText(lua_State* L, int index) {
    size_t length = 0;
    const char* text = luaL_checklstring(L, index, &length);
    return std::string(text, length);
}

int HandRead(lua_State* L) {
    lua_pushnumber(L, HandSelf<Meter>(L, kHandMeter, 0).Read());
    return 1;
}
int HandMix(lua_State* L) {
    const Meter& self = HandSelf<Meter>(L, kHandMeter, 3);
    lua_pushnumber(L, self.Mix(CheckFloat(L, 2), CheckFloat(L, 3), CheckFloat(L, 4)));
    return 1;
}
int HandMeasure(lua_State* L) {
    const Meter& self = HandSelf<Meter>(L, kHandMeter, 1);
    lua_pushnumber(L, self.Measure(CheckText(L, 2)));
    return 1;
}
int HandTotal(lua_State* L) {
    const Meter& self = HandSelf<Meter>(L, kHandMeter, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    const size_t n = lua_objlen(L, 2);
    std::vector<float> values;
    values.reserve(n);
    for (size_t k = 1; k <= n; ++k) {
        lua_rawgeti(L, 2, static_cast<int>(k));
        values.push_back(CheckFloat(L, -1));
        lua_pop(L, 1);
    }
    lua_pushnumber(L, self.Total(values));
    return 1;
}
int HandAdjust(lua_State* L) {
    const Meter& self = HandSelf<Meter>(L, kHandMeter, 1);
    if (lua_type(L, 2) == LUA_TNUMBER) {
        lua_pushnumber(L, self.Adjust(static_cast<float>(lua_tonumber(L, 2))));
    } else if (lua_type(L, 2) == LUA_TSTRING) {
        lua_pushnumber(L, self.Adjust(CheckText(L, 2)));
    } else {
        luaL_typerror(L, 2, "number or string");
    }
    return 1;
}
int HandInstanceId(lua_State* L) {
    lua_pushnumber(L, HandSelf<host::Object>(L, kHandObject, 0).GetInstanceID());
    return 1;
}
int HandScale(lua_State* L) {
    CheckCount(L, 1);
    lua_pushnumber(L, Meter::Scale(CheckFloat(L, 1)));
    return 1;
}

bool IsKey(lua_State* L, const char* name) {
    size_t length = 0;
    const char* key = lua_tolstring(L, 2, &length);
    return key && length == std::strlen(name) && std::memcmp(key, name, length) == 0;
}

// A class with properties needs a function for its look-ups: methods first (the first upvalue), then properties.
int HandIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(1));
    if (!lua_isnil(L, -1)) {
        return 1;
    }
    if (IsKey(L, "Level")) {
        lua_pushnumber(L, HandObject<Meter>(L, kHandMeter).GetLevel());
        return 1;
    }
    return luaL_error(L, "Meter has no member '%s'", lua_tostring(L, 2));
}
int HandNewIndex(lua_State* L) {
    if (IsKey(L, "Level")) {
        HandObject<Meter>(L, kHandMeter).SetLevel(CheckFloat(L, 3));
        return 0;
    }
    return luaL_error(L, "Meter has no writable member '%s'", lua_tostring(L, 2));
}

constexpr std::array<luaL_Reg, 7> kHandMethods{{{"Read", HandRead},
                                                {"Mix", HandMix},
                                                {"Measure", HandMeasure},
                                                {"Total", HandTotal},
                                                {"Adjust", HandAdjust},
                                                {"GetInstanceID", HandInstanceId},
                                                {nullptr, nullptr}}};

void PushHandMethods(lua_State* L) {
    lua_newtable(L);
    for (const luaL_Reg& r : kHandMethods) {
        if (r.name) {
            lua_pushcfunction(L, r.func);
            lua_setfield(L, -2, r.name);
        }
    }
}

int CollectHandBox(lua_State* L) {
    static_cast<HandBox*>(lua_touserdata(L, 1))->~HandBox();
    return 0;
}

// A hand-made object of `type` for `object`. A class without properties looks its methods up in a table; one
// with properties needs the function.
int RefHandObject(lua_State* L, host::Object& object, const HandType& type, bool withProperties) {
    auto* box = static_cast<HandBox*>(lua_newuserdata(L, sizeof(HandBox)));
    new (box) HandBox{kHandMagic, &type, object.anchor()};
    lua_newtable(L);
    PushHandMethods(L);
    if (withProperties) {
        lua_pushcclosure(L, HandIndex, 1);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, HandNewIndex);
        lua_setfield(L, -2, "__newindex");
    } else {
        lua_setfield(L, -2, "__index");
    }
    lua_pushcfunction(L, CollectHandBox);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

int RefHandClass(lua_State* L) {
    lua_newtable(L);
    lua_pushcfunction(L, HandScale);
    lua_setfield(L, -2, "Scale");
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

// --- the timed loops ---

constexpr int kCalls = 1'000'000;
constexpr double kNever = 1e9;

// One kind of call: the loop's statement, written once for both bindings, with `o` the object (or class).
struct Kind {
    const char* name;
    const char* statement;
};
constexpr std::array<Kind, 10> kKinds{{
    {"none", "sum = sum + o:Read()"},
    {"numbers", "sum = sum + o:Mix(i, 2, 3)"},
    {"text", "sum = sum + o:Measure('gauge')"},
    {"table", "sum = sum + o:Total(t)"},
    {"subclass", "sum = sum + o:Read()"},
    {"base_method", "sum = sum + o:GetInstanceID()"},
    {"static", "sum = sum + o.Scale(i)"},
    {"property_read", "sum = sum + o.Level"},
    {"property_write", "o.Level = i"},
    {"overloaded", "sum = sum + o:Adjust(i)"},
}};

std::string LoopOf(const Kind& kind) {
    return "local o = ...\nlocal t = { 1, 2, 3 }\nlocal sum = 0\nfor i = 1, " + std::to_string(kCalls) + " do " +
           kind.statement + " end\nreturn sum\n";
}

// The thread's processor time, so that the time the loop spent waiting for a processor on a busy machine does
// not count.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double TimeLoop(lua_State* L, int chunkRef, int targetRef) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, chunkRef);
    lua_rawgeti(L, LUA_REGISTRYINDEX, targetRef);
    const double start = ThreadSeconds();
    lua_call(L, 1, 1);
    const double end = ThreadSeconds();
    lua_pop(L, 1);
    return end - start;
}

// Each binding runs its own copy of the loop, so that each is compiled for its own object.
int RefLoop(lua_State* L, const Kind& kind) {
    if (luaL_loadstring(L, LoopOf(kind).c_str()) != 0) {
        host::Fail("the loop of {} does not compile: {}", kind.name, lua_tostring(L, -1));
    }
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

int RefBound(lua_State* L, host::Object* object) {
    host::script::PushObject(L, object);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

void Setup() {
    static bool done = false;
    if (!std::exchange(done, true)) {
        host::RegisterGraphClasses();
        host::script::Describe<Meter>("Bench.Meter", &Meter::Describe);
        host::script::Describe<FineMeter>("Bench.FineMeter", &FineMeter::Describe);
    }
}

// Every kind in the same run, bound and hand-written in turn; each counts with its best loop in processor time. `ratio`
// is the worst kind's.
void BM_BoundCallRatio(benchmark::State& state) {
    Setup();
    host::World::Instance().Reset();
    Meter* meter = host::GameObject::Create("meter")->AddComponent<Meter>();
    FineMeter* fine = host::GameObject::Create("fine")->AddComponent<FineMeter>();
    host::script::LuaState lua;
    lua_State* L = lua.raw();

    const int boundMeter = RefBound(L, meter);
    const int boundFine = RefBound(L, fine);
    host::script::PushClass(L, host::script::ClassOf<Meter>());
    const int boundClass = luaL_ref(L, LUA_REGISTRYINDEX);
    const int handMeter = RefHandObject(L, *meter, kHandMeter, false);
    const int handFine = RefHandObject(L, *fine, kHandFineMeter, false);
    const int handProperties = RefHandObject(L, *meter, kHandMeter, true);
    const int handClass = RefHandClass(L);

    struct Pair {
        int boundLoop, handLoop, bound, hand;
        double boundBest = kNever, handBest = kNever;
    };
    std::vector<Pair> pairs;
    for (const Kind& kind : kKinds) {
        const std::string name = kind.name;
        Pair p{RefLoop(L, kind), RefLoop(L, kind), boundMeter, handMeter};
        if (name == "subclass") {
            p.bound = boundFine;
            p.hand = handFine;
        } else if (name == "static") {
            p.bound = boundClass;
            p.hand = handClass;
        } else if (name.rfind("property", 0) == 0) {
            p.hand = handProperties;
        }
        pairs.push_back(p);
    }
    for (auto _ : state) {
        for (Pair& p : pairs) {
            p.boundBest = std::min(p.boundBest, TimeLoop(L, p.boundLoop, p.bound));
            p.handBest = std::min(p.handBest, TimeLoop(L, p.handLoop, p.hand));
        }
    }
    double worst = 0;
    for (size_t k = 0; k < pairs.size(); ++k) {
        const double ratio = pairs[k].boundBest / pairs[k].handBest;
        state.counters[kKinds[k].name] = ratio;
        state.counters[std::string(kKinds[k].name) + "_ns"] = pairs[k].boundBest / kCalls * 1e9;
        worst = std::max(worst, ratio);
    }
    state.counters["ratio"] = worst;
    host::World::Instance().Reset();
}
BENCHMARK(BM_BoundCallRatio)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
