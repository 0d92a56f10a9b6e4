#include "host/core/Milestones.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace host {
namespace {

std::string ReachAndCapture(const char* name) {
    ::testing::internal::CaptureStderr();
    Milestones::Reach(name);
    return ::testing::internal::GetCapturedStderr();
}

TEST(Milestones, ReportedOnlyWhenAskedAndOnlyOnce) {
    unsetenv(Milestones::kVariable);
    EXPECT_EQ(ReachAndCapture("quiet"), "");
    setenv(Milestones::kVariable, "1", 1);
    const std::string first = ReachAndCapture("ready");
    EXPECT_EQ(ReachAndCapture("ready"), "");
    // A name that was reached while nobody asked is still reported once asked.
    const std::string quiet = ReachAndCapture("quiet");
    unsetenv(Milestones::kVariable);

    ASSERT_EQ(first.rfind("[milestone] ready ", 0), 0u) << first;
    const double seconds = std::stod(first.substr(std::string("[milestone] ready ").size()));
    // This test program started moments ago; seconds since its start are small and never negative.
    EXPECT_GE(seconds, 0.0);
    EXPECT_LT(seconds, 600.0);
    EXPECT_EQ(quiet.rfind("[milestone] quiet ", 0), 0u) << quiet;
}

TEST(Milestones, ProcessAgeNeverGoesBack) {
    const double before = Milestones::SecondsSinceProcessStart();
    const double after = Milestones::SecondsSinceProcessStart();
    EXPECT_GE(before, 0.0);
    EXPECT_GE(after, before);
}

}  // namespace
}  // namespace host
