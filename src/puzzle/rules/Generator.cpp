#include "puzzle/rules/Generator.h"

#include "puzzle/rules/RandomSource.h"

namespace minigame_6 {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int32_t DrawRange(uint64_t bits, int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - int64_t{minInclusive});
    // Multiply-shift on the high 32 bits; the bias for spans this small is far below a part in a million.
    const uint64_t pick = ((bits >> 32) * span) >> 32;
    return static_cast<int32_t>(int64_t{minInclusive} + static_cast<int64_t>(pick));
}

int32_t SeededRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    return DrawRange(SplitMix64(state_), minInclusive, maxExclusive);
}

float SeededRandom::Value() {
    constexpr uint32_t kSteps = (1u << 24) - 1;  // 2^24 - 1 steps reach both 0 and 1 exactly
    const auto step = static_cast<uint32_t>(SplitMix64(state_) >> 40);
    return static_cast<float>(step) / static_cast<float>(kSteps);
}

}  // namespace minigame_6
