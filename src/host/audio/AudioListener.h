#pragma once

namespace host {
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace host::audio {

// The ear of the game: one global volume, and a pause that freezes every source where it is. It also keeps
// the audio clock: unscaled game time that stands still while the listener is paused.
class AudioListener {
public:
    static float volume() { return s_volume; }
    static void setVolume(float volume);
    static bool paused() { return s_paused; }
    static void setPaused(bool paused);

    // Seconds of audio time; sources measure their playback on it.
    static double Clock();
    // Back to full volume, not paused (tests).
    static void Reset();

    static void Describe(script::Class<AudioListener>& c);

private:
    static inline float s_volume = 1.0f;
    static inline bool s_paused = false;
    static inline double s_pausedAt = 0;     // the clock when the pause began
    static inline double s_pausedTotal = 0;  // unscaled time spent paused
};

}  // namespace host::audio
