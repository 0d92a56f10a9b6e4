#pragma once

#include <cstdint>

namespace minigame_6 {

// One step of SplitMix64: a fast, well-mixed 64-bit sequence.
uint64_t SplitMix64(uint64_t& state);

// Uniform over minInclusive to maxExclusive - 1 from 64 random bits; minInclusive when the range is empty.
int32_t DrawRange(uint64_t bits, int32_t minInclusive, int32_t maxExclusive);

// A general-purpose generator made for one call.
class Generator {
public:
    explicit Generator(uint64_t seed) : state_(seed) {}
    // Uniform over minInclusive to maxExclusive - 1; minInclusive when the two are equal.
    int32_t Next(int32_t minInclusive, int32_t maxExclusive) {
        return DrawRange(SplitMix64(state_), minInclusive, maxExclusive);
    }

private:
    uint64_t state_;
};

// Makes the fresh generators; each gets its own seed, so their draws are independent of one another,
// and one factory seed gives one sequence of generators.
class GeneratorFactory {
public:
    explicit GeneratorFactory(uint64_t seed) : state_(seed) {}
    Generator Create() { return Generator(SplitMix64(state_)); }

private:
    uint64_t state_;
};

}  // namespace minigame_6
