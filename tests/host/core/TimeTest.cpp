/*
 * Checks that Time::Reset restarts the frame count but not the frame serial.
 */
#include "host/core/Time.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(Time, FrameSerialTellsFramesApartAcrossResets) {
    Time::Reset();
    const int64_t first = Time::frameSerial();
    Time::BeginFrame(0.02);
    Time::BeginFrame(0.02);
    EXPECT_EQ(Time::frameCount(), 2);
    // Two frames move the serial to first + 2; after the reset one more makes the count 1 and the
    // serial first + 3.
    EXPECT_EQ(Time::frameSerial(), first + 2);
    Time::Reset();
    Time::BeginFrame(0.02);
    EXPECT_EQ(Time::frameCount(), 1) << "a new world counts its frames from the start";
    EXPECT_EQ(Time::frameSerial(), first + 3) << "but its first frame is not an earlier world's first";
    Time::Reset();
}

}  // namespace
}  // namespace host
