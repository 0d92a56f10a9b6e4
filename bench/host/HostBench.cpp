// A cost of the host core as a ratio within one run: a frame with 10,000 extra objects that have no per-frame hooks
// against one without them. Bound calls are in BoundCallBench.cpp.

#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Register.h"
#include "host/graph/World.h"
#include "host/script/Class.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// A component without per-frame hooks.
class Idle : public host::Component {
public:
    static void Describe(host::script::Class<Idle>& c) { c.Extends<host::Component>(); }
};

class Spinner : public host::Component {
public:
    Spinner() { UseHooks(host::kUpdate); }
    void Update() override { turns += 1; }
    int64_t turns = 0;
};

// Each figure is the best of the runs, so that a run that lost the processor on a busy machine does not count.
constexpr double kNever = 1e9;

void Setup() {
    static bool done = false;
    if (!std::exchange(done, true)) {
        host::RegisterGraphClasses();
        host::script::Describe<Idle>("Bench.Idle", &Idle::Describe);
    }
}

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
            host::GameObject::Create("idle")->AddComponent<Idle>();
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
