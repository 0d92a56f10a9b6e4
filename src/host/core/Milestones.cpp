#include "host/core/Milestones.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <string>

namespace host {

namespace {

// Field 22 of /proc/self/stat: the start time in clock ticks since boot.
constexpr int kStartTimeField = 22;

double BootClockSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The process's start on the boot clock, or the first call's moment where /proc cannot tell.
double ProcessStartSeconds() {
    static const double start = [] {
        std::ifstream file("/proc/self/stat");
        std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The command name (field 2) is in parentheses and may hold spaces: count fields after its end.
        const size_t close = stat.rfind(')');
        if (close == std::string::npos) {
            return BootClockSeconds();
        }
        std::istringstream fields(stat.substr(close + 1));
        std::string field;
        for (int i = 3; i <= kStartTimeField; ++i) {  // the fields from the third on; the last read is the one
            if (!(fields >> field)) {
                return BootClockSeconds();
            }
        }
        const double ticks = std::strtod(field.c_str(), nullptr);
        const long perSecond = sysconf(_SC_CLK_TCK);
        return ticks > 0 && perSecond > 0 ? ticks / static_cast<double>(perSecond) : BootClockSeconds();
    }();
    return start;
}

}  // namespace

bool Milestones::requested() {
    const char* value = std::getenv(kVariable);
    return value && std::string_view(value) == "1";
}

double Milestones::SecondsSinceProcessStart() {
    return BootClockSeconds() - ProcessStartSeconds();
}

void Milestones::Reach(std::string_view name) {
    if (!requested()) {
        return;
    }
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reached;
    std::lock_guard lock(mutex);
    if (!reached.emplace(name).second) {
        return;
    }
    fmt::print(stderr, "[milestone] {} {:.3f}\n", name, SecondsSinceProcessStart());
    std::fflush(stderr);
}

}  // namespace host
