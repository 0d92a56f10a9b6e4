/*
 * Advances the game clock once a frame and splits it into fixed steps: `BeginFrame` moves scaled
 * and unscaled time on, then repeated calls of `NextFixedStep` catch fixed time up until one
 * answers false.
 */
#include "host/core/Time.h"

#include <algorithm>
#include <chrono>

namespace host {

namespace {

// A long stall (a debugger, a dragged window) must not feed hundreds of fixed steps into one frame.
constexpr double kMaxFrameDelta = 1.0 / 3.0;

const auto g_start = std::chrono::steady_clock::now();

}  // namespace

float Time::realtimeSinceStartup() {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - g_start).count();
}

void Time::BeginFrame(double unscaledDelta) {
    unscaledDelta = std::clamp(unscaledDelta, 0.0, kMaxFrameDelta);
    ++s_frameCount;
    ++s_frameSerial;
    s_unscaledDeltaTime = static_cast<float>(unscaledDelta);
    s_unscaledTime += unscaledDelta;
    s_deltaTime = static_cast<float>(unscaledDelta * s_timeScale);
    s_time += unscaledDelta * s_timeScale;
}

bool Time::NextFixedStep() {
    // With `s_time` at 0.05 and fixed time at 0, two steps pass and 0.01 s waits for the next
    // frame; the 1e-9 forgives rounding that would hold a due step back.
    if (s_fixedTime + kFixedDeltaTime > s_time + 1e-9) {
        return false;
    }
    s_fixedTime += kFixedDeltaTime;
    return true;
}

void Time::Reset() {
    s_time = s_unscaledTime = s_fixedTime = 0;
    s_deltaTime = s_unscaledDeltaTime = 0;
    s_timeScale = 1;
    s_frameCount = 0;
}

double RealFrameClock::Advance() {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    // `last_` starts at -1, which marks the first call.
    const double delta = last_ < 0 ? 0.0 : static_cast<double>(now - last_) * 1e-6;
    last_ = now;
    return delta;
}

}  // namespace host
