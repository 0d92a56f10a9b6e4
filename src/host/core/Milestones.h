#pragma once

#include <string_view>

namespace host {

// Moments of a run that are timed from outside it, such as the first frame presented. They are reported only when
// the environment asks with VOSSEL_MILESTONES=1: each once, as a line "[milestone] NAME SECONDS" on standard
// error, SECONDS counted from the moment the process started, so that loading the program counts too.
class Milestones {
public:
    static constexpr const char* kVariable = "VOSSEL_MILESTONES";

    static bool requested();
    // Reports the moment the first time it is reached; later calls with the same name do nothing.
    static void Reach(std::string_view name);
    // Seconds since the kernel started this process (to its clock's tick, 10 ms on most systems).
    static double SecondsSinceProcessStart();
};

}  // namespace host
