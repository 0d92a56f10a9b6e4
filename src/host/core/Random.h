#pragma once

#include <cstdint>
#include <random>

namespace host {

// A seedable random source. `Engine()` is the process-wide one that game code draws from; tests and the
// driver seed it. Independent generators for one call are made with `Random(seed)`.
class Random {
public:
    explicit Random(uint64_t seed = 0) : engine_(seed) {}

    static Random& Engine();
    static void SeedEngine(uint64_t seed);
    // A draw for what must differ from one install to the next (identifiers): from the device's entropy until the
    // engine is seeded, from the engine after that, so that a seeded run stays repeatable.
    static uint64_t Unique();

    // Integer in [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t max);
    // Float in [min, max], both ends included.
    float Range(float min, float max);
    // Float in [0, 1], both ends included.
    float Value();
    uint64_t Next() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

}  // namespace host
