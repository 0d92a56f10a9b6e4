#include "host/core/Random.h"

namespace host {

Random& Random::Engine() {
    static Random engine(0x5EED);
    return engine;
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) {
        return min;
    }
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
