#pragma once

#include <cstdint>

namespace minigame_6 {

// The engine's random source as the dealers draw from it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform over minInclusive to maxExclusive - 1; minInclusive when the range is empty.
    virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;
    // Uniform over [0, 1], both ends included.
    virtual float Value() = 0;
};

// A seeded random source: one seed gives one sequence on every platform.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;
    float Value() override;

private:
    uint64_t state_;
};

}  // namespace minigame_6
