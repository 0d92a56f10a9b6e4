#include "host/core/Math.h"

#include <gtest/gtest.h>

#include <limits>

namespace host {
namespace {

// Tweened and scripted numbers reach the rounding: halves go to the even side, and numbers no integer holds stay
// defined.
TEST(MathTest, RoundToIntRoundsHalvesToEvenAndHoldsAtTheRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        int32_t rounded;
    } cases[] = {{2.5f, 2},          {3.5f, 4},           {-2.5f, -2},      {0.49f, 0},       {nan, 0},
                 {1e20f, INT32_MAX}, {-1e20f, INT32_MIN}, {inf, INT32_MAX}, {-inf, INT32_MIN}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
    }
}

}  // namespace
}  // namespace host
