/*
 * Draws numbers from a 64-bit Mersenne Twister; the shared engine starts from a fixed seed, so
 * runs that never reseed it draw the same sequence.
 */
#include "host/core/Random.h"

namespace host {

namespace {

bool& EngineSeeded() {
    static bool seeded = false;
    return seeded;
}

}  // namespace

Random& Random::Engine() {
    static Random engine(0x5EED);
    return engine;
}

void Random::SeedEngine(uint64_t seed) {
    Engine().engine_.seed(seed);
    EngineSeeded() = true;
}

uint64_t Random::Unique() {
    if (EngineSeeded()) {
        return Engine().Next();
    }
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) {
        return min;
    }
    // Widened to 64 bits because the span may not fit in a signed 32: from -2000000000 to
    // 2000000000 it is 4000000000.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(engine_() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // 24 bits give every float of [0, 1] on an even grid, with 1 itself reachable.
    constexpr uint32_t kSteps = 1u << 24;
    return static_cast<float>(engine_() % (kSteps + 1)) / static_cast<float>(kSteps);
}

}  // namespace host
