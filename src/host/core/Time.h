#pragma once

#include <cstdint>

namespace host {

// The game clock, advanced once a frame by the world. Scaled time stops while the time scale is 0; unscaled
// and real time do not.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    static float time() { return static_cast<float>(s_time); }
    static double timeAsDouble() { return s_time; }
    static float deltaTime() { return s_deltaTime; }
    static float unscaledTime() { return static_cast<float>(s_unscaledTime); }
    static double unscaledTimeAsDouble() { return s_unscaledTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedTime() { return static_cast<float>(s_fixedTime); }
    static float realtimeSinceStartup();
    static int32_t frameCount() { return s_frameCount; }
    // Frames begun since the process started: unlike frameCount it survives Reset, so it tells one frame from
    // every other, even across worlds.
    static int64_t frameSerial() { return s_frameSerial; }
    static float timeScale() { return s_timeScale; }
    static void setTimeScale(float scale) { s_timeScale = scale < 0.0f ? 0.0f : scale; }

    // Called by the world only.
    static void BeginFrame(double unscaledDelta);
    static bool NextFixedStep();
    static void Reset();

private:
    static inline double s_time = 0;
    static inline double s_unscaledTime = 0;
    static inline double s_fixedTime = 0;
    static inline float s_deltaTime = 0;
    static inline float s_unscaledDeltaTime = 0;
    static inline float s_timeScale = 1;
    static inline int32_t s_frameCount = 0;
    static inline int64_t s_frameSerial = 0;
};

// Where frame time comes from: the wall clock for the game, a fixed step for the driver and tests.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds since the previous call (the first call answers 0).
    virtual double Advance() = 0;
};

class RealFrameClock final : public FrameClock {
public:
    double Advance() override;

private:
    int64_t last_ = -1;
};

class SteppedFrameClock final : public FrameClock {
public:
    explicit SteppedFrameClock(double step = 1.0 / 60.0) : step_(step) {}
    double Advance() override { return step_; }

private:
    double step_;
};

}  // namespace host
